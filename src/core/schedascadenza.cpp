#include "schedascadenza.h"

#include "archive.h"

namespace motrivo {

const RecordLayout& TSchedaScadenza()
{
    static const RecordLayout layout(TSchedaScadenzaFields);
    return layout;
}

bool HasImminentAppointment(const QString& path, const QDate& today)
{
    try {
        Archive archive(path, TSchedaScadenza());
        bool found = false;
        archive.forEach([&](int, const Record& record) {
            if (found)
                return;
            try {
                found = DueImminent(record, kAppointmentFields, today);
            } catch (const ArchiveError&) {
                // A date or notice that does not read: the next record may still be due.
            }
        });
        return found;
    } catch (const ArchiveError&) {
        return false;
    }
}

}  // namespace motrivo
