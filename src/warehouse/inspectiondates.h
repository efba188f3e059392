#pragma once
// The inspection dates of an equipment record as the due and overdue lists
// read them. A date or notice that does not read stops the list: it throws,
// and the list window reports the list as unreadable instead of showing a
// list with records silently missing.
#include "common/record.h"

#include <QDate>

namespace motrivo {

// DataSca as a date.
QDate InspectionDate(const Record& record);
// Preavviso as a whole number of days.
int NoticeDays(const Record& record);
// The inspection is still to be done: Effettuata, trimmed, is exactly "No".
bool InspectionPending(const Record& record);

}  // namespace motrivo
