#pragma once
// The inspections overdue: not done, and their date has passed (one due
// today is not yet overdue).
#include "designs/listwindow.h"

namespace motrivo {

class TfrmScadute : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmScadute(QWidget* owner);
    static const ListConfig& Config();
};

bool InspectionOverdue(const Record& record, const QDate& today);

}  // namespace motrivo
