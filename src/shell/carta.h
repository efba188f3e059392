#pragma once
// The payment-card check dialog.
#include "checkdialog.h"
#include "core/numberchecks.h"

#include <QString>

namespace motrivo {

class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner);
};

}  // namespace motrivo
