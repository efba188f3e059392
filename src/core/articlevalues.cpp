#include "articlevalues.h"

#include "numbers.h"
#include "text.h"

#include <cmath>

namespace motrivo {
namespace {

const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

// A computed number in the general format, rounded to 2 decimals and
// completed as an amount, as the article's fields store it. A division by a
// rate of -100 has no result, and a price or value beyond a number's range
// none that can be stored: both are refused like a text that does not read,
// never shown or stored as 0.
std::optional<QString> TwoDecimals(long double value)
{
    const std::optional<QString> amount = SumAmountText(value, 2);
    if (!amount || (amount->size() <= kArticleNumberWidth && ParseNumber(*amount, static_cast<double*>(nullptr))))
        return amount;
    double rounded = 0;
    ParseNumber(FormatGeneral(value), &rounded);
    return AmountToFit(rounded, 2, kArticleNumberWidth);
}

}  // namespace

std::optional<QString> PriceWithVat(const QString& price, const QString& rate)
{
    double p = 0;
    double r = 0;
    if (!ParseNumber(price, &p) || !ParseNumber(rate, &r))
        return std::nullopt;
    const long double vat = static_cast<long double>(p) * r / 100;
    return TwoDecimals(p + vat);
}

std::optional<QString> PriceWithoutVat(const QString& priceWithVat, const QString& rate)
{
    double pi = 0;
    double r = 0;
    if (!ParseNumber(priceWithVat, &pi) || !ParseNumber(rate, &r))
        return std::nullopt;
    return TwoDecimals(static_cast<long double>(pi) * 100 / (static_cast<long double>(r) + 100));
}

std::optional<QString> StockValue(const QString& cost, const QString& stock)
{
    double c = 0;
    double g = 0;
    if (!ParseNumber(cost, &c) || !ParseNumber(stock, &g))
        return std::nullopt;
    return TwoDecimals(static_cast<long double>(c) * g);
}

std::optional<QString> StockValueText(const QString& cost, const QString& stock)
{
    const QString c = Trim(cost).isEmpty() ? kZeroAmount : cost;
    const QString g = Trim(stock).isEmpty() ? kZero : stock;
    if (!ParseNumber(c, static_cast<double*>(nullptr)) || !ParseNumber(g, static_cast<double*>(nullptr)))
        return kZeroAmount;
    return StockValue(c, g);
}

std::optional<QString> StockLeft(double stock, double quantity)
{
    return NumberToFit(static_cast<long double>(stock) - quantity, 4, kArticleNumberWidth);
}

bool KeepStoredStock(Record& saving, const Record& stored, const QString& shownStock, const StockEdit& edit)
{
    QString stock = stored.value("Giacenza");
    double now = 0;
    // A stored stock that does not read is no withdrawal to keep.
    if (edit.counted || stock == shownStock || !ParseNumber(stock, &now))
        return true;
    if (edit.change != 0) {
        const std::optional<QString> changed = StockLeft(now, -edit.change);
        if (!changed)
            return false;
        stock = *changed;
    }
    const std::optional<QString> value = StockValueText(saving.value("Costo"), stock);
    if (!value)
        return false;
    saving.set("Giacenza", stock);
    saving.set("Valore", *value);
    return true;
}

}  // namespace motrivo
