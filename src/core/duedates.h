#pragma once
// The due-date rules shared by the equipment, tyre and schedule lists: a date
// field, a notice in days and a "done" flag, each named by the caller. A date
// or notice that does not read throws, so that a list reports itself as
// unreadable instead of showing a list with records silently missing; callers
// that must pass such a record over (the schedule's alert) catch it.
#include "record.h"

#include <QDate>

namespace motrivo {

// The field names of one kind of dated record.
struct DueFields {
    const char* date;    // the due date, "dd/mm/yyyy"
    const char* notice;  // whole days of notice before the date
    const char* done;    // "No" while still to be done; nullptr: no flag
};

// The equipment and tyre records' fields: DataSca, Preavviso, Effettuata.
inline constexpr DueFields kInspectionFields{"DataSca", "Preavviso", "Effettuata"};

QDate DueDate(const Record& record, const DueFields& fields);
int NoticeDays(const Record& record, const DueFields& fields);
// Still to be done: the flag, trimmed, is exactly "No" (always, without a flag).
bool DuePending(const Record& record, const DueFields& fields);

// Pending and inside its notice: D − N ≤ today, overdue ones included.
bool DueWithinNotice(const Record& record, const DueFields& fields, const QDate& today);
// Pending and past its date.
bool DueOverdue(const Record& record, const DueFields& fields, const QDate& today);
// Inside its notice and not yet past: D − N ≤ today ≤ D; the flag plays no part.
bool DueImminent(const Record& record, const DueFields& fields, const QDate& today);

}  // namespace motrivo
