/*
 * Defines the export of the quote archive to an XLS sheet. The definition is built once, on the
 * first call, and the same object is returned by reference every time after.
 */
#include "exppreventivi.h"

#include "core/schedadocumento.h"

namespace motrivo {

const ExportDefinition& PreventiviExport()
{
    static const ExportDefinition d = [] {
        ExportDefinition d;
        d.name = QStringLiteral("Preventivi_PB");
        d.caption = QStringLiteral(" Esporta archivio preventivi in Microsoft Excel");
        d.layout = &TSchedaDocumento();
        d.archiveFile = QLatin1String(kQuoteArchive);
        d.fileName = QStringLiteral("Preventivi_30_Voci.xls");
        d.sheetName = QStringLiteral("Riepilogo preventivi");
        d.helpTitle = QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.");
        d.helpIntro = QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare tutti i preventivi in archivio in un foglio di "
            "lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di gestire i "
            "file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).");
        // An empty archive is a grid without rows and a file with its titles alone.
        d.blankRowsWhenEmpty = false;
        // The columns are the shared priced-export set, captioned with the quote's own words for
        // the number, the total and the pending flag.
        d.columns = PricedExportColumns("Preventivo n.", "TOTALE PREVENTIVO", "In sospeso", 25);
        return d;
    }();
    return d;
}

}  // namespace motrivo
