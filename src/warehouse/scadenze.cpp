#include "scadenze.h"

#include "inspectiondates.h"
#include "trovaattrezzature.h"

#include "common/seam.h"

namespace motrivo {

bool InspectionDue(const Record& record, const QDate& today)
{
    // Both conversions come first: a done record with a date that does not
    // read still stops the list.
    const QDate date = InspectionDate(record);
    const int notice = NoticeDays(record);
    return date.addDays(-notice) <= today && InspectionPending(record);
}

const ListConfig& TfrmScadenze::Config()
{
    static const ListConfig config =
        EquipmentList("frmScadenze", QStringLiteral("Riepilogo revisioni in scadenza o scadute"), EquipmentLine,
                      [](const Record& r) { return InspectionDue(r, Today()); });
    return config;
}

TfrmScadenze::TfrmScadenze(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

}  // namespace motrivo
