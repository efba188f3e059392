/*
 * Builds the job card's two print templates, the tables that fill them from the editor's controls,
 * and the four print dialogs that use them. Page lays out what both sheets share: the logo, the
 * head blocks, the two signatures with their lines, the foot blocks and the privacy notice.
 * SchedaDiLavoro then adds the card's body blocks, and SchedaDettagli adds the check row with its
 * two dates and the item table. The MemoCell arrays name the memos each PrintBlock holds, and each
 * DocumentFill says what text a memo receives: a literal label, a control's text or a checkbox's
 * flag. Each dialog constructor pairs one DocumentPrintConfig with a template and hands both to
 * DocumentPrintDialog.
 */
#include "stampalavoro.h"

#include "ui/companylogo.h"

namespace motrivo {

namespace {

using enum BarColour;

// A default cell {} has no name, so no fill table can address it; Customer, Vehicle and the check
// arrays use the same gap.
constexpr MemoCell Number[] = {
    {.name = "txtNumScheda", .pointSize = 9, .bold = true}, {}, {.name = "txtData", .pointSize = 9},
};
constexpr MemoCell Payment[] = {{.name = "txtPagamento", .pointSize = 9}};
constexpr MemoCell Invoice[] = {{.name = "txtFattura", .pointSize = 9}};
constexpr MemoCell Customer[] = {{"txtCliente"}, {"txtCodFisc"}, {}, {"txtIndirizzoRes"}, {"txtRecapito"}};
constexpr MemoCell Vehicle[] = {
    {"txtVeicolo"}, {"txtMarca"}, {},
    {"txtColore"}, {"txtImmatricolazione"}, {},
    {"txtAlimentazione"}, {"txtTarga"}, {"txtGaranzia"},
};
constexpr MemoCell Checks[] = {{"txtCarburante"}, {"txtKm"}, {"txtTagliando"}, {}, {"txtOlio"}};
// The same checks as Checks plus the two dates. The detail sheet has no Acceptance block, so its
// fill takes the dates through AcceptedFill and ReturnedFill.
constexpr MemoCell DetailChecks[] = {
    {"txtCarburante"}, {"txtKm"}, {"txtTagliando"}, {}, {"txtOlio", 2}, {"txtDataAccetta"}, {"txtDataRiconsegna"},
};
constexpr MemoCell Acceptance[] = {
    {"txtDataAccetta"}, {"txtOraAccetta"}, {"txtLuogo"}, {}, {"txtDataRiconsegna"}, {"txtOraRiconsegna"},
    {"txtMeccanico"},
};
// The template spells the anomalies memo so; the fill finds it as
// "txtAnomalie", the lookup ignoring case.
constexpr MemoCell Anomalies[] = {{"TXTaNOMALIE"}};
constexpr MemoCell ChecksDone[] = {{"txtControlli"}};
constexpr MemoCell Work[] = {{"txtLavori"}};
constexpr MemoCell Parts[] = {{"txtRicambi"}};
constexpr MemoCell Advice[] = {{"txtRaccomandazioni"}};
constexpr MemoCell Status[] = {{"txtStato"}};
constexpr MemoCell Returned[] = {{"txtRiconsegnato"}};
constexpr MemoCell Notes[] = {{"txtAnnotazioni"}};
constexpr MemoCell Footer[] = {{"txtCalce"}};

// The head of both sheets, from the logo's side to the vehicle.
constexpr PrintBlock Head[] = {
    {.top = 1, .bottom = 15, .colour = SteelBlue, .memos = Number, .left = 83},
    {.top = 18, .bottom = 29, .heading = "Modalità di pagamento:", .colour = Lavender, .memos = Payment,
     .headingName = "titPagamento", .left = 83},
    {.top = 29, .bottom = 40, .heading = "Documento fiscale:", .colour = Lavender, .memos = Invoice,
     .headingName = "titFattura", .left = 83},
    {.top = 43, .bottom = 61, .heading = "DATI CLIENTE", .colour = SteelBlue, .memos = Customer},
    {.top = 64, .bottom = 87, .heading = "DATI VEICOLO", .colour = Lavender, .memos = Vehicle},
};
// The blocks follow each other with a gap of 3, for example Checks ends at 101 and Acceptance
// starts at 104. The two gold blocks share the band 203 to 215 and split the width: the first ends
// at right 94 and the second starts at left 96.
constexpr PrintBlock JobCardBody[] = {
    {.top = 89, .bottom = 101, .memos = Checks},
    {.top = 104, .bottom = 122, .heading = "ACCETTAZIONE E RICONSEGNA", .colour = SteelBlue, .memos = Acceptance},
    {.top = 125, .bottom = 137, .heading = "ANOMALIE SEGNALATE DAL CLIENTE", .colour = Lavender, .memos = Anomalies},
    {.top = 140, .bottom = 152, .heading = "CONTROLLI EFFETTUATI", .colour = SteelBlue, .memos = ChecksDone},
    {.top = 155, .bottom = 167, .heading = "LAVORI ESEGUITI", .colour = Lavender, .memos = Work},
    {.top = 170, .bottom = 182, .heading = "RICAMBI E MATERIALI UTILIZZATI", .colour = SteelBlue, .memos = Parts},
    {.top = 185, .bottom = 197, .heading = "RACCOMANDAZIONI PER IL CLIENTE", .colour = Lavender, .memos = Advice},
    {.top = 203, .bottom = 215, .heading = "STATO DEI LAVORI", .colour = Gold, .memos = Status, .right = 94,
     .centred = true},
    {.top = 203, .bottom = 215, .heading = "VEICOLO RICONSEGNATO AL CLIENTE", .colour = Gold, .memos = Returned,
     .left = 96, .centred = true},
};
// The detail sheet's only body block sits in the same band, 89 to 101, as Checks on the job card.
constexpr PrintBlock DetailChecksBlock[] = {{.top = 89, .bottom = 101, .memos = DetailChecks}};
// Notes ends at 262 and Footer starts at 270, which leaves 264 to 269.5 for the privacy notice
// Page adds after these blocks.
constexpr PrintBlock Foot[] = {
    {.top = 250, .bottom = 262, .heading = "ANNOTAZIONI", .colour = SteelBlue, .memos = Notes},
    {.top = 270, .bottom = 276, .colour = Gold, .memos = Footer, .centred = true},
};

// The memo names run in the same order as JobCardDetailFill.lineColumns. The widths add up to 16 +
// 39 + 92.4 + 18 + 11 = 176.4.
constexpr ItemColumn Columns[] = {
    {"Quantità", "txtQuant", 16, Qt::AlignHCenter},
    {"Codice articolo", "txtCodice", 39},
    {"Descrizione", "txtDescrizione", 92.4},
    {"Prezzo un.", "txtPrezzo", 18, Qt::AlignRight},
    {"% Sc.", "txtPercSconto", 11, Qt::AlignHCenter},
};
// The table starts at 104, the band where the job card has its Acceptance block, and runs to 218.
constexpr ItemTable Items{104, 218, "PRODOTTI E SERVIZI FORNITI", SteelBlue, Columns, 20, 117.4, 5};

// Printed at 6 points, word-wrapped and centred in a 188 by 5.5 box under the Notes block.
const QString kPrivacy = QStringLiteral(
    "I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente "
    "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicità.");

// The logo, the signatures with their lines and the privacy notice: the
// parts of the page no fill touches but the logo.
ReportTemplate Page(double signatures)
{
    ReportTemplate t;
    t.name = QStringLiteral("Scheda di Lavoro");
    t.pdf = {QStringLiteral("Scheda Lavoro"), QStringLiteral("Scheda Lavoro"), QString(),
             QStringLiteral("Verdanel Software")};
    // The logo spans 1 to 80 across. The Head blocks beside it start at left 83.
    t.objects.append(ReportObject::Picture(QStringLiteral("imgLogo"), QRectF(1, 1, 79, 39), DefaultLogo()));
    AddBlocks(t, Head);
    TextStyle signature;
    signature.pointSize = 8;
    signature.alignment = Qt::AlignCenter;
    // Each caption is 93 wide at the row given by signatures, 5 tall. Its line at 245 is inset 7.5
    // from the caption's left edge: for the customer, at left 96, the line runs from 103.5 to
    // 181.5.
    const struct {
        const char* text;
        double left;
    } Signatures[] = {{"FIRMA DEL MECCANICO ESECUTORE", 1}, {"FIRMA DEL CLIENTE PER ACCETTAZIONE", 96}};
    for (const auto& s : Signatures) {
        t.objects.append(ReportObject::Text(QString(), QRectF(s.left, signatures, 93, 5), QString::fromUtf8(s.text),
                                            signature));
        t.objects.append(ReportObject::Line(QString(), QPointF(s.left + 7.5, 245), QPointF(s.left + 85.5, 245)));
    }
    AddBlocks(t, Foot);
    TextStyle privacy;
    privacy.pointSize = 6;
    privacy.wordWrap = true;
    privacy.alignment = Qt::AlignHCenter | Qt::AlignTop;
    t.objects.append(ReportObject::Text(QStringLiteral("titPrivacy"), QRectF(1, 264, 188, 5.5), kPrivacy, privacy));
    return t;
}

// Each pair fills a memo with its label followed by the text of the control of the same name. For
// example, {"txtKm", "Km percorsi:  "} gives "Km percorsi:  " and then txtKm's text.
std::vector<DocumentFill> Labelled(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::vector<DocumentFill> out;
    for (const auto& [control, label] : rows)
        out.push_back({control, {Lit(label), Ctl(control)}});
    return out;
}

// The memo receives the text of the control of the same name, with no label.
std::vector<DocumentFill> Plain(std::initializer_list<const char*> controls)
{
    std::vector<DocumentFill> out;
    for (const char* control : controls)
        out.push_back({control, {Ctl(control)}});
    return out;
}

// Appends the vectors in argument order through a fold over the comma operator. A memo named twice
// keeps both entries, with nothing merged.
template <class... Parts>
std::vector<DocumentFill> Joined(const Parts&... parts)
{
    std::vector<DocumentFill> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

// What both sheets print down to the oil levels.
const std::vector<DocumentFill> HeadFill = Joined(
    Labelled({{"txtNumScheda", "Scheda di Lavoro n. "}, {"txtData", "Data emissione:  "}}), Plain({"txtPagamento"}),
    std::vector<DocumentFill>{
        {"txtFattura", {Ctl("txtFattura"), Lit(" - Importo totale: € "), Ctl("txtTotFattura")}}},
    Labelled({{"txtCliente", "Cognome e nome:  "},
              {"txtCodFisc", "Codice Fiscale:  "},
              {"txtRecapito", "Telefono:  "},
              {"txtIndirizzoRes", "Indirizzo:  "},
              {"txtVeicolo", "Tipo:  "},
              {"txtMarca", "Marca e modello:  "},
              {"txtColore", "Telaio:  "},
              {"txtImmatricolazione", "Data immatricolazione:  "},
              {"txtAlimentazione", "Alimentazione:  "},
              {"txtTarga", "Targa:  "}}),
    std::vector<DocumentFill>{{"txtGaranzia", {Lit("Garanzia:  "), FlagOf("chkGaranzia")}}},
    Labelled({{"txtCarburante", "Livello carburante:  "},
              {"txtKm", "Km percorsi:  "},
              {"txtTagliando", "Scadenza tagliando:  "},
              {"txtOlio", "Livelli olio:  "}}));
// The two dates are kept apart because the job card fills the acceptance hours between them, while
// the detail sheet takes the dates alone.
const std::vector<DocumentFill> AcceptedFill = Labelled({{"txtDataAccetta", "Data accettazione:  "}});
const std::vector<DocumentFill> ReturnedFill = Labelled({{"txtDataRiconsegna", "Data riconsegna:  "}});

}  // namespace

// The anomalies, checks, work, parts, advice, notes and status memos take the control's text bare.
// txtRiconsegnato shows only chkRiconsegnato's flag, where txtGaranzia puts a label in front of
// its flag.
const DocumentFillTable JobCardFill{
    .head = Joined(HeadFill, AcceptedFill,
                   Labelled({{"txtOraAccetta", "Ora accettazione:  "}, {"txtLuogo", "Luogo intervento:  "}}),
                   ReturnedFill,
                   Labelled({{"txtOraRiconsegna", "Ora riconsegna:  "}, {"txtMeccanico", "Meccanico esecutore:  "}}),
                   Plain({"txtAnomalie", "txtControlli", "txtLavori", "txtRicambi", "txtRaccomandazioni",
                          "txtAnnotazioni", "txtStato"}),
                   std::vector<DocumentFill>{{"txtRiconsegnato", {FlagOf("chkRiconsegnato")}}}),
};

// The head stops at the oil levels and the two dates because the detail template has no hour,
// place, mechanic or body memos. The item columns then fill the table's lines, and the notes come
// last.
const DocumentFillTable JobCardDetailFill{
    .head = Joined(HeadFill, AcceptedFill, ReturnedFill),
    .lineColumns = {"txtQuant", "txtCodice", "txtDescrizione", "txtPrezzo", "txtPercSconto"},
    .lines = 20,
    .tail = Plain({"txtAnnotazioni"}),
};

// The signature captions go at 227, below the gold blocks that end at 215. The number's weight is
// set after all blocks are added, overriding the bold that Number asks for, so only the caller's
// choice counts.
ReportTemplate SchedaDiLavoro(bool boldNumber)
{
    ReportTemplate t = Page(227);
    AddBlocks(t, JobCardBody);
    t.find(QStringLiteral("txtNumScheda"))->style.bold = boldNumber;
    return t;
}

// The captions sit at 226 here. The number keeps Number's bold because this sheet sets no weight.
ReportTemplate SchedaDettagli()
{
    ReportTemplate t = Page(226);
    AddBlocks(t, DetailChecksBlock);
    AddItemTable(t, Items);
    return t;
}

namespace {

// Only the PDF config names a file. Only StampaDet uses the detail fill, and the other three share
// JobCardFill.
const DocumentPrintConfig StampaLav{"frmStampaLav", " Stampa Scheda di Lavoro", ReportOutput::Print, JobCardFill};
const DocumentPrintConfig AnteprimaLav{"frmAnteprimaLav", " Anteprima di stampa", ReportOutput::Preview,
                                       JobCardFill};
const DocumentPrintConfig Crea_PDF_Lav{"frmCrea_PDF_Lav", " Esporta in PDF", ReportOutput::Pdf, JobCardFill,
                                       "Scheda_di_Lavoro.pdf"};
const DocumentPrintConfig StampaDet{"frmStampaDet", " Stampa Scheda di Lavoro", ReportOutput::Print,
                                    JobCardDetailFill};

}  // namespace

TfrmStampaLav::TfrmStampaLav(QWidget* editor) : DocumentPrintDialog(editor, StampaLav, SchedaDiLavoro()) {}

// The preview is the only copy built with a regular-weight number.
TfrmAnteprimaLav::TfrmAnteprimaLav(QWidget* editor)
    : DocumentPrintDialog(editor, AnteprimaLav, SchedaDiLavoro(false))
{
}

TfrmCrea_PDF_Lav::TfrmCrea_PDF_Lav(QWidget* editor) : DocumentPrintDialog(editor, Crea_PDF_Lav, SchedaDiLavoro()) {}

TfrmStampaDet::TfrmStampaDet(QWidget* editor) : DocumentPrintDialog(editor, StampaDet, SchedaDettagli()) {}

}  // namespace motrivo
