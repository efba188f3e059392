#pragma once
// The tyre interventions still to be dealt with: those whose notice period
// has begun (the overdue ones included), and those past their date. Stored
// and mounted tyres are listed alike.
#include "designs/listwindow.h"

namespace motrivo {

class TfrmScadenzePne : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzePne(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmScadutiPne : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmScadutiPne(QWidget* owner);
    static const ListConfig& Config();
};

}  // namespace motrivo
