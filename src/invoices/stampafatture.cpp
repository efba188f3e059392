/*
 * Describes the proforma invoice page and the three dialogs that print it, preview it or export it
 * to PDF. The shared document page gets the transport box's rules and texts, the totals title
 * cells and a two-line footer. FatturaProforma builds the template from these on every call.
 * InvoiceFill pairs the box's texts with captions and the editor's mem controls. The three dialogs
 * differ only in name, caption, output and, for the PDF, a file name.
 */
#include "stampafatture.h"

namespace motrivo {
namespace {

// The transport box keeps the quote's vehicle memos by name, in other
// places: destination and carrier share the first row, the look of the
// goods and the reason take the left of the two rows below, the carriage
// terms and the packages their narrow right.
const PageRule TransportRules[] = {
    {"linSepara03", {3, 257}, {187, 257}},
    {"linSepara04", {3, 262.5}, {187, 262.5}},
    {"Line1", {122.6, 251}, {122.6, 257}},
    {"Line2", {144, 257}, {144, 268}},
};
// Each text stays inside the rules around it. txtVeicolo runs from 4 to 121.4, short of Line1 at
// 122.6, and txtMarca ends at 186, inside the box's right edge at 187. The left texts of the lower
// rows end at 143, before Line2 at 144.
const PageText TransportTexts[] = {
    {"txtVeicolo", {4, 252, 117.4, 4}},       {"txtMarca", {123.8, 252, 62.2, 4}},
    {"txtColore", {4, 258, 139, 4}},          {"txtImmatricolazione", {145, 258, 41, 4}},
    {"txtAlimentazione", {4, 263.4, 139, 4}}, {"txtTarga", {145, 263.4, 41, 4}},
};

// Each totals title fills its cell from line to line.
const QRectF TotalTitles[] = {
    {3, 240.1, 31.8, 4.4},    {35, 240.1, 22, 4.4},     {57.2, 240.1, 32.4, 4.4},
    {89.6, 240.1, 32.8, 4.4}, {122.6, 240.1, 32.2, 4.4}, {155, 240.1, 32, 4.4},
};

// The box spans 251 to 268. Its rules divide it at 257 and 262.5 into the three rows the texts sit
// in.
const DocumentPageConfig InvoicePage{
    .name = "Fattura Proforma",
    .pdfTitle = "Fattura",
    .totalTitle = "TOT. DOCUMENTO",
    .box = {"shpDatiVeicolo", {3, 251, 184, 17}, TransportRules, TransportTexts},
    .boldDate = false,
    .totalTitles = TotalTitles,
};

// Stacked directly under the transport box, which ends at 268: titPrivacy from 269 and titConai
// from 272.5.
const PageText Footer[] = {
    {"titPrivacy", {3, 269, 184, 3.5}, 6, false,
     "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy esclusivamente "
     "per l'erogazione del servizio e non saranno forniti a terzi."},
    {"titConai", {3, 272.5, 184, 3.2}, 6, false,
     "La presente fattura proforma non ha valore fiscale. La fattura fiscale sar\u00E0 emessa contestualmente al "
     "pagamento dei corrispettivi."},
};

const DocumentPageVariant Variant{.numberWidth = 97, .issuerWidth = 77, .boldTotalTitles = true, .footer = Footer};

// Each entry is a caption followed by the named editor control's text. For example, txtMarca
// receives "Vettore:  " and then memMarca.
std::vector<DocumentFill> TransportFill()
{
    return {
        {"txtVeicolo", {Lit("Destinazione merce:  "), Ctl("memVeicolo")}},
        {"txtMarca", {Lit("Vettore:  "), Ctl("memMarca")}},
        {"txtColore", {Lit("Aspetto esteriore dei beni:  "), Ctl("memColore")}},
        {"txtImmatricolazione", {Lit("Porto:  "), Ctl("memImmatricolazione")}},
        {"txtAlimentazione", {Lit("Causale del trasporto:  "), Ctl("memAlimentazione")}},
        {"txtTarga", {Lit("Numero colli:  "), Ctl("memTarga")}},
    };
}

}  // namespace

const DocumentFillTable InvoiceFill = DocumentPageFill("Fattura Proforma n. ", TransportFill());

ReportTemplate FatturaProforma()
{
    return DocumentPage(InvoicePage, Variant);
}

namespace {

// All three share InvoiceFill. Only the PDF configuration names an output file.
const DocumentPrintConfig StampaFat{"frmStampaFat", " Stampa fattura proforma", ReportOutput::Print, InvoiceFill};
const DocumentPrintConfig AnteprimaFat{"frmAnteprimaFat", " Anteprima di stampa", ReportOutput::Preview, InvoiceFill};
const DocumentPrintConfig Crea_PDF_Fat{"frmCrea_PDF_Fat", " Esporta in PDF", ReportOutput::Pdf, InvoiceFill,
                                       "Fattura.pdf"};

}  // namespace

TfrmStampaFat::TfrmStampaFat(QWidget* editor) : DocumentPrintDialog(editor, StampaFat, FatturaProforma()) {}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget* editor) : DocumentPrintDialog(editor, AnteprimaFat, FatturaProforma())
{
}

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget* editor) : DocumentPrintDialog(editor, Crea_PDF_Fat, FatturaProforma())
{
}

}  // namespace motrivo
