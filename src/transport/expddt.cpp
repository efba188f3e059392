#include "expddt.h"

#include "designs/documenteditor.h"
#include "core/schedadocumento.h"
#include "documents/pricedexport.h"

namespace motrivo {

ExportDefinition DDTExport(const DocumentEditor* editor)
{
    ExportDefinition d;
    d.name = QStringLiteral("DDT");
    d.caption = QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel");
    d.layout = &TSchedaDDT();
    d.archivePath = [editor] { return editor->archivePath(); };
    // One file for every year: each export replaces the last.
    d.fileName = QStringLiteral("DDT.xls");
    d.sheetName = QStringLiteral("Riepilogo DDT");
    d.helpTitle = QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel.");
    d.helpIntro = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare tutti i Documenti di Trasporto emessi in un anno solare "
        "in un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di "
        "gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).");
    // The totals from the VAT on, the note and the flag stay editable on screen.
    d.columns = PricedExportColumns("DDT n.", "TOTALE DDT", "Consegnato", 19);
    return d;
}

}  // namespace motrivo
