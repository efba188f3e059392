#pragma once
// The vehicle picker over the company fleet. The fleet archive is not part
// of the program yet: the picker opens, writes nothing and closes.
#include "common/windowkinds.h"

namespace motrivo {

class TfrmTrovaFlotta : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace motrivo
