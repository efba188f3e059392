/*
 * Describes the printed DDT page and the three dialogs that output it. The transport box's rules
 * and texts are placed by page coordinates, and the page config and variant are handed to
 * DocumentPage. DdtFill pairs each transport text with a fixed caption followed by an editor
 * control. The preview, print and PDF dialogs differ only in their DocumentPrintConfig: form name,
 * caption, output kind and, for the PDF, a file name. Each dialog builds its own template.
 */
#include "stampaddt.h"

namespace motrivo {
namespace {

// The transport box: carrier and reason on the left, destination and look
// of the goods on the right, the two times and the carriage terms under
// them, and room left free for the carrier's and the customer's signatures.
const PageRule TransportRules[] = {
    {"linSepara15", {95, 251}, {95, 271.4}},
    {"linSepara03", {3, 256}, {187, 256}},
    {"linSepara04", {3, 261.2}, {187, 261.2}},
    {"Line1", {3, 266.2}, {95, 266.2}},
    {"Line2", {39, 266.2}, {39, 271.4}},
    {"Line3", {140.5, 261.2}, {140.5, 271.4}},
};
// Memo1 and the two signature titles carry fixed text; the other seven are filled through
// TransportFill by matching names.
const PageText TransportTexts[] = {
    {"txtVettore", {5, 251.7, 89, 4}, 7},
    {"txtCausale", {5, 256.8, 89, 4}, 7},
    {"txtOraPartenza", {5, 262, 44, 3.5}, 6},
    {"txtOraConsegna", {50, 262, 44, 3.5}, 6},
    {"txtPorto", {5, 267.4, 32, 3.5}, 6},
    {"Memo1", {40, 267.6, 54, 3}, 5, false, "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
    {"txtDestinazione", {97, 251.7, 89, 4}, 7},
    {"txtAspetto", {97, 256.8, 89, 4}, 7},
    {"titFirmaVettore", {97, 261.5, 42, 2.5}, 4, false, "FIRMA VETTORE O CONDUCENTE:"},
    {"titFirmaCliente", {143, 261.5, 42, 2.5}, 4, false, "FIRMA DI CHI RITIRA LA MERCE:"},
};

// The box shpDatiVeicolo starts at 251 and is 20.4 tall, so its bottom is 271.4, where the
// vertical rules end; the footer text starts one unit lower, at 272.4.
const DocumentPageConfig TransportPage{
    .name = "Documento di Trasporto",
    .pdfTitle = "DDT",
    .totalTitle = "TOT. DDT",
    .box = {"shpDatiVeicolo", {3, 251, 184, 20.4}, TransportRules, TransportTexts},
    .boldDate = false,
};

const PageText Footer[] = {
    {"titPrivacy", {2, 272.4, 194, 3}, 6, false,
     "I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente per "
     "l'erogazione del servizio e non saranno forniti a terzi."},
};

// One template for the three copies.
const DocumentPageVariant Variant{.numberWidth = 99, .issuerWidth = 77, .boldTotalTitles = false, .footer = Footer};

// Each transport text is a caption followed by a memo control of the editor; for example, txtPorto
// gets "Porto:  " and then what memPorto holds.
std::vector<DocumentFill> TransportFill()
{
    return {
        {"txtVettore", {Lit("Vettore:  "), Ctl("memVettore")}},
        {"txtDestinazione", {Lit("Destinazione merce:  "), Ctl("memDestinazione")}},
        {"txtCausale", {Lit("Causale del trasporto:  "), Ctl("memCausale")}},
        {"txtAspetto", {Lit("Aspetto esteriore dei beni:  "), Ctl("memAspetto")}},
        {"txtOraPartenza", {Lit("Inizio trasporto:  "), Ctl("memOraPartenza")}},
        {"txtOraConsegna", {Lit("Consegna:  "), Ctl("memOraConsegna")}},
        {"txtPorto", {Lit("Porto:  "), Ctl("memPorto")}},
    };
}

}  // namespace

// Built once when the program loads, and shared by the preview, print and PDF configs.
const DocumentFillTable DdtFill = DocumentPageFill("Documento di Trasporto n. ", TransportFill());

ReportTemplate DocumentoDiTrasporto()
{
    return DocumentPage(TransportPage, Variant);
}

namespace {

// Only the PDF config names an output file.
const DocumentPrintConfig AnteprimaDDT{"frmAnteprimaDDT", " Anteprima di stampa", ReportOutput::Preview, DdtFill};
const DocumentPrintConfig StampaDDT{"frmStampaDDT", " Stampa scheda", ReportOutput::Print, DdtFill};
const DocumentPrintConfig Crea_PDF_DDT{"frmCrea_PDF_DDT", " Esporta in PDF", ReportOutput::Pdf, DdtFill, "DDT.pdf"};

}  // namespace

TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget* editor)
    : DocumentPrintDialog(editor, AnteprimaDDT, DocumentoDiTrasporto())
{
}

TfrmStampaDDT::TfrmStampaDDT(QWidget* editor)
    : DocumentPrintDialog(editor, StampaDDT, DocumentoDiTrasporto())
{
}

TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(QWidget* editor)
    : DocumentPrintDialog(editor, Crea_PDF_DDT, DocumentoDiTrasporto())
{
}

}  // namespace motrivo
