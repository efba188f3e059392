/*
 * Builds the export definitions of the two registers. A shared helper fills in everything derived
 * from the archive name and the plural noun. Each public function then sets its own column table
 * over that base. The layout passed in is stored by address, so it must outlive the returned
 * definition.
 */
#include "registryoutputs.h"

namespace motrivo {

namespace {

// What the two registers' exports share but their names: "clienti" and
// "Clienti" give frmExpClienti, "Clienti.pro", "Clienti.xls", "Riepilogo
// Clienti" and the captions and help texts.
ExportDefinition RegistryExport(const char* whose, const char* archive, const RecordLayout& layout)
{
    // archive gives the file and sheet names, and whose gives the noun used in the captions and
    // help text.
    const QString name = QLatin1String(archive);
    const QString people = QLatin1String(whose);
    // The columns are left empty here, because each caller sets its own.
    ExportDefinition d;
    d.name = name;
    // The caption keeps the leading blank that the other window captions share.
    d.caption = QStringLiteral(" Esporta archivio ") + people + QStringLiteral(" in Microsoft Excel");
    d.layout = &layout;
    // For ("fornitori", "Fornitori") these lines give "Fornitori.pro", "Fornitori.xls" and the
    // sheet "Riepilogo Fornitori".
    d.archiveFile = name + QStringLiteral(".pro");
    d.fileName = name + QStringLiteral(".xls");
    d.sheetName = QStringLiteral("Riepilogo ") + name;
    d.helpTitle = QStringLiteral("Esportazione archivio ") + people + QStringLiteral(" in Microsoft Excel.");
    d.helpIntro = QStringLiteral("Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i ")
                  + people
                  + QStringLiteral(" in un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con "
                                   "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con "
                                   "Open Office, Libre Office o Microsoft Office).");
    return d;
}

}  // namespace

// Customer columns. Each entry gives a column name, a caption, a width, a flag, a second caption
// and width, and one or two layout field names.
ExportDefinition ClientiExport(const RecordLayout& customerLayout)
{
    ExportDefinition d = RegistryExport("clienti", "Clienti", customerLayout);
    // colCliente draws on Cognome and Nome, and colComuneRes draws on ComuneRes and ProvRes.
    // colImmatricolazione is the one entry whose second caption differs from its first. The
    // customer table has no card expiry column.
    d.columns = {
        {"colCliente", "Cognome e nome cliente", 250, true, "Cognome e nome cliente", 250, "Cognome", "Nome"},
        {"colDitta", "Denominazione Ditta", 250, true, "Denominazione Ditta", 250, "Ditta"},
        {"colSesso", "Sesso", 100, true, "Sesso", 150, "Sesso"},
        {"colRecapito", "Telefono preferenziale", 200, true, "Telefono preferenziale", 250, "Recapito"},
        {"colIndirizzoRes", "Indirizzo di residenza", 250, true, "Indirizzo di residenza", 300, "IndirizzoRes"},
        {"colComuneRes", "Comune di residenza", 250, false, "Comune di residenza", 250, "ComuneRes", "ProvRes"},
        {"colCap", "CAP", 100, true, "CAP", 180, "CapRes"},
        {"colTelCasa", "Tel. casa", 200, true, "Tel. casa", 250, "TelCasa"},
        {"colTelUff", "Tel. ufficio", 200, true, "Tel. ufficio", 250, "TelUff"},
        {"colTelCel", "Tel. cellulare", 200, true, "Tel. cellulare", 250, "TelCel"},
        {"colPec", "Indirizzo PEC", 250, true, "Indirizzo PEC", 250, "Pec"},
        {"colEmail", "E-mail", 250, true, "E-mail", 250, "Email"},
        {"colCodFisc", "Codice fiscale", 150, true, "Codice fiscale", 250, "CodFisc"},
        {"colPartitaIva", "Partita IVA", 150, false, "Partita IVA", 250, "PartitaIva"},
        {"colCarta", "Carta di credito n.", 250, true, "Carta di credito n.", 300, "Carta"},
        {"colIban", "IBAN", 250, false, "IBAN", 300, "Iban"},
        {"colVeicolo", "Tipo veicolo", 250, false, "Tipo veicolo", 250, "Veicolo"},
        {"colMarca", "Marca e modello", 250, false, "Marca e modello", 250, "Marca"},
        {"colColore", "Telaio", 250, true, "Telaio", 250, "Colore"},
        {"colImmatricolazione", "Data immatricolazione", 200, false, "Anno immatricolazione", 200,
         "Immatricolazione"},
        {"colAlimentazione", "Alimentazione", 250, true, "Alimentazione", 250, "Alimentazione"},
        {"colTarga", "Targa", 150, true, "Targa", 200, "Targa"},
        {"colQuestioni", "Questioni in sospeso", 300, false, "Questioni in sospeso", 300, "Questioni"},
        {"colNote", "Note", 350, false, "Note", 300, "Note"},
        {"colCodiceDest", "Codice Destinatario", 160, false, "Codice Destinatario", 200, "CodiceDest"},
    };
    // The definition is returned by value, with the column table already filled in.
    return d;
}

// Supplier columns, in the same entry format as the customer table.
ExportDefinition FornitoriExport(const RecordLayout& supplierLayout)
{
    ExportDefinition d = RegistryExport("fornitori", "Fornitori", supplierLayout);
    // Unlike the customers, suppliers export the card expiry, fax, payment, goods and ordering
    // fields. There is no PEC, vehicle or Codice Destinatario column. colComuneRes again draws on
    // both city and province.
    d.columns = {
        {"colDitta", "Denominazione Ditta", 250, true, "Denominazione Ditta", 250, "Ditta"},
        {"colTitolare", "Titolare o responsabile", 250, true, "Titolare o responsabile", 250, "Titolare"},
        {"colRecapito", "Recapito preferenziale", 200, true, "Recapito preferenziale", 250, "Recapito"},
        {"colIndirizzoRes", "Indirizzo", 250, true, "Indirizzo", 300, "IndirizzoRes"},
        {"colComuneRes", "Citt\u00E0", 250, false, "Citt\u00E0", 250, "ComuneRes", "ProvRes"},
        {"colCapRes", "CAP", 100, false, "CAP", 150, "CapRes"},
        {"colPagamento", "Modalit\u00E0 di pagamento", 250, true, "Modalit\u00E0 di pagamento", 250, "Pagamento"},
        {"colTelCasa", "Tel. casa", 200, true, "Tel. casa", 250, "TelCasa"},
        {"colTelUff", "Tel. ufficio", 200, true, "Tel. ufficio", 250, "TelUff"},
        {"colTelCel", "Tel. cellulare", 200, true, "Tel. cellulare", 250, "TelCel"},
        {"colFax", "Fax", 200, true, "Fax", 250, "Fax"},
        {"colEmail", "E-mail", 250, true, "E-mail", 250, "Email"},
        {"colCodFisc", "Codice fiscale", 150, true, "Codice fiscale", 250, "CodFisc"},
        {"colPartitaIva", "Partita IVA", 150, false, "Partita IVA", 250, "PartitaIva"},
        {"colCarta", "Carta di credito n.", 250, true, "Carta di credito n.", 300, "Carta"},
        {"colScadeCarta", "Scadenza", 160, false, "Scadenza", 150, "ScadeCarta"},
        {"colIban", "IBAN", 250, false, "IBAN", 300, "Iban"},
        {"colArticoli", "Articoli forniti", 300, false, "Articoli forniti", 300, "Articoli"},
        {"colOfferte", "Offerte e sconti", 300, false, "Offerte e sconti", 300, "Offerte"},
        {"colOrdine", "Modalit\u00E0 di ordine merce", 250, true, "Modalit\u00E0 di ordine merce", 300, "Ordine"},
        {"colQuestioni", "Questioni in sospeso", 300, false, "Questioni in sospeso", 300, "Questioni"},
        {"colNote", "Note", 350, false, "Note", 300, "Note"},
    };
    // The supplier definition is returned with its own columns filled in.
    return d;
}

}  // namespace motrivo
