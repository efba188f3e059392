#include "expfatture.h"

#include "fatture.h"

#include "core/schedadocumento.h"
#include "documents/pricedexport.h"

#include <QDialog>

namespace motrivo {

ExportDefinition FattureExport(const TfrmFatture& editor)
{
    ExportDefinition d;
    d.name = QStringLiteral("Fatture");
    d.caption = QStringLiteral(" Esporta archivio fatture proforma in Microsoft Excel");
    d.layout = &TSchedaDocumento();
    // Read once, when the window is filled: the year the editor shows then.
    d.archivePath = [path = editor.archivePath()] { return path; };
    // One file for every year: each export replaces the last.
    d.fileName = QStringLiteral("Fatture.xls");
    d.sheetName = QStringLiteral("Riepilogo annuale fatture");
    d.helpTitle = QStringLiteral("Esportazione archivio fatture proforma in Microsoft Excel.");
    // The file's extension is named with its dot here, unlike the other exports' help.
    d.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le fatture proforma emesse in un anno "
                       "solare in un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi "
                       "software in grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office "
                       "o Microsoft Office)."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                       "Excel. Questa operazione crea in tempo reale un file in formato .XLS contenente le schede in "
                       "archivio, che potr\u00E0 essere aperto immediatamente rispondendo affermativamente al "
                       "messaggio di domanda che appare."),
        SharedExportHelp().last(),
    };
    // A year without invoices is a grid without rows and a file with its titles alone.
    d.blankRowsWhenEmpty = false;
    // Every cell read-only.
    d.columns = PricedExportColumns("Fattura n.", "TOTALE FATTURA", "Saldata", 25);
    return d;
}

std::unique_ptr<QDialog> MakeExpFatture(TfrmFatture& editor)
{
    return FilledExport(&editor, FattureExport(editor));
}

}  // namespace motrivo
