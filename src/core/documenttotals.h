#pragma once
// The calculation behind "Calcola" of the quote, DDT and invoice editors:
// each line's amount and the document's five totals, from the texts the
// editor shows. Pure: the editor hands in its texts and writes back those
// returned, so a failed run changes exactly what it had already changed.
#include <QString>
#include <QVector>

namespace motrivo {

struct DocumentLine {
    QString quantity;
    QString price;
    QString discount;
    QString amount;
    bool exempt = false;
};

enum class TotalsControl { None, Quantity, Price, Discount, Amount, Rate };

struct DocumentTotalsResult {
    // The lines as the calculation left them: defaults written into the
    // quantity and price of a calculated line, its amount. Lines after a
    // failure are returned as they came in.
    QVector<DocumentLine> lines;
    QString rate;  // "0" for a blank rate
    QString taxable;
    QString tax;
    QString withVat;
    QString exemptTotal;
    QString total;
    bool ok = true;
    int failedLine = 0;  // 1-based; 0 with TotalsControl::Rate
    TotalsControl failedControl = TotalsControl::None;
};

// On a text that does not read, or a value stored past the range of a
// double, the run stops there and the five totals read "0,00"; the result
// names the line and the edit to check (a sum: the last line that added to
// it; the tax and the total with VAT: the rate). Texts are read in long
// double, products and sums formed in it and stored as double at the steps
// where the editors always have, so the roundings of the worked examples
// come out the same.
DocumentTotalsResult DocumentTotals(const QVector<DocumentLine>& lines, const QString& rate);

}  // namespace motrivo
