#pragma once
// The warehouse article editor over "Magazzino.pro": the record editor with
// the VAT rates of "Quintaris.ini", the price and stock-value calculations,
// the stock and tyre-label dialogs, the supplier picker, the web search and
// the low-stock list.
#include "common/recordeditor.h"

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
// The text the desktop gets for a web search on make and model: the
// search address with the query encoded, in double quotes.
QString WebSearchCommand(const QString& make, const QString& model);
// The three VAT rates offered, from "Quintaris.ini" [Aliquote IVA] with
// 22,00, 10,00 and 5,00 for a missing, empty or "0,00" entry.
QStringList VatRates(const QString& iniPath);

class TfrmMagazzino : public RecordEditor {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget* parent = nullptr);

    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();
    void cmdWebClick();
    // The save's own steps before the record is collected; false when the
    // save must stop (the reason has been shown).
    bool prepareSave();

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace motrivo
