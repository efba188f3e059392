#pragma once
// The call-back lists: the customers and suppliers flagged "Sì" in
// Ricontatta, each picked back into its editor.
#include "designs/listwindow.h"

namespace motrivo {

class TfrmRicontatta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmRicontattaFor : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget* owner);
    static const ListConfig& Config();
};

// The editors' cmdRicontatta commands.
void OpenRicontatta(QWidget* owner);
void OpenRicontattaFor(QWidget* owner);

}  // namespace motrivo
