/*
 * Defines the two record-print configs. Each is a function-local static, built on the first call
 * and returned by reference, so the pointer an editor's recordPrint returns stays valid. Each row
 * is a label and a sequence of parts. Ctl names an editor control, Lit adds fixed text, and FlagOf
 * names a check box. The file name at the end of each config is the PDF name for that sheet.
 */
#include "registryoutputs.h"

namespace motrivo {

const RecordPrintConfig& ClientePrint()
{
    // Some rows join several controls. The name row is the surname, one blank and the first name.
    // With a card number of 4000 and an expiry of 12/30, the card row reads "N. 4000  -  Scadenza:
    // 12/30".
    static const RecordPrintConfig config{
        QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
        {
            {QStringLiteral("Cognome e nome:"), {Ctl("txtCognome"), Lit(" "), Ctl("txtNome")}},
            {QStringLiteral("Data di nascita:"), {Ctl("txtDataNasc")}},
            {QStringLiteral("Comune di nascita:"), {Ctl("txtComuneNasc"), Lit(" "), Ctl("txtProvNasc")}},
            {QStringLiteral("Codice Destinatario:"), {Ctl("txtCodiceDest")}},
            {QStringLiteral("Telefono preferenziale:"), {Ctl("txtRecapito")}},
            {QStringLiteral("Indirizzo di residenza:"), {Ctl("txtIndirizzoRes")}},
            {QStringLiteral("Comune di residenza:"), {Ctl("txtComuneRes"), Lit(" "), Ctl("txtProvRes")}},
            {QStringLiteral("Denominazione Ditta:"), {Ctl("txtDitta")}},
            {QStringLiteral("Tel. casa:"), {Ctl("txtTelCasa")}},
            {QStringLiteral("Tel. ufficio:"), {Ctl("txtTelUff")}},
            {QStringLiteral("Tel. cellulare:"), {Ctl("txtTelCel")}},
            {QStringLiteral("Indirizzo PEC:"), {Ctl("txtPec")}},
            {QStringLiteral("E-mail:"), {Ctl("txtEmail")}},
            {QStringLiteral("Codice fiscale:"), {Ctl("txtCodFisc")}},
            {QStringLiteral("Partita IVA:"), {Ctl("txtPartitaIva")}},
            {QStringLiteral("Carta di credito:"),
             {Lit("N. "), Ctl("txtCarta"), Lit("  -  Scadenza: "), Ctl("txtScadeCarta")}},
            {QStringLiteral("IBAN:"), {Ctl("txtIban")}},
            {QStringLiteral("Tipo veicolo:"), {Ctl("txtVeicolo")}},
            {QStringLiteral("Marca e modello:"), {Ctl("txtMarca")}},
            {QStringLiteral("Targa:"), {Ctl("txtTarga")}},
            {QStringLiteral("Data immatricolazione:"),
             {Ctl("txtImmatricolazione"), Lit("  -  Telaio: "), Ctl("txtColore")}},
            {QStringLiteral("Alimentazione:"), {Ctl("txtAlimentazione")}},
            {QStringLiteral("Questioni in sospeso:"), {Ctl("txtQuestioni")}},
            {QStringLiteral("Note:"), {Ctl("txtNote")}},
        },
        QStringLiteral("Cliente.pdf"),
    };
    // Returns the same customer config on every call.
    return config;
}

const RecordPrintConfig& FornitorePrint()
{
    // The supplier sheet gives the province its own row instead of joining it to the city. It
    // lists the card expiry separately and prints the call-back check box through FlagOf, which
    // the customer sheet omits.
    static const RecordPrintConfig config{
        QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"),
        {
            {QStringLiteral("Denominazione Ditta:"), {Ctl("txtDitta")}},
            {QStringLiteral("Titolare o responsabile:"), {Ctl("txtTitolare")}},
            {QStringLiteral("Recapito preferenziale:"), {Ctl("txtRecapito")}},
            {QStringLiteral("Indirizzo:"), {Ctl("txtIndirizzoRes")}},
            {QStringLiteral("Citt\u00E0:"), {Ctl("txtComuneRes")}},
            {QStringLiteral("Provincia:"), {Ctl("txtProvRes")}},
            {QStringLiteral("CAP:"), {Ctl("txtCapRes")}},
            {QStringLiteral("Modalit\u00E0 pagamento:"), {Ctl("txtPagamento")}},
            {QStringLiteral("Tel. casa:"), {Ctl("txtTelCasa")}},
            {QStringLiteral("Tel. ufficio:"), {Ctl("txtTelUff")}},
            {QStringLiteral("Tel. cellulare:"), {Ctl("txtTelCel")}},
            {QStringLiteral("Fax:"), {Ctl("txtFax")}},
            {QStringLiteral("E-mail:"), {Ctl("txtEmail")}},
            {QStringLiteral("Codice fiscale:"), {Ctl("txtCodFisc")}},
            {QStringLiteral("Partita IVA:"), {Ctl("txtPartitaIva")}},
            {QStringLiteral("Carta di credito n."), {Ctl("txtCarta")}},
            {QStringLiteral("Scadenza carta di credito:"), {Ctl("txtScadeCarta")}},
            {QStringLiteral("IBAN:"), {Ctl("txtIban")}},
            {QStringLiteral("Articoli forniti:"), {Ctl("txtArticoli")}},
            {QStringLiteral("Offerte e sconti:"), {Ctl("txtOfferte")}},
            {QStringLiteral("Modalit\u00E0 di ordine merce:"), {Ctl("txtOrdine")}},
            {QStringLiteral("Questioni in sospeso:"), {Ctl("txtQuestioni")}},
            {QStringLiteral("Da ricontattare:"), {FlagOf("chkRicontatta")}},
            {QStringLiteral("Note:"), {Ctl("txtNote")}},
        },
        QStringLiteral("Fornitore.pdf"),
    };
    // Returns the same supplier config on every call.
    return config;
}

}  // namespace motrivo
