/*
 * Builds the quote's page template in three copies and binds each copy to a print dialog.
 * QuotePage adds a vehicle box to the shared document page. Variants, indexed by QuoteCopy, give
 * each copy its number and issuer widths, the weight of its total titles and its footer. QuoteFill
 * fills the shared page with the "Preventivo n. " label and six vehicle texts taken from the
 * editor's hidden mem labels.
 */
#include "stampapreventivi.h"

namespace motrivo {
namespace {

// The box shpDatiVeicolo spans 3 to 187 across and 251 to 268 down. Two full-width rules at 257
// and 262.5 split it into three rows, and the rule at 95 splits it into two columns.
const PageRule VehicleRules[] = {
    {"linSepara03", {3, 257}, {187, 257}},
    {"linSepara04", {3, 262.5}, {187, 262.5}},
    {"linSepara15", {95, 251}, {95, 268}},
};
// The left column's texts start at 5 and the right column's at 97, two past the divider at 95.
// Their rows start at 252, 258 and 263.4, just below each rule.
const PageText VehicleTexts[] = {
    {"txtVeicolo", {5, 252, 88, 4}},        {"txtColore", {5, 258, 88, 4}},
    {"txtAlimentazione", {5, 263.4, 88, 4}}, {"txtMarca", {97, 252, 88, 4}},
    {"txtImmatricolazione", {97, 258, 88, 4}}, {"txtTarga", {97, 263.4, 88, 4}},
};

const DocumentPageConfig QuotePage{
    .name = "Preventivo",
    .pdfTitle = "Preventivo",
    .totalTitle = "TOT. PREVENTIVO",
    .box = {"shpDatiVeicolo", {3, 251, 184, 17}, VehicleRules, VehicleTexts},
};

constexpr const char* kPrivacy =
    "I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente per "
    "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicit\u00E0.";
// The PDF's copy speaks of the customer's data without "personali".
constexpr const char* kPdfPrivacy =
    "I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente per "
    "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicit\u00E0.";
constexpr const char* kConai = "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.";
// The preview's privacy box is 194 wide; the print and PDF boxes are 193.
const PageText PreviewFooter[] = {
    {"titPrivacy", {3, 269, 194, 3.5}, 6, false, kPrivacy},
    {"titConai", {3, 272.5, 183, 3.2}, 6, false, kConai},
};
const PageText PrintFooter[] = {
    {"titPrivacy", {3, 269, 193, 3.5}, 6, false, kPrivacy},
    {"titConai", {3, 272.5, 183, 3.2}, 6, false, kConai},
};
const PageText PdfFooter[] = {
    {"titPrivacy", {3, 269, 193, 3.5}, 6, false, kPdfPrivacy},
    {"titConai", {3, 272.5, 183, 3.2}, 6, false, kConai},
};

// Preventivo indexes this array with int(copy), so the entries must follow QuoteCopy's order:
// Preview 0, Print 1, Pdf 2. Only the PDF copy sets its total titles in regular type.
const DocumentPageVariant Variants[] = {
    {.numberWidth = 97, .issuerWidth = 77, .boldTotalTitles = true, .footer = PreviewFooter},
    {.numberWidth = 96, .issuerWidth = 79.8, .boldTotalTitles = true, .footer = PrintFooter},
    {.numberWidth = 97, .issuerWidth = 77, .boldTotalTitles = false, .footer = PdfFooter},
};

// Each text is its label followed by the hidden label of the same stem; for example, txtTarga
// comes from memTarga.
std::vector<DocumentFill> VehicleFill()
{
    return {
        {"txtVeicolo", {Lit("Tipo veicolo:  "), Ctl("memVeicolo")}},
        {"txtMarca", {Lit("Marca e modello:  "), Ctl("memMarca")}},
        {"txtColore", {Lit("Telaio:  "), Ctl("memColore")}},
        {"txtImmatricolazione", {Lit("Data immatricolazione:  "), Ctl("memImmatricolazione")}},
        {"txtAlimentazione", {Lit("Alimentazione:  "), Ctl("memAlimentazione")}},
        {"txtTarga", {Lit("Targa:  "), Ctl("memTarga")}},
    };
}

}  // namespace

const DocumentFillTable QuoteFill = DocumentPageFill("Preventivo n. ", VehicleFill());

// The template is rebuilt on every call, once for each dialog that is constructed.
ReportTemplate Preventivo(QuoteCopy copy)
{
    return DocumentPage(QuotePage, Variants[int(copy)]);
}

namespace {

const DocumentPrintConfig AnteprimaPrev{"frmAnteprimaPrev_PB", " Anteprima di stampa", ReportOutput::Preview,
                                        QuoteFill};
const DocumentPrintConfig StampaPrev{"frmStampaPrev_PB", " Stampa preventivo", ReportOutput::Print, QuoteFill};
const DocumentPrintConfig Crea_PDF_Prev{"frmCrea_PDF_Prev_PB", " Esporta in PDF", ReportOutput::Pdf, QuoteFill,
                                        "Preventivo.pdf"};

}  // namespace

TfrmAnteprimaPrev_PB::TfrmAnteprimaPrev_PB(QWidget* editor)
    : DocumentPrintDialog(editor, AnteprimaPrev, Preventivo(QuoteCopy::Preview))
{
}

TfrmStampaPrev_PB::TfrmStampaPrev_PB(QWidget* editor)
    : DocumentPrintDialog(editor, StampaPrev, Preventivo(QuoteCopy::Print))
{
}

TfrmCrea_PDF_Prev_PB::TfrmCrea_PDF_Prev_PB(QWidget* editor)
    : DocumentPrintDialog(editor, Crea_PDF_Prev, Preventivo(QuoteCopy::Pdf))
{
}

}  // namespace motrivo
