/*
 * Lists the equipment records whose inspection is overdue, testing each record with
 * InspectionOverdue against today's date.
 */
#include "scadute.h"

#include "core/duedates.h"
#include "trovaattrezzature.h"

#include "ui/seam.h"

namespace motrivo {

bool InspectionOverdue(const Record& record, const QDate& today)
{
    return DueOverdue(record, kInspectionFields, today);
}

const ListConfig& TfrmScadute::Config()
{
    // Static and built once; Today() is read again for every record the filter sees.
    static const ListConfig config =
        EquipmentList("frmScadute", QStringLiteral("Riepilogo revisioni scadute"), EquipmentLine,
                      [](const Record& r) { return InspectionOverdue(r, Today()); });
    return config;
}

TfrmScadute::TfrmScadute(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

}  // namespace motrivo
