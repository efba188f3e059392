#pragma once
// The warehouse article editor over "Magazzino.pro": the record editor with
// the VAT rates of "Quintaris.ini", the price and stock-value calculations,
// the stock and tyre-label dialogs, the supplier picker, the web search and
// the low-stock list.
#include "core/articlevalues.h"
#include "designs/recordeditor.h"

#include <QUrl>

#include <array>
#include <optional>

namespace motrivo {

// The web search on make and model handed to the desktop.
QUrl WebSearchUrl(const QString& make, const QString& model);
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

protected:
    void search() override;
    void exportArchive() override;
    const RecordPrintConfig* recordPrint() const override;
    // The price with VAT and the stock value recomputed and the stock kept
    // whole; false when they cannot be (the reason has been shown).
    bool prepareSave() override;
    // Over a stored article, under one lock: a stock another desk withdrew
    // from since it was shown is kept, with the quantities the user added or
    // subtracted here applied to it, unless the user counted it anew.
    // After every store, update or append, the stock stored is the stock
    // shown.
    int storeRecord(int position, const Record& record) override;
    void recordShown(const Record& record) override;
    void showEvent(QShowEvent* event) override;

private:
    // A price calculation that cannot read its texts: the warning, then the
    // three prices start again from zero.
    void resetPrices(const QString& warning);

    QLineEdit* m_marca;
    QLineEdit* m_modello;
    QLineEdit* m_giacenza;
    QLineEdit* m_sottoscorta;
    QLineEdit* m_costo;
    QLineEdit* m_valore;
    QLineEdit* m_prezzo;
    QComboBox* m_percIva;
    QLineEdit* m_prezzoIva;
    std::array<QLabel*, 3> m_rates{};  // memIva01..03, the rates offered
    // The stock of the article as it was read when shown or last stored,
    // and what the user has done to it here since: counted it (typed or
    // pasted into its field or the stock dialog's current stock) or changed
    // it with the stock dialog's quantities. A leave rule's rounding or a
    // text the program sets is no change of the user's. Spent by every store.
    QString m_shownStock;
    StockEdit m_stockEdit;
};

}  // namespace motrivo
