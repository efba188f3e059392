#pragma once
// The stock dialog of the article editor: adds a quantity to the stock on
// screen or subtracts it, and writes the new stock into the editor's
// txtGiacenza. It never touches the archive.
#include "core/articlevalues.h"
#include "ui/windowkinds.h"

#include <optional>

class QLineEdit;

namespace motrivo {

class TfrmGiacenza : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* owner);

    // btnTotale: the new stock into txtTotale. False, with a warning and the
    // fields as they were, when the stock or the quantity does not read.
    bool calcolaTotale();
    // btnAggiorna: the new stock into the owner's txtGiacenza, then closes.
    void applica();
    // What the stock applied is: a count, when the user typed or pasted the
    // current stock, or else the stock shown changed by the quantity.
    StockEdit applied() const { return {.counted = m_counted, .change = m_counted ? 0 : m_change}; }

private:
    QLineEdit* m_giacenza;
    QLineEdit* m_aggiunta;
    QLineEdit* m_totale;
    bool m_counted = false;  // the current stock was typed or pasted
    double m_change = 0;     // the quantity of the last total, signed
};

// The editor's "+" and "-": the dialog prefilled from the editor's stock.
// What the user applied, or nothing when they cancelled.
std::optional<StockEdit> OpenGiacenza(QWidget* editor, bool adding);

}  // namespace motrivo
