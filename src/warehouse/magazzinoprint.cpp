/*
 * Holds the article sheet that the editor prints. It has a title, 24 rows pairing a caption with
 * the editor control the row is read from, the PDF file name, and the outputs allowed, which are
 * printing and PDF. The rows follow the layout order except that the low-stock minimum comes after
 * the value, and they include the four hidden tyre labels.
 */
#include "magazzinooutputs.h"

namespace motrivo {

const RecordPrintConfig& ArticoloPrint()
{
    // Built once on the first call and kept for the rest of the program, so recordPrint can return
    // its address. Each Ctl names a control of TfrmMagazzino, so renaming a control there breaks
    // its row here.
    static const RecordPrintConfig config{
        QStringLiteral("SCHEDA ARTICOLO"),
        {
            {QStringLiteral("Codice articolo:"), {Ctl("txtCodice")}},
            {QStringLiteral("Tipologia:"), {Ctl("txtTipologia")}},
            {QStringLiteral("Marca:"), {Ctl("txtMarca")}},
            {QStringLiteral("Modello:"), {Ctl("txtModello")}},
            {QStringLiteral("Descrizione:"), {Ctl("txtDescrizione")}},
            {QStringLiteral("Accessori:"), {Ctl("txtAccessori")}},
            {QStringLiteral("Fornitore:"), {Ctl("txtFornitore")}},
            {QStringLiteral("Recapito preferenziale:"), {Ctl("txtRecapiti")}},
            {QStringLiteral("Data acquisto:"), {Ctl("txtData")}},
            {QStringLiteral("Documento acquisto:"), {Ctl("txtDocumento")}},
            {QStringLiteral("Modalit\u00E0 ordine merce:"), {Ctl("txtOrdine")}},
            {QStringLiteral("Giacenza:"), {Ctl("txtGiacenza")}},
            {QStringLiteral("Costo:"), {Ctl("txtCosto")}},
            {QStringLiteral("Valore (costo x giacenza):"), {Ctl("txtValore")}},
            {QStringLiteral("Preavviso sottoscorta:"), {Ctl("txtSottoscorta")}},
            {QStringLiteral("Prezzo:"), {Ctl("txtPrezzo")}},
            {QStringLiteral("Aliquota IVA:"), {Ctl("txtPercIva")}},
            {QStringLiteral("Prezzo con IVA:"), {Ctl("txtPrezzo_con_Iva")}},
            {QStringLiteral("Collocazione in magazzino:"), {Ctl("txtCollocazione")}},
            {QStringLiteral("Consumo pneumatici:"), {Ctl("memConsumo")}},
            {QStringLiteral("Aderenza pneumatici:"), {Ctl("memAderenza")}},
            {QStringLiteral("Rumorosit\u00E0 pneumatici:"), {Ctl("memRumore")}},
            {QStringLiteral("Onde nere pneumatici:"), {Ctl("memOnde")}},
            {QStringLiteral("Note:"), {Ctl("txtNote")}},
        },
        QStringLiteral("Articolo.pdf"),
        RecordOutputs(RecordOutput::Print) | RecordOutput::Pdf,
    };
    return config;
}

}  // namespace motrivo
