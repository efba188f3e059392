#include "articlevalues.h"

#include "numbers.h"
#include "text.h"

#include <cmath>

namespace motrivo {
namespace {

const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

// A computed number in the general format, rounded to 2 decimals and
// completed as an amount. A division by a rate of -100 has no result: it
// is refused like a text that does not read, never shown as a price of 0.
std::optional<QString> TwoDecimals(long double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return NormalizeAmountText(FormatGeneral(value), 2);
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

QString StockValueText(const QString& cost, const QString& stock)
{
    return StockValue(Trim(cost).isEmpty() ? kZeroAmount : cost, Trim(stock).isEmpty() ? kZero : stock)
        .value_or(kZeroAmount);
}

}  // namespace motrivo
