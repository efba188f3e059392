/*
 * Each function reads one named field of a record: DataSca through ParseDate, Preavviso as a
 * base-10 integer, and Effettuata trimmed and compared with kNo; a date or number that does not
 * parse throws ArchiveError.
 */
#include "inspectiondates.h"

#include "common/archive.h"
#include "common/controls.h"
#include "common/text.h"

namespace motrivo {

QDate InspectionDate(const Record& record)
{
    const QDate date = ParseDate(record.value(QStringLiteral("DataSca")));
    if (!date.isValid())
        throw ArchiveError("inspection date does not read");
    return date;
}

int NoticeDays(const Record& record)
{
    bool ok = false;
    // Base 10 only, so text such as "1,5" or "0x1E" fails and throws instead of reading as a
    // number.
    const int days = record.value(QStringLiteral("Preavviso")).toInt(&ok, 10);
    if (!ok)
        throw ArchiveError("notice days do not read");
    return days;
}

bool InspectionPending(const Record& record)
{
    return Trim(record.value(QStringLiteral("Effettuata"))) == kNo;
}

}  // namespace motrivo
