/*
 * Builds the equipment editor's two outputs. The record print is a title with caption-and-control
 * pairs in the editor's frame order. The Excel export lists the same fields as columns against the
 * editor's archive file and layout. AttrezzaturaPrint keeps one static config for the whole
 * program, while AttrezzatureExport builds a fresh ExportDefinition on each call.
 */
#include "attrezzatureoutputs.h"

#include "core/schedaattrezzatura.h"

namespace motrivo {

const RecordPrintConfig& AttrezzaturaPrint()
{
    // Rows follow the editor frame by frame, and txtPreavviso and chkEffettuata are not printed.
    // The list ends with four default-constructed rows, followed by the empty string and
    // RecordOutput::Print.
    static const RecordPrintConfig config{
        QStringLiteral("SCHEDA ATTREZZATURA"),
        {
            {QStringLiteral("Codice attrezzatura:"), {Ctl("txtCodice")}},
            {QStringLiteral("Tipologia:"), {Ctl("txtTipologia")}},
            {QStringLiteral("Valore in euro:"), {Ctl("txtEuro")}},
            {QStringLiteral("Marca e modello:"), {Ctl("txtMarca")}},
            {QStringLiteral("Descrizione:"), {Ctl("txtDescrizione")}},
            {QStringLiteral("Matricola:"), {Ctl("txtMatricola")}},
            {QStringLiteral("Alimentazione:"), {Ctl("txtAlimentazione")}},
            {QStringLiteral("Dimensioni:"), {Ctl("txtDimensioni")}},
            {QStringLiteral("Modalit\u00E0 di utilizzo:"), {Ctl("txtUtilizzo")}},
            {QStringLiteral("Documento di acquisto:"), {Ctl("txtDocumento")}},
            {QStringLiteral("Data di acquisto:"), {Ctl("txtDataAcq")}},
            {QStringLiteral("Garanzia:"), {Ctl("txtGaranzia")}},
            {QStringLiteral("Persona di contatto:"), {Ctl("txtPersona")}},
            {QStringLiteral("Tel. assistenza tecnica:"), {Ctl("txtTelAss")}},
            {QStringLiteral("Data prossima revisione:"), {Ctl("txtDataSca")}},
            {QStringLiteral("Ditta fornitrice:"), {Ctl("txtDitta")}},
            {QStringLiteral("Titolare o responsabile:"), {Ctl("txtTitolare")}},
            {QStringLiteral("Recapito preferenziale:"), {Ctl("txtRecapito")}},
            {QStringLiteral("Modalit\u00E0 di pagamento:"), {Ctl("txtPagamento")}},
            {QStringLiteral("Note:"), {Ctl("txtNote")}},
            {}, {}, {}, {},
        },
        QString(),
        RecordOutput::Print,
    };
    return config;
}

ExportDefinition AttrezzatureExport()
{
    // Starts from a default ExportDefinition and sets each part in turn.
    ExportDefinition d;
    d.name = QStringLiteral("Attrezzature");
    d.caption = QStringLiteral(" Esporta inventario attrezzature in Microsoft Excel");
    d.layout = &TSchedaAttrezzatura();
    // Reads the same archive the editor is configured with, through TSchedaAttrezzatura's layout.
    d.archiveFile = QLatin1String(AttrezzatureArchive);
    // The default name of the XLS file written; the sheet inside it takes sheetName.
    d.fileName = QStringLiteral("Attrezzature.xls");
    d.sheetName = QStringLiteral("Inventario Attrezzature");
    d.helpTitle = QStringLiteral("Esportazione inventario attrezzature in Microsoft Excel.");
    d.helpIntro = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare l'inventario delle attrezzature in un foglio di lavoro "
        "di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di gestire i file in "
        "formato XLS (ad esempio, Open Office, Libre Office o Microsoft Office).");
    // The inspection flag goes before the notes; the notice days and the
    // attachments are not exported.
    d.columns = {
        {"colCodice", "Codice attrezzatura", 200, true, "Codice attrezzatura", 250, "Codice"},
        {"colTipologia", "Tipologia", 200, true, "Tipologia", 250, "Tipologia"},
        {"colEuro", "Valore in euro", 120, true, "Valore in euro", 200, "Euro"},
        {"colMarca", "Marca e modello", 250, false, "Marca e modello", 250, "Marca"},
        {"colDescrizione", "Descrizione", 280, true, "Descrizione", 300, "Descrizione"},
        {"colMatricola", "Matricola", 200, false, "Matricola", 250, "Matricola"},
        {"colAlimentazione", "Alimentazione", 200, true, "Alimentazione", 250, "Alimentazione"},
        {"colDimensioni", "Dimensioni", 200, true, "Dimensioni", 250, "Dimensioni"},
        {"colUtilizzo", "Modalit\u00E0 di utilizzo", 250, true, "Modalit\u00E0 di utilizzo", 300, "Utilizzo"},
        {"colDocumento", "Documento di acquisto", 250, true, "Documento di acquisto", 300, "Documento"},
        {"colDataAcq", "Data di acquisto", 120, true, "Data di acquisto", 150, "DataAcq"},
        {"colGaranzia", "Garanzia", 200, true, "Garanzia", 250, "Garanzia"},
        {"colPersona", "Persona di contatto", 200, true, "Persona di contatto", 250, "Persona"},
        {"colTelAss", "Tel. assistenza tecnica", 200, true, "Tel. assistenza tecnica", 250, "TelAss"},
        {"colDataSca", "Data prossima revisione", 150, true, "Data prossima revisione", 200, "DataSca"},
        {"colDitta", "Ditta fornitrice", 200, false, "Ditta fornitrice", 250, "Ditta"},
        {"colTitolare", "Titolare o responsabile", 200, true, "Titolare o responsabile", 250, "Titolare"},
        {"colRecapito", "Recapito preferenziale", 200, false, "Recapito preferenziale", 250, "Recapito"},
        {"colPagamento", "Modalit\u00E0 di pagamento", 250, false, "Modalit\u00E0 di pagamento", 250, "Pagamento"},
        {"colEffettuata", "Revisione effettuata", 120, false, "Revisione effettuata", 150, "Effettuata"},
        {"colNote", "Note", 350, false, "Note", 300, "Note"},
    };
    // The column rows keep the print's order, with Effettuata added before Note. Each row's last
    // entry is the control name without its txt prefix: colEuro ends with "Euro", matching
    // txtEuro.
    return d;
}

}  // namespace motrivo
