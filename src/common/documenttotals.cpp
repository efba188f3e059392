/*
 * Computes a document's line amounts and totals from text values. Each line's quantity, price and
 * discount are parsed, and its amount is written rounded to four decimals. The amounts are summed
 * into taxable and exempt, VAT is applied at the rate, and the totals are written with two
 * decimals. The first text that doesn't parse throws a Failure naming the line and control.
 * DocumentTotals catches it, marks the result failed and zeroes every total, while lines before
 * the failing one keep their computed amounts.
 */
#include "documenttotals.h"

#include "numbers.h"
#include "text.h"

namespace motrivo {

namespace {

struct Failure {
    int line;
    TotalsControl control;
};

// The value is parsed as a double and only then widened, so the result has a double's precision.
long double Read(const QString& text, int line, TotalsControl control)
{
    double v = 0;
    if (!ParseNumber(text, &v))
        throw Failure{line, control};
    return v;
}

// A value written in the general format, read back and rounded: the way a
// label's text becomes an amount with its decimals.
QString RoundedText(double value, int digits, int line, TotalsControl control)
{
    // Rounding starts from the printed digits, not the full double. A value near the double's
    // limit, whose printed form the parser refuses, throws here with the given line and control.
    const double readBack = double(Read(FormatGeneral(value), line, control));
    return CompleteAmountText(FormatGeneral(RoundHalfUp(readBack, digits)));
}

void CalculateLine(DocumentLine& line, int number)
{
    // A line with neither quantity nor price, such as a text-only line, keeps its amount as it
    // was; the totals count it as 0 only if that amount is blank.
    if (Trim(line.quantity).isEmpty() && Trim(line.price).isEmpty())
        return;
    // The defaults are written back into the line, so the result shows quantity 1 or price 0,00
    // where the user left them blank.
    if (Trim(line.quantity).isEmpty())
        line.quantity = QStringLiteral("1");
    if (Trim(line.price).isEmpty())
        line.price = QStringLiteral("0,00");
    // Discount is parsed first, then price, then quantity: if several are bad, the failure names
    // the discount.
    const double discount =
        Trim(line.discount).isEmpty() ? 0.0 : double(Read(line.discount, number, TotalsControl::Discount));
    const long double price = Read(line.price, number, TotalsControl::Price);
    const long double quantity = Read(line.quantity, number, TotalsControl::Quantity);
    // Example: price 10.5 and quantity 3 give gross 31.5; a discount of 10 takes off 3.15, leaving
    // 28.35, which is then rounded to four decimals.
    const double gross = double(price * quantity);
    const double discountPart = double(static_cast<long double>(gross) * discount / 100);
    const double amount = double(static_cast<long double>(gross) - discountPart);
    line.amount = RoundedText(amount, 4, number, TotalsControl::Amount);
}

}  // namespace

DocumentTotalsResult DocumentTotals(const QVector<DocumentLine>& lines, const QString& rate)
{
    DocumentTotalsResult r;
    r.lines = lines;
    r.rate = rate;
    try {
        for (int i = 0; i < r.lines.size(); ++i)
            CalculateLine(r.lines[i], i + 1);

        double taxable = 0;
        double exempt = 0;
        for (int i = 0; i < r.lines.size(); ++i) {
            const DocumentLine& line = r.lines.at(i);
            const double a =
                Trim(line.amount).isEmpty() ? 0.0 : double(Read(line.amount, i + 1, TotalsControl::Amount));
            // Exempt lines are summed apart and never take VAT.
            double& sum = line.exempt ? exempt : taxable;
            sum = double(static_cast<long double>(sum) + a);
        }
        r.taxable = RoundedText(taxable, 2, 0, TotalsControl::None);

        // A blank rate becomes 0 and is written back to the result.
        if (Trim(r.rate).isEmpty())
            r.rate = QStringLiteral("0");
        const long double percent = Read(r.rate, 0, TotalsControl::Rate);
        // Tax is computed on the unrounded taxable sum, and tax, total with VAT and grand total
        // are each rounded on their own. The rounded parts can therefore differ from a rounded
        // total by a cent.
        const double tax = double(percent * taxable / 100);
        const double withVat = double(static_cast<long double>(taxable) + tax);
        r.tax = CompleteAmountText(FormatGeneral(RoundHalfUp(tax, 2)));
        r.withVat = CompleteAmountText(FormatGeneral(RoundHalfUp(withVat, 2)));
        r.exemptTotal = RoundedText(exempt, 2, 0, TotalsControl::None);
        r.total = CompleteAmountText(FormatGeneral(RoundHalfUp(double(static_cast<long double>(withVat) + exempt), 2)));
    } catch (const Failure& f) {
        r.ok = false;
        r.failedLine = f.line;
        r.failedControl = f.control;
        const QString zero = QStringLiteral("0,00");
        // On failure every total reads 0,00, but r.lines keeps the amounts and defaults written
        // before the failing line.
        r.taxable = r.tax = r.withVat = r.exemptTotal = r.total = zero;
    }
    return r;
}

}  // namespace motrivo
