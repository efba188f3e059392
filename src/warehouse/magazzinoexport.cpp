/*
 * Describes the spreadsheet export of the warehouse archive. It names the layout and archive to
 * read, the output file and sheet, and the help title and introduction, and lists the columns.
 * Each column entry gives a column name, two captions, two widths and a flag, and ends with the
 * record field it takes its values from. The shared export window does the reading and writing
 * from this definition.
 */
#include "magazzinooutputs.h"

#include "core/schedaarticolo.h"

namespace motrivo {

ExportDefinition MagazzinoExport()
{
    ExportDefinition d;
    d.name = QStringLiteral("Magazzino");
    d.caption = QStringLiteral(" Esporta magazzino autoricambi in Microsoft Excel");
    // The same TSchedaArticolo layout as the editor, so the stored records decode the same way in
    // both.
    d.layout = &TSchedaArticolo();
    d.archiveFile = QLatin1String(MagazzinoArchive);
    // File and sheet names the export writes; the archive file is the editor's MagazzinoArchive.
    d.fileName = QStringLiteral("Magazzino.xls");
    d.sheetName = QStringLiteral("Magazzino Autoricambi");
    d.helpTitle = QStringLiteral("Esportazione archivio magazzino in Microsoft Excel.");
    d.helpIntro = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare tutte le schede del magazzino autoricambi in un foglio "
        "di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di gestire i "
        "file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).");
    // The description comes before the accessories, as the user reads them.
    d.columns = {
        {"colCodice", "Codice articolo", 150, true, "Codice articolo", 250, "Codice"},
        {"colTipologia", "Tipologia", 150, true, "Tipologia", 250, "Tipologia"},
        {"colMarca", "Marca", 150, true, "Marca", 250, "Marca"},
        {"colModello", "Modello", 150, true, "Modello", 250, "Modello"},
        {"colDescrizione", "Descrizione", 350, true, "Descrizione", 400, "Descrizione"},
        {"colAccessori", "Accessori", 350, false, "Accessori", 400, "Accessori"},
        {"colFornitore", "Fornitore", 200, true, "Fornitore", 250, "Fornitore"},
        {"colRecapiti", "Recapito preferenziale", 250, true, "Recapito preferenziale", 250, "Recapiti"},
        {"colData", "Data acquisto", 100, true, "Data acquisto", 200, "Data"},
        {"colDocumento", "Estremi documento di acquisto", 350, true, "Estremi documento acquisto", 350, "Documento"},
        {"colOrdine", "Modalit\u00E0 ordine merce", 250, true, "Modalit\u00E0 ordine merce", 350, "Ordine"},
        {"colGiacenza", "Giacenza", 100, true, "Giacenza", 200, "Giacenza"},
        {"colCosto", "Costo", 100, true, "Costo", 200, "Costo"},
        {"colValore", "Valore", 100, true, "Valore", 200, "Valore"},
        {"colPrezzo", "Prezzo senza IVA", 100, true, "Prezzo senza IVA", 200, "Prezzo"},
        {"colPercIva", "Perc. IVA", 100, true, "Perc. IVA", 150, "PercIva"},
        {"colPrezzo_con_Iva", "Prezzo con IVA", 100, true, "Prezzo con IVA", 200, "Prezzo_con_Iva"},
        {"colCollocazione", "Collocazione in magazzino", 300, true, "Collocazione in magazzino", 350, "Collocazione"},
        {"colConsumo", "Consumo pneumatici", 200, false, "Consumo pneumatici", 200, "Consumo"},
        {"colAderenza", "Aderenza pneumatici", 200, false, "Aderenza pneumatici", 200, "Aderenza"},
        {"colRumore", "Rumorosit\u00E0 pneumatici", 200, false, "Rumorosit\u00E0 pneumatici", 200, "Rumore"},
        {"colOnde", "Onde nere pneumatici", 200, false, "Onde nere pneumatici", 200, "Onde"},
        {"colNote", "Note", 350, true, "Note", 400, "Note"},
    };
    // Returned by value with 23 columns. The low-stock minimum has no column, and Accessori plus
    // the four tyre columns are the only ones whose flag is false.
    return d;
}

}  // namespace motrivo
