#pragma once
// The inspections due: not done, and their notice period has begun (the
// overdue ones included).
#include "designs/listwindow.h"

namespace motrivo {

class TfrmScadenze : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmScadenze(QWidget* owner);
    static const ListConfig& Config();
};

// Listed when the date less the notice days is not later than today and
// the inspection is not done.
bool InspectionDue(const Record& record, const QDate& today);

}  // namespace motrivo
