/*
 * Lists the equipment records whose inspection is due, filtering each record through InspectionDue
 * with today's date.
 */
#include "scadenze.h"

#include "core/duedates.h"
#include "trovaattrezzature.h"

#include "ui/seam.h"

namespace motrivo {

bool InspectionDue(const Record& record, const QDate& today)
{
    return DueWithinNotice(record, kInspectionFields, today);
}

const ListConfig& TfrmScadenze::Config()
{
    // Built once, on the first call; the lambda calls Today() for each record, so the date is not
    // fixed when the config is built.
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
