/*
 * Describes two Excel exports, the vehicle fleet register and the tyre-storage register, as
 * ExportDefinition values that the export window runs. Each definition is a function-local static
 * built on its first call and returned by reference, so every caller shares one object. A column
 * entry lists, in order, the grid column name, grid header, grid width, read-only flag, file
 * title, file width and one record field, or two when the cell joins them, as for make and model.
 */
#include "expflotta.h"

#include "core/schedaautomezzo.h"
#include "core/schedapneumatico.h"

namespace motrivo {

// The fleet export reads FlottaArchive, the register the fleet editor saves, with the
// TSchedaAutomezzo layout; no column names the fields Peso, Litro, Assi or Disponibile, so they
// stay out of both grid and file.
const ExportDefinition& FlottaExport()
{
    // Only colAcquisto sets a lead and a joiner around its two fields, DataAcq and PrezzoAcq,
    // while colMarca joins Marca and Modello with neither; only colOfficina differs in width, 250
    // in the grid against 300 in the file.
    static const ExportDefinition d{
        .name = QStringLiteral("Flotta"),
        .caption = QStringLiteral(" Esporta archivio parco automezzi in Microsoft Excel"),
        .layout = &TSchedaAutomezzo(),
        .archiveFile = QLatin1String(FlottaArchive),
        .fileName = QStringLiteral("Flotta_Automezzi.xls"),
        .sheetName = QStringLiteral("Flotta Automezzi"),
        .helpTitle = QStringLiteral("Esportazione archivio parco automezzi in Microsoft Excel."),
        .helpIntro = QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare tutte le schede del parco automezzi in un foglio di "
            "lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di gestire i "
            "file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."),
        // The owner's fiscal code and telephone may be put right in the grid
        // before exporting; the purchase keeps its two labels when empty.
        .columns = {
            {"colVeicolo", "Tipo veicolo", 250, true, "Tipo veicolo", 250, "Veicolo"},
            {"colMarca", "Marca e modello", 250, true, "Marca e modello", 250, "Marca", "Modello"},
            {"colColore", "Colore", 250, true, "Colore", 250, "Colore"},
            {"colAlimentazione", "Alimentazione", 250, true, "Alimentazione", 250, "Alimentazione"},
            {"colTarga", "Targa", 250, true, "Targa", 250, "Targa"},
            {"colImpianti", "Impianti e accessori", 300, true, "Impianti e accessori", 300, "Impianti"},
            {"colTelaio", "Telaio", 250, true, "Telaio", 250, "Telaio"},
            {"colImmatricolazione", "Data immatricolazione", 200, true, "Data immatricolazione", 200,
             "Immatricolazione"},
            {"colCilindrata", "Cilindrata", 200, true, "Cilindrata", 200, "Cilindrata"},
            {"colCavalli", "Cavalli fiscali / kW", 250, true, "Cavalli fiscali / kW", 250, "Cavalli"},
            {.grid = "colAcquisto", .header = "Acquisto", .gridWidth = 250, .readOnly = true, .title = "Acquisto",
             .titleWidth = 250, .field = "DataAcq", .field2 = "PrezzoAcq", .joiner = "  Prezzo: ", .lead = "Data: "},
            {"colTelepass", "Apparato Telepass", 250, true, "Apparato Telepass", 250, "Telepass"},
            {"colPosti", "Numero posti", 150, true, "Numero posti", 150, "Posti"},
            {"colViacard", "Tessera Viacard", 250, true, "Tessera Viacard", 250, "Viacard"},
            {"colUso", "Destinazione ed uso", 250, true, "Destinazione ed uso", 250, "Uso"},
            {"colPneumatici", "Pneumatici", 250, true, "Pneumatici", 250, "Pneumatici"},
            {"colAmbientale", "Compatibilit\u00E0 ambientale", 200, true, "Compatibilit\u00E0 ambientale", 200,
             "Ambientale"},
            {"colOfficina", "Libretto circolazione e Certificato propriet\u00E0", 250, true,
             "Libretto circolazione e Certificato propriet\u00E0", 300, "Officina"},
            {"colCompagnia", "Compagnia assicurazione", 250, true, "Compagnia assicurazione", 250, "Compagnia"},
            {"colIncidenti", "Incidenti subiti", 300, true, "Incidenti subiti", 300, "Incidenti"},
            {"colStato", "Stato veicolo", 250, true, "Stato veicolo", 250, "Stato"},
            {"colConducente", "Proprietario o responsabile", 250, true, "Proprietario o responsabile", 250,
             "Conducente"},
            {"colCodFisc", "Codice fiscale", 200, false, "Codice fiscale", 200, "CodFisc"},
            {"colRecapito", "Telefono preferenziale", 250, false, "Telefono preferenziale", 250, "Recapito"},
            {"colNote", "Note", 350, true, "Note", 350, "Note"},
        },
        // The whole register in file order: an empty one is a grid without
        // rows and a file with its titles alone.
        .blankRowsWhenEmpty = false,
    };
    // The reference stays valid for the program's whole run, since the object is static.
    return d;
}

// The tyre export reads PneumaticiArchive, the tyre editor's register; no column names the fields
// Preavviso, Effettuata, Telaio, Immatricolazione, Alimentazione or CodFisc, so they stay out of
// the file.
const ExportDefinition& PneumaticiExport()
{
    // Of the 25 columns, 11 have readOnly false, Velocita and TipoInt among them; Consumo stays
    // read-only while Aderenza is open. Only colPneumatico joins two fields, and the file width
    // equals the grid width just for DataSca, TipoInt, MarcaVeicolo, Proprietario and Note.
    static const ExportDefinition d{
        .name = QStringLiteral("Pneumatici"),
        .caption = QStringLiteral(" Esporta pneumatici in deposito in Microsoft Excel"),
        .layout = &TSchedaPneumatico(),
        .archiveFile = QLatin1String(PneumaticiArchive),
        .fileName = QStringLiteral("Pneumatici_in_Deposito.xls"),
        .sheetName = QStringLiteral("Pneumatici in Deposito"),
        .helpTitle = QStringLiteral("Esportazione pneumatici in deposito in Microsoft Excel."),
        .helpIntro = QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare l'archivio degli pneumatici in deposito in un "
            "foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di "
            "gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."),
        // The file gives most columns more room than the grid; the label
        // values and the vehicle's side may be put right before exporting.
        .columns = {
            {"colPneumatico", "Marca e modello pneumatico", 250, true, "Marca e modello pneumatico", 280, "Marca",
             "Modello"},
            {"colStagionalita", "Stagionalit\u00E0", 180, true, "Stagionalit\u00E0", 250, "Stagionalita"},
            {"colConsumo", "Consumo", 120, true, "Consumo", 200, "Consumo"},
            {"colAderenza", "Aderenza", 120, false, "Aderenza", 200, "Aderenza"},
            {"colRumore", "Rumorosit\u00E0", 120, true, "Rumorosit\u00E0", 200, "Rumore"},
            {"colOnde", "Onde nere", 120, false, "Onde nere", 200, "Onde"},
            {"colPosizione", "Posizione sul veicolo", 200, true, "Posizione sul veicolo", 250, "Posizione"},
            {"colMisure", "Misure", 200, true, "Misure", 250, "Misure"},
            {"colBattistrada", "Battistrada", 200, true, "Battistrada", 250, "Battistrada"},
            {"colCerchio", "Cerchio", 200, true, "Cerchio", 250, "Cerchio"},
            {"colUbicazione", "Ubicazione in magazzino", 250, true, "Ubicazione in magazzino", 300, "Ubicazione"},
            {"colDOT", "DOT", 150, true, "DOT", 200, "DOT"},
            {"colSezione", "Sezione", 150, true, "Sezione", 200, "Sezione"},
            {"colSerie", "Serie", 150, true, "Serie", 200, "Serie"},
            {"colCarico", "Carico", 150, true, "Carico", 200, "Carico"},
            {"colVelocita", "Velocit\u00E0", 150, false, "Velocit\u00E0", 200, "Velocita"},
            {"colDataSca", "Data prossimo intervento", 200, true, "Data prossimo intervento", 200, "DataSca"},
            {"colTipoInt", "Tipo intervento", 250, false, "Tipo intervento", 250, "TipoInt"},
            {"colTipoVeicolo", "Tipo veicolo", 200, false, "Tipo veicolo", 250, "TipoVeicolo"},
            {"colMarcaVeicolo", "Marca e modello veicolo", 250, false, "Marca e modello veicolo", 250, "MarcaVeicolo"},
            {"colTarga", "Targa", 120, false, "Targa", 200, "Targa"},
            {"colProprietario", "Proprietario veicolo", 250, false, "Proprietario veicolo", 250, "Proprietario"},
            {"colRecapito", "Tel. preferenziale", 120, false, "Tel. preferenziale", 200, "Recapito"},
            {"colNote", "Note", 300, false, "Note", 300, "Note"},
            {"colDeposito", "Stato attuale", 120, false, "Stato attuale", 200, "Deposito"},
        },
        // The whole register in file order: an empty one is a grid without
        // rows and a file with its titles alone.
        .blankRowsWhenEmpty = false,
    };
    // Static like the fleet definition, so the same object serves every call.
    return d;
}

}  // namespace motrivo
