#include "scadute.h"

#include "inspectiondates.h"
#include "trovaattrezzature.h"

#include "common/seam.h"

namespace motrivo {

bool InspectionOverdue(const Record& record, const QDate& today)
{
    return today > InspectionDate(record) && InspectionPending(record);
}

const ListConfig& TfrmScadute::Config()
{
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
