#pragma once
// The list of the fleet's vehicles for sale; a pick loads the vehicle into
// the fleet editor.
#include "designs/listwindow.h"

namespace motrivo {

class TfrmDisponibili : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget* owner);
    static const ListConfig& Config();
};

void OpenDisponibili(QWidget* owner);

}  // namespace motrivo
