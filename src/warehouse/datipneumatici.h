#pragma once
// The tyre-label dialog of the article editor: make, model and the four
// values of the EU tyre label, copied from the editor and, on "Applica e
// chiudi", back into it. Nothing is checked: the values are free text.
#include "ui/windowkinds.h"

namespace motrivo {

class TfrmDatiPneumatici : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget* owner);

    // The six editor controls, trimmed, into the dialog.
    void prefill();
    // btnApplica: the six texts, trimmed, into the editor; closes.
    void applica();

protected:
    void showEvent(QShowEvent* event) override;
};

// The editor's "Dati pneumatici".
void OpenDatiPneumatici(QWidget* editor);

}  // namespace motrivo
