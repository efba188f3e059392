#pragma once
// The IBAN check dialog.
#include "checkdialog.h"
#include "core/numberchecks.h"

#include <QString>

namespace motrivo {

class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner);
};

}  // namespace motrivo
