#pragma once
// The fiscal-code and VAT-number dialogs, which answer with a message.
#include "checkdialog.h"
#include "core/numberchecks.h"

#include <QString>

namespace motrivo {

class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner);
};

class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner);
};

}  // namespace motrivo
