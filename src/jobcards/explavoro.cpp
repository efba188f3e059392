/*
 * Builds the job-card export as a plain definition: captions, the record layout, the file and
 * sheet names, the help text and the columns. Each column ties a control name, a caption, a width
 * and a flag to a record field, with a second caption and width beside them. The archive path is
 * not fixed here. It is taken from the editor through a lambda, so the definition is ready before
 * any path is known.
 */
#include "explavoro.h"

#include "core/schedalavoro.h"

#include "designs/documenteditor.h"

namespace motrivo {

// Returns a fresh definition on each call. The editor pointer is kept inside archivePath, so the
// editor must be non-null and still alive whenever the path is read.
ExportDefinition LavoroExport(const DocumentEditor* editor)
{
    ExportDefinition d;
    d.name = QStringLiteral("Lavoro");
    d.caption = QStringLiteral(" Esporta archivio Schede di Lavoro in Microsoft Excel");
    d.layout = &TSchedaLavoro();
    // The lambda captures the pointer, not the path, so the path comes from the editor at the
    // moment of the call rather than at the moment of this assignment.
    d.archivePath = [editor] { return editor->archivePath(); };
    d.fileName = QStringLiteral("Schede_di_Lavoro.xls");
    d.sheetName = QStringLiteral("Riepilogo Schede di Lavoro");
    d.helpTitle = QStringLiteral("Esportazione archivio Schede di Lavoro in Microsoft Excel.");
    d.helpIntro = QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le Schede di Lavoro emesse "
                                 "in un anno solare in un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere "
                                 "aperto con qualsiasi software in grado di gestire i file in formato XLS (ad esempio, "
                                 "con Open Office, Libre Office o Microsoft Office).");
    // Nineteen columns carry true as their flag, from colNumScheda to colLavori, and the last six
    // carry false, from colRicambi on. The second width differs from the first in some columns, as
    // colCodFisc does with 200 and 250. colFattura alone adds a second field, TotFattura, and a
    // text holding the euro sign, so that column draws on two record fields.
    d.columns = {
        {"colNumScheda", "Scheda di Lavoro n.", 160, true, "Scheda n.", 160, "NumScheda"},
        {"colData", "Data emissione", 120, true, "Data emissione", 120, "Data"},
        {"colPagamento", "Modalit\u00E0 di pagamento", 250, true, "Modalit\u00E0 di pagamento", 250, "Pagamento"},
        {"colMarca", "Marca e modello veicolo", 250, true, "Marca e modello veicolo", 250, "Marca"},
        {"colTarga", "Targa", 200, true, "Targa", 200, "Targa"},
        {"colCarburante", "Livello carburante", 200, true, "Livello carburante", 200, "Carburante"},
        {"colKm", "Km percorsi", 200, true, "Km percorsi", 200, "Km"},
        {"colTagliando", "Scadenza tagliando", 200, true, "Scadenza tagliando", 200, "Tagliando"},
        {"colOlio", "Livelli olio", 250, true, "Livelli olio", 250, "Olio"},
        {"colCliente", "Cognome e nome Cliente", 250, true, "Cognome e nome Cliente", 250, "Cliente"},
        {"colCodFisc", "Codice fiscale", 200, true, "Codice fiscale", 250, "CodFisc"},
        {"colRecapito", "Telefono preferenziale", 250, true, "Telefono preferenziale", 250, "Recapito"},
        {"colIndirizzoRes", "Indirizzo e citt\u00E0", 300, true, "Indirizzo e citt\u00E0", 300, "IndirizzoRes"},
        {"colDataAccetta", "Data accettazione veicolo", 200, true, "Data accettazione veicolo", 250, "DataAccetta"},
        {"colLuogo", "Luogo intervento", 250, true, "Luogo intervento", 250, "Luogo"},
        {"colMeccanico", "Meccanico esecutore", 250, true, "Meccanico esecutore", 250, "Meccanico"},
        {"colAnomalie", "Anomalie segnalate dal Cliente", 350, true, "Anomalie segnalate dal Cliente", 400,
         "Anomalie"},
        {"colControlli", "Controlli effettuati", 350, true, "Controlli effettuati", 400, "Controlli"},
        {"colLavori", "Lavori eseguiti", 350, true, "Lavori eseguiti", 400, "Lavori"},
        {"colRicambi", "Ricambi e materiali utilizzati", 350, false, "Ricambi e materiali utilizzati", 400,
         "Ricambi"},
        {"colRaccomandazioni", "Raccomandazioni per il Cliente", 350, false, "Raccomandazioni per il Cliente", 400,
         "Raccomandazioni"},
        {"colStato", "Stato dei lavori", 250, false, "Stato dei lavori", 250, "Stato"},
        {"colAnnotazioni", "Annotazioni", 350, false, "Annotazioni", 400, "Annotazioni"},
        {"colFattura", "Estremi ricevuta o fattura", 250, false, "Estremi ricevuta o fattura", 250, "Fattura",
         "TotFattura", " \u20AC "},
        {"colDataRiconsegna", "Data riconsegna veicolo", 200, false, "Data riconsegna veicolo", 250,
         "DataRiconsegna"},
    };
    // Returned by value, with every text and column held inside the definition itself.
    return d;
}

}  // namespace motrivo
