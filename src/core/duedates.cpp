/*
 * Reads a record's due date and its notice in days through the field names a DueFields gives, and
 * throws ArchiveError when either text does not read. The four tests combine these with the
 * optional done flag. DueWithinNotice and DueImminent read both values before anything else, so an
 * unreadable record throws even when it is already done.
 */
#include "duedates.h"

#include "archive.h"
#include "text.h"

namespace motrivo {

QDate DueDate(const Record& record, const DueFields& fields)
{
    const QDate date = ParseDate(record.value(QLatin1String(fields.date)));
    if (!date.isValid())
        throw ArchiveError("due date does not read");
    return date;
}

int NoticeDays(const Record& record, const DueFields& fields)
{
    bool ok = false;
    const int days = record.value(QLatin1String(fields.notice)).toInt(&ok, 10);
    if (!ok)
        throw ArchiveError("notice days do not read");
    return days;
}

bool DuePending(const Record& record, const DueFields& fields)
{
    return fields.done == nullptr || Trim(record.value(QLatin1String(fields.done))) == QLatin1String("No");
}

bool DueWithinNotice(const Record& record, const DueFields& fields, const QDate& today)
{
    // Both conversions come first: a done record with a date that does not
    // read still stops the list.
    const QDate date = DueDate(record, fields);
    const int notice = NoticeDays(record, fields);
    // Example: due 10/05 with 7 days' notice counts from 03/05 on, and stays counted after 10/05
    // while still pending.
    return date.addDays(-notice) <= today && DuePending(record, fields);
}

bool DueOverdue(const Record& record, const DueFields& fields, const QDate& today)
{
    // Strictly after the date: a record due today is not yet overdue.
    return today > DueDate(record, fields) && DuePending(record, fields);
}

bool DueImminent(const Record& record, const DueFields& fields, const QDate& today)
{
    const QDate date = DueDate(record, fields);
    return date.addDays(-NoticeDays(record, fields)) <= today && today <= date;
}

}  // namespace motrivo
