#pragma once
// The article's price and stock-value rules, shared by the article editor,
// the documents' stock withdrawal and the data generator.
#include <QString>

#include <optional>

namespace motrivo {

// The calculations of the editor's buttons and save, on the fields' texts.
// Each gives the completed amount text, or nothing when a text does not read.
// Price with VAT: price + price x rate / 100, to 2 decimals.
std::optional<QString> PriceWithVat(const QString& price, const QString& rate);
// Price without VAT: price with VAT x 100 / (rate + 100), to 2 decimals.
std::optional<QString> PriceWithoutVat(const QString& priceWithVat, const QString& rate);
// Stock value: cost x stock, to 2 decimals.
std::optional<QString> StockValue(const QString& cost, const QString& stock);
// The same as the value the documents' stock withdrawal stores: a blank cost
// counts as 0,00, a blank stock as 0, and texts that do not read give 0,00.
QString StockValueText(const QString& cost, const QString& stock);

}  // namespace motrivo
