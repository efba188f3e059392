#pragma once
// The article's price and stock-value rules, shared by the article editor,
// the documents' stock withdrawal and the data generator.
#include "record.h"

#include <QString>

#include <optional>

namespace motrivo {

// The width of the article's number fields (stock, cost, value, prices).
inline constexpr int kArticleNumberWidth = 15;

// The calculations of the editor's buttons and save, on the fields' texts.
// Each gives the completed amount text as the field stores it, or nothing
// when a text does not read or the result is beyond a number's range.
// Price with VAT: price + price x rate / 100, to 2 decimals.
std::optional<QString> PriceWithVat(const QString& price, const QString& rate);
// Price without VAT: price with VAT x 100 / (rate + 100), to 2 decimals.
std::optional<QString> PriceWithoutVat(const QString& priceWithVat, const QString& rate);
// Stock value: cost x stock, to 2 decimals.
std::optional<QString> StockValue(const QString& cost, const QString& stock);
// The same as the value the documents' stock withdrawal stores: a blank cost
// counts as 0,00, a blank stock as 0, and texts that do not read give 0,00;
// nothing when the value is beyond a number's range.
std::optional<QString> StockValueText(const QString& cost, const QString& stock);
// The stock a withdrawal leaves, to the quantity's four decimals, as the
// stock field stores it; nothing when it is beyond a number's range.
std::optional<QString> StockLeft(double stock, double quantity);

// What the user did to an article's stock since the editor showed it: left
// it alone, counted it anew (typed or pasted it), or changed it by the
// quantities the stock dialog added and subtracted, which sum to change.
struct StockEdit {
    bool counted = false;
    double change = 0;
};

// What a save over a stored article keeps of it. The editor showed the
// article with shownStock (the stored text) and saves `saving`; `stored` is
// the article as it is on disk now, read under the save's lock. A stock the
// user counted is saved as typed. Otherwise, when another desk has changed
// the stock since (a withdrawal), the stock saved is the stored one with the
// user's change applied to it, and the value is worked out again from it and
// the cost being saved: a save never undoes a withdrawal, and a quantity
// received is added to what is there now. With no other desk the stock is
// saved as the editor shows it. False, with nothing changed, when the stock
// or its value is beyond a number's range.
bool KeepStoredStock(Record& saving, const Record& stored, const QString& shownStock, const StockEdit& edit);

}  // namespace motrivo
