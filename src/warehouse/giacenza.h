#pragma once
// The stock dialog of the article editor: adds a quantity to the stock on
// screen or subtracts it, and writes the new stock into the editor's
// txtGiacenza. It never touches the archive.
#include "ui/windowkinds.h"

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

private:
    QLineEdit* m_giacenza;
    QLineEdit* m_aggiunta;
    QLineEdit* m_totale;
};

// The editor's "+" and "-": the dialog prefilled from the editor's stock.
// True when the user applied a new stock.
bool OpenGiacenza(QWidget* editor, bool adding);

}  // namespace motrivo
