#include "documenttotals.h"

#include "numbers.h"
#include "text.h"

#include <cmath>

namespace motrivo {

namespace {

struct Failure {
    int line;
    TotalsControl control;
};

long double Read(const QString& text, int line, TotalsControl control)
{
    long double v = 0;
    if (!ParseNumber(text, &v))
        throw Failure{line, control};
    return v;
}

// A step that stores its value as a double: past the double range (or not
// a number at all) the calculation has failed there, whatever would come of
// the value further on.
double Stored(long double value, int line, TotalsControl control)
{
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored))
        throw Failure{line, control};
    return stored;
}

// A value rounded and written as an amount with its decimals.
QString AmountText(double value, int digits, int line, TotalsControl control)
{
    return CompleteAmountText(FormatGeneral(Stored(RoundHalfUp(value, digits), line, control)));
}

// A value written in the general format, read back and rounded: the way a
// label's text becomes an amount with its decimals. Fifteen digits of a value
// next to the largest double round past it, and then the text does not read.
QString RoundedText(double value, int digits, int line, TotalsControl control)
{
    const double readBack = Stored(Read(FormatGeneral(value), line, control), line, control);
    return AmountText(readBack, digits, line, control);
}

void CalculateLine(DocumentLine& line, int number)
{
    if (Trim(line.quantity).isEmpty() && Trim(line.price).isEmpty())
        return;
    if (Trim(line.quantity).isEmpty())
        line.quantity = QStringLiteral("1");
    if (Trim(line.price).isEmpty())
        line.price = QStringLiteral("0,00");
    const double discount = Trim(line.discount).isEmpty()
                                ? 0.0
                                : Stored(Read(line.discount, number, TotalsControl::Discount), number,
                                         TotalsControl::Discount);
    const long double price = Read(line.price, number, TotalsControl::Price);
    const long double quantity = Read(line.quantity, number, TotalsControl::Quantity);
    const double gross = Stored(price * quantity, number, TotalsControl::Quantity);
    const double discountPart =
        Stored(static_cast<long double>(gross) * discount / 100, number, TotalsControl::Discount);
    const double amount = Stored(static_cast<long double>(gross) - discountPart, number, TotalsControl::Discount);
    line.amount = RoundedText(amount, 4, number, TotalsControl::Amount);
}

// One of the two sums over the line amounts, and the last line that added a
// figure to it: the line to check when the sum leaves the range.
struct Sum {
    double value = 0;
    int line = 0;

    void add(double amount, int number)
    {
        if (amount != 0)
            line = number;
        value = Stored(static_cast<long double>(value) + amount, number, TotalsControl::Amount);
    }
};

}  // namespace

DocumentTotalsResult DocumentTotals(const QVector<DocumentLine>& lines, const QString& rate)
{
    DocumentTotalsResult r;
    r.lines = lines;
    r.rate = rate;
    try {
        for (int i = 0; i < r.lines.size(); ++i)
            CalculateLine(r.lines[i], i + 1);

        Sum taxable;
        Sum exempt;
        for (int i = 0; i < r.lines.size(); ++i) {
            const DocumentLine& line = r.lines.at(i);
            const double a = Trim(line.amount).isEmpty()
                                 ? 0.0
                                 : Stored(Read(line.amount, i + 1, TotalsControl::Amount), i + 1,
                                          TotalsControl::Amount);
            (line.exempt ? exempt : taxable).add(a, i + 1);
        }
        r.taxable = RoundedText(taxable.value, 2, taxable.line, TotalsControl::Amount);

        if (Trim(r.rate).isEmpty())
            r.rate = QStringLiteral("0");
        const long double percent = Read(r.rate, 0, TotalsControl::Rate);
        const double tax = Stored(percent * taxable.value / 100, 0, TotalsControl::Rate);
        const double withVat = Stored(static_cast<long double>(taxable.value) + tax, 0, TotalsControl::Rate);
        r.tax = AmountText(tax, 2, 0, TotalsControl::Rate);
        r.withVat = AmountText(withVat, 2, 0, TotalsControl::Rate);
        r.exemptTotal = RoundedText(exempt.value, 2, exempt.line, TotalsControl::Amount);
        // Only an exempt sum can carry the total past the range.
        const double total =
            Stored(static_cast<long double>(withVat) + exempt.value, exempt.line, TotalsControl::Amount);
        r.total = AmountText(total, 2, exempt.line, TotalsControl::Amount);
    } catch (const Failure& f) {
        r.ok = false;
        r.failedLine = f.line;
        r.failedControl = f.control;
        const QString zero = QStringLiteral("0,00");
        r.taxable = r.tax = r.withVat = r.exemptTotal = r.total = zero;
    }
    return r;
}

}  // namespace motrivo
