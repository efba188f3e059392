/*
 * Two tyre lists built by TyreList that differ only in form name, title and filter: the first
 * keeps each record for which DueWithinNotice holds over kInspectionFields and today's date, the
 * second each record for which DueOverdue holds.
 */
#include "scadenzepne.h"

#include "trovapneumatici.h"

#include "core/duedates.h"
#include "ui/seam.h"

namespace motrivo {

const ListConfig& TfrmScadenzePne::Config()
{
    // Built once, on the first call. Today() is called inside the lambda, so the date is read
    // again each time a record is filtered.
    static const ListConfig config =
        TyreList("frmScadenzePne", QStringLiteral("Riepilogo interventi in scadenza o scaduti"),
                 [](const Record& r) { return DueWithinNotice(r, kInspectionFields, Today()); });
    return config;
}

TfrmScadenzePne::TfrmScadenzePne(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

const ListConfig& TfrmScadutiPne::Config()
{
    static const ListConfig config =
        TyreList("frmScadutiPne", QStringLiteral("Riepilogo interventi scaduti e non assolti"),
                 [](const Record& r) { return DueOverdue(r, kInspectionFields, Today()); });
    return config;
}

TfrmScadutiPne::TfrmScadutiPne(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

}  // namespace motrivo
