#include "preventivibrevi.h"

#include "common/controls.h"
#include "common/issuerblock.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/provinces.h"
#include "common/schedadocumento.h"
#include "common/text.h"
#include "registries/trovaclienti.h"
#include "shell/shareddialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace motrivo {
namespace {

using namespace FieldTables;

// Typing stops at the field's width; text the program writes (a picker, a
// normalised price) stays whole and the save cuts it.
constexpr EditorField Text(const char* control, const char* caption, TypingRules typing = {}, KeyRule rule = None)
{
    return {.control = control, .caption = caption, .rule = rule, .typing = typing, .limit = TypingOnly};
}
// A line amount or a total: only the calculation and a loaded quote write it.
constexpr EditorField Total(const char* control, const char* caption)
{
    return {.control = control, .caption = caption, .kind = Label, .limit = Unlimited};
}
constexpr const char* kVatNumber = "Partita IVA:";

// A quantity, discount or rate keeps the decimals it needs; a price shows two to four.
QString FigureLeave(const QString& text)
{
    return NormalizeDecimalText(text, 4);
}

QString PriceLeave(const QString& text)
{
    return NormalizeAmountText(text, 4);
}

// The header in the order of the Enter ring: issuer, customer, references,
// number, date, terms, note and back to the issuer. The VAT rate stands
// outside it (Aside).
constexpr EditorField Fields[] = {
    Text("txtDitta", "Ditta emittente:"),
    Text("txtViaDitta", "Via e numero civico:"),
    Text("txtCapDitta", "CAP:"),
    Text("txtCittaDitta", "Città:"),
    {.control = "txtProvDitta", .caption = "Prov.", .kind = Combo, .typing = UpperOnKey | ClearListOnFocus,
     .items = ProvinceCodes},
    Text("txtIvaDitta", kVatNumber, {}, Digits),
    Text("txtCodFiscDitta", "Codice fiscale:", UpperOnKey),
    Text("txtLibero01", "Campo libero 1:"),
    Text("txtLibero02", "Campo libero 2:"),
    Text("txtCliente", "Cognome e nome o ragione sociale cliente:"),
    Text("txtViaCliente", "Via e numero civico:"),
    Text("txtCapCliente", "CAP:"),
    Text("txtCittaCliente", "Città:"),
    {.control = "txtProvCliente", .caption = "Prov.", .kind = Combo,
     .typing = UpperOnKey | ClearListOnFocus | UpperOnLeave | TrimOnLeave, .items = ProvinceCodes},
    Text("txtIvaCliente", kVatNumber, {}, Digits),
    Text("txtCodFiscCliente", "Codice fiscale:", UpperOnKey),
    Text("txtRiferimenti", "Riferimenti:"),
    Text("txtNumFatt", "Preventivo n."),
    Text("txtData", "Data emissione:"),
    Text("txtPagamento", "Pagamento:"),
    Text("txtBanca", "Banca d'appoggio:"),
    Text("txtIban", "IBAN:", UpperOnKey),
    Text("txtNote", "NOTE:"),
    {.control = "txtPercIva", .caption = "IVA:", .rule = Amount, .limit = TypingOnly, .suffix = "%",
     .onLeave = FigureLeave},
    Total("txtTotImponibile", "Tot. imponibile:"),
    Total("txtTotImposta", "Tot. imposta:"),
    Total("txtTotIva", "Tot. IVA inclusa:"),
    Total("txtTotEsente", "Tot. esente:"),
    Total("txtTotFattura", "TOTALE PREVENTIVO:"),
    {.control = "chkSaldata", .caption = "In sospeso", .kind = Check,
     .hint = "Contrassegna come preventivo in sospeso."},
};
constexpr EnterAside Aside[] = {{"txtPercIva", "txtNote"}};

constexpr EditorField Columns[] = {
    {.control = "txtQuant", .caption = "Quant.", .rule = Amount, .limit = TypingOnly, .onLeave = FigureLeave},
    {.control = "txtCodice", .caption = "Codice articolo:", .limit = TypingOnly},
    {.control = "txtDesc", .caption = "Descrizione:", .rule = Description, .limit = TypingOnly},
    {.control = "txtPrezzo", .caption = "Prezzo:", .rule = Amount, .limit = TypingOnly, .onLeave = PriceLeave},
    {.control = "txtPercSconto", .caption = "% Sc.", .rule = Amount, .limit = TypingOnly, .onLeave = FigureLeave},
    {.control = "txtImporto", .caption = "Importo tot.", .kind = Label, .limit = Unlimited},
    {.control = "chkEs", .caption = "Es.", .kind = Check, .hint = "Contrassegna come articolo esente da IVA."},
};

constexpr const char* Issuer[] = {
    "txtDitta", nullptr, "txtViaDitta", nullptr, "txtCapDitta", "txtCittaDitta", "txtProvDitta", nullptr,
    "txtIvaDitta", "txtCodFiscDitta", nullptr, "txtLibero01", nullptr, "txtLibero02",
};
constexpr const char* Customer[] = {
    "txtCliente", nullptr, "txtViaCliente", nullptr, "txtCapCliente", "txtCittaCliente", "txtProvCliente", nullptr,
    "txtIvaCliente", "txtCodFiscCliente", nullptr, "txtRiferimenti",
};
constexpr const char* Document[] = {
    "txtNumFatt", "txtData", nullptr, "txtPagamento", nullptr, "txtBanca", nullptr, "txtIban",
};
constexpr const char* Totals[] = {
    "txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura",
};
constexpr const char* Note[] = {"txtNote", "chkSaldata"};
constexpr DocumentSection Sections[] = {
    {"panDitta", Issuer, 0, 0},
    {"panCliente", Customer, 0, 1},
    {"panNumFattura", Document, 0, 2},
    {"panTotali", Totals, 2, 0, 3},
    {"panNote", Note, 3, 0, 3},
};

constexpr const char* kCheckVat = "Controlla il numero di partita IVA.";
constexpr const char* kCheckCode = "Controlla il codice fiscale.";
constexpr EditorButton Buttons[] = {
    {"btnCancDitta", "txtDitta", "cancella", nullptr, "Cancella i dati della Ditta emittente.", ButtonKind::Picture},
    {"btnLogo", "txtDitta", "logo", nullptr, "Carica il logo della Ditta emittente.", ButtonKind::Picture},
    {"btnIvaDitta", "txtIvaDitta", "controlla", nullptr, kCheckVat, ButtonKind::Picture},
    {"btnCodFiscDitta", "txtCodFiscDitta", "controlla", nullptr, kCheckCode, ButtonKind::Picture},
    {"impCliente", "txtCliente", "clienti", nullptr,
     "Importa i dati del cliente e del veicolo dall'archivio anagrafico.", ButtonKind::Picture},
    {"btnIvaCliente", "txtIvaCliente", "controlla", nullptr, kCheckVat, ButtonKind::Picture},
    {"btnCodFiscCliente", "txtCodFiscCliente", "controlla", nullptr, kCheckCode, ButtonKind::Picture},
    {"cmdDatiComputer", "txtRiferimenti", "", "Dati veicolo",
     "Apri la finestra per l'inserimento dei dati del veicolo."},
    {"impOggi", "txtData", "calendario", nullptr, "Inserisci la data corrente.", ButtonKind::Picture},
    {"cmdCalcola", "txtTotFattura", "", "Calcola", "Effettua il calcolo dei totali."},
};
constexpr Stamp Stamps[] = {{"impOggi", "txtData", StampKind::Today}};

constexpr const char* TabOrder[] = {
    "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta", "txtCodFiscDitta",
    "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente",
    "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti", "cmdDatiComputer", "txtNumFatt",
    "txtData", "txtPagamento", "txtBanca", "txtIban", "txtPercIva", "cmdCalcola", "txtNote", "chkSaldata",
};


// The toolbar's pictures, group after group as Toolbar shows them.
constexpr PictureCommand Commands[] = {
    {"cmdNuovo", "nuovo", "Nuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
    {"cmdSalva", "salva", "Salva", "Salva o aggiorna il preventivo corrente."},
    {"cmdTrova", "trova", "Trova", "Trova un preventivo in archivio."},
    {"cmdSospese", "euro", "In sospeso", "Visualizza il riepilogo dei preventivi in sospeso."},
    {"cmdAnteprima", "anteprima", "Anteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
    {"cmdStampa", "stampa", "Stampa", "Stampa il preventivo corrente."},
    {"cmdPDF", "pdf", "PDF", "Esporta il preventivo corrente in formato PDF."},
    {"cmdNumerazione", "versione", "Numerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
    {"cmdEsporta", "esporta", "Esporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "esci", "Esci", "Esci da questa schermata di lavoro."},
};
constexpr std::span<const PictureCommand> Pictures(Commands);
static_assert(Pictures.size() == 11);
constexpr ToolGroup Toolbar[] = {
    {"shpNuovo", Pictures.subspan(0, 4)}, {"shpStampa", Pictures.subspan(4, 3)}, {"shpRecord"},
    {"shpNumerazione", Pictures.subspan(7, 2)}, {"shpEsci", Pictures.subspan(9, 2)},
};
// Around lblPosizione, in the order first, previous, next, last.
constexpr PictureCommand Arrows[4] = {{"cmdPrimo", "primo", nullptr, "Visualizza il primo preventivo in archivio."},
    {"cmdIndietro", "indietro", nullptr, "Visualizza il preventivo precedente in archivio."},
    {"cmdAvanti", "avanti", nullptr, "Visualizza il preventivo successivo in archivio."},
    {"cmdUltimo", "ultimo", nullptr, "Visualizza l'ultimo preventivo in archivio."}};

constexpr HiddenLabel Hidden[] = {
    {"lblInizio", "1"},
    {"memVeicolo", "", true},
    {"memMarca", "", true},
    {"memColore", "", true},
    {"memImmatricolazione", "", true},
    {"memAlimentazione", "", true},
    {"memTarga", "", true},
};

// The issuer and the terms carry over from one quote to the next.
constexpr const char* Kept[] = {
    "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta", "txtCodFiscDitta",
    "txtLibero01", "txtLibero02", "txtPagamento", "txtBanca", "txtIban", "txtPercIva",
};

// In the order the save tests them.
constexpr RequiredField Required[] = {
    {"txtCliente", kMsgCustomerRequired},
    {"txtNumFatt", "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo."},
};

constexpr int kLines = 30;
static_assert(DocumentNamesFields(Fields, Required, Columns, kLines, TSchedaDocumentoFields));

// Grouped by what they configure: the window and its archive, the
// numbering, the header, the commands, the lines, the priced document.
const DocumentConfig Config{
    .form = "frmPreventiviBrevi", .title = "Emissione Preventivi", .layout = TSchedaDocumento,
    .fileLabel = nullptr, .callerTag = "preventivi_pb",
    .numbering = "Numerazione Preventivi Brevi", .startLabel = "lblInizio",
    .numberField = "txtNumFatt", .dateField = "txtData", .ready = "Pronto per archiviare una nuova scheda...",
    .fields = Fields, .sections = Sections, .buttons = Buttons, .stamps = Stamps,
    .tabOrder = TabOrder, .required = Required, .toolbar = Toolbar, .arrows = Arrows,
    .lines = {.panel = "panArticoli", .count = kLines, .columns = Columns,
              .button = {"impMag", "magazzino", nullptr, "Importa i dati dell'articolo dal magazzino."},
              .perPage = 5, .nextHint = "Visualizza i prossimi cinque articoli.",
              .backHint = "Visualizza i cinque articoli precedenti.", .row = 1},
    .hidden = Hidden, .helpTitle = "Emissione di preventivi.", .helpTopic = "preventivi",
    .archive = kQuoteArchive, .aside = Aside, .kept = Kept, .firstFocus = "txtCliente",
    .calculate = "cmdCalcola", .issuerBlock = true,
};

// A code of digits only is a VAT number, and goes to its check.
void OpenCodeCheck(QWidget* owner, const QString& code)
{
    if (!code.isEmpty() && IsAllDigits(code))
        OpenVatNumberCheck(owner, code);
    else
        OpenFiscalCodeCheck(owner, code);
}

struct OwnCommand {
    const char* name;
    void (TfrmPreventiviBrevi::*slot)();
};
constexpr OwnCommand OwnCommands[] = {
    {"btnFocus", &TfrmPreventiviBrevi::btnFocusClick},
    {"btnCancDitta", &TfrmPreventiviBrevi::btnCancDittaClick},
    {"btnCodFiscDitta", &TfrmPreventiviBrevi::btnCodFiscDittaClick},
    {"btnCodFiscCliente", &TfrmPreventiviBrevi::btnCodFiscClienteClick},
    {"btnIvaDitta", &TfrmPreventiviBrevi::btnIvaDittaClick},
    {"btnIvaCliente", &TfrmPreventiviBrevi::btnIvaClienteClick},
    {"btnLogo", &TfrmPreventiviBrevi::btnLogoClick},
    {"impCliente", &TfrmPreventiviBrevi::impClienteClick},
    {"cmdTrova", &TfrmPreventiviBrevi::cmdTrovaClick},
    {"cmdSospese", &TfrmPreventiviBrevi::cmdSospeseClick},
    {"cmdStampa", &TfrmPreventiviBrevi::cmdStampaClick},
    {"cmdAnteprima", &TfrmPreventiviBrevi::cmdAnteprimaClick},
    {"cmdPDF", &TfrmPreventiviBrevi::cmdPDFClick},
    {"cmdEsporta", &TfrmPreventiviBrevi::cmdEsportaClick},
    {"cmdNumerazione", &TfrmPreventiviBrevi::cmdNumerazioneClick},
    {"cmdDatiComputer", &TfrmPreventiviBrevi::cmdDatiComputerClick},
};

}  // namespace

TfrmPreventiviBrevi::TfrmPreventiviBrevi(QWidget* parent)
    : DocumentEditor(Config, parent),
      m_numFatt(field<QLineEdit>("txtNumFatt")),
      m_codFiscDitta(field<QLineEdit>("txtCodFiscDitta")),
      m_codFiscCliente(field<QLineEdit>("txtCodFiscCliente")),
      m_ivaDitta(field<QLineEdit>("txtIvaDitta")),
      m_ivaCliente(field<QLineEdit>("txtIvaCliente"))
{
    for (std::size_t i = 0; i < m_issuer.size(); ++i)
        m_issuer[i] = field(IssuerEntries[i].control);
    for (int n = 1; n <= kLines; ++n) {
        const LineControls& l = line(n);
        LineRow& row = m_rows[std::size_t(n - 1)];
        row = {qobject_cast<QLineEdit*>(l.cells.front()), l.button};
        // Quantity and discount centred, price and amount to the right.
        static constexpr Qt::Alignment Align[] = {Qt::AlignCenter, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight,
                                                  Qt::AlignCenter};
        for (std::size_t c = 0; c < std::size(Align); ++c)
            qobject_cast<QLineEdit*>(l.cells.at(c))->setAlignment(Align[c]);
        qobject_cast<QLabel*>(l.cells.at(5))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(row.mag, &QAbstractButton::clicked, this, [this, n] { impMagClick(n); });
    }
    for (const OwnCommand& c : OwnCommands)
        connect(button(c.name), &QAbstractButton::clicked, this, c.slot);
}

void TfrmPreventiviBrevi::btnFocusClick()
{
    m_numFatt->setText(Trim(m_numFatt->text()));
}

void TfrmPreventiviBrevi::btnCancDittaClick()
{
    for (QWidget* w : m_issuer)
        SetWidgetText(w, QString());
    m_issuer.front()->setFocus(Qt::OtherFocusReason);
}

void TfrmPreventiviBrevi::btnCodFiscDittaClick()
{
    OpenCodeCheck(this, Trim(m_codFiscDitta->text()));
}

void TfrmPreventiviBrevi::btnCodFiscClienteClick()
{
    OpenCodeCheck(this, Trim(m_codFiscCliente->text()));
}

void TfrmPreventiviBrevi::btnIvaDittaClick()
{
    OpenVatNumberCheck(this, Trim(m_ivaDitta->text()));
}

void TfrmPreventiviBrevi::btnIvaClienteClick()
{
    OpenVatNumberCheck(this, Trim(m_ivaCliente->text()));
}

void TfrmPreventiviBrevi::btnLogoClick()
{
    OpenLogo(this);
}

void TfrmPreventiviBrevi::impClienteClick()
{
    OpenTrovaClienti(this, QLatin1String(config().callerTag));
}

void TfrmPreventiviBrevi::cmdTrovaClick() {}
void TfrmPreventiviBrevi::cmdSospeseClick() {}
void TfrmPreventiviBrevi::cmdStampaClick() {}
void TfrmPreventiviBrevi::cmdAnteprimaClick() {}
void TfrmPreventiviBrevi::cmdPDFClick() {}
void TfrmPreventiviBrevi::cmdEsportaClick() {}
void TfrmPreventiviBrevi::cmdNumerazioneClick() {}
void TfrmPreventiviBrevi::cmdDatiComputerClick() {}
void TfrmPreventiviBrevi::impMagClick(int) {}

}  // namespace motrivo
