/*
 * Builds the job-card editor on the shared document editor from constant tables gathered into one
 * DocumentConfig. The constructor collects the controls of the twenty item lines, sets their
 * alignment, moves the item panel into a hidden scroller and connects the buttons and commands.
 * Most commands first hide the item panel through showHeader and then open a dialog, passing the
 * editor and, where asked, its caller tag. Saving only makes sure the total is not blank before it
 * goes on.
 */
#include "lavoro.h"

#include "explavoro.h"
#include "core/schedalavoro.h"
#include "stampalavoro.h"
#include "trovalavoro.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "designs/numerazionedoc.h"
#include "core/text.h"
#include "registries/trovaclienti.h"
#include "shell/shareddialogs.h"
#include "warehouse/importamagazzinodoc.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace motrivo {
namespace {

using namespace FieldTables;

// Quantities and discount percentages keep two decimals, with the default blank handling rather
// than TotalLeave's zero.
QString QuantityLeave(const QString& text)
{
    return NormalizeAmountText(text, 2);
}

// Unit prices keep four decimals.
QString PriceLeave(const QString& text)
{
    return NormalizeAmountText(text, 4);
}

// The total is never left blank.
QString TotalLeave(const QString& text)
{
    return NormalizeAmountText(text, 4, BlankAmount::Zero);
}

// Every edit stops the user at its field's width, while the text a picker,
// an import or the normalisation of an amount writes stays whole on screen:
// the save cuts it. The plate and the fiscal code, rewritten after every
// keystroke, keep the plain limit: the picker's texts fit them.
constexpr EditorField Edit(const char* control, const char* caption)
{
    return {.control = control, .caption = caption, .limit = TypingOnly};
}
constexpr EditorField List(const char* control, const char* caption, const char* items)
{
    // The list items come as one text, separated by '|'.
    return {.control = control, .caption = caption, .kind = Combo, .typing = ClearListOnFocus, .items = items};
}

// The header fields in the order Enter moves through them, from the last
// back to the first; the check boxes are not on that road.
constexpr EditorField Fields[] = {
    Edit("txtVeicolo", "Tipo veicolo:"),
    Edit("txtMarca", "Marca e modello:"),
    Edit("txtColore", "Telaio:"),
    Edit("txtImmatricolazione", "Data immatricolazione:"),
    Edit("txtAlimentazione", "Alimentazione:"),
    {.control = "txtTarga", .caption = "Targa:", .typing = UpperOnKey},
    List("txtCarburante", "Livello carburante:", "Riserva|1/4|Metà|3/4|Pieno"),
    Edit("txtKm", "Km percorsi:"),
    Edit("txtTagliando", "Scadenza tagliando:"),
    Edit("txtOlio", "Livelli olio:"),
    Edit("txtNumScheda", "Scheda di Lavoro n."),
    Edit("txtData", "Data emissione:"),
    Edit("txtPagamento", "Modalità di pagamento:"),
    Edit("txtCliente", "Cognome e nome cliente:"),
    {.control = "txtCodFisc", .caption = "Codice fiscale:", .typing = UpperOnKey},
    Edit("txtRecapito", "Telefono preferenziale:"),
    Edit("txtIndirizzoRes", "Indirizzo e città di residenza:"),
    Edit("txtDataAccetta", "Data accettazione veicolo:"),
    Edit("txtOraAccetta", "Ora:"),
    List("txtLuogo", "Luogo intervento:", "Sede officina|Su strada"),
    Edit("txtMeccanico", "Meccanico esecutore:"),
    Edit("txtAnomalie", "Anomalie segnalate dal cliente:"),
    Edit("txtControlli", "Controlli effettuati:"),
    Edit("txtLavori", "Lavori eseguiti:"),
    Edit("txtRicambi", "Ricambi e materiali utilizzati:"),
    Edit("txtRaccomandazioni", "Raccomandazioni per il cliente:"),
    List("txtStato", "Stato dei lavori:", "Non pronto|Non riparabile|Riparato|Revisionato"),
    Edit("txtAnnotazioni", "Annotazioni:"),
    Edit("txtFattura", "Numero e data ricevuta o fattura:"),
    {.control = "txtTotFattura", .caption = "Importo totale:", .rule = Amount, .limit = TypingOnly,
     .blank = "0,00", .onLeave = TotalLeave},
    Edit("txtDataRiconsegna", "Data riconsegna veicolo:"),
    Edit("txtOraRiconsegna", "Ora:"),
    {.control = "chkGaranzia", .caption = "Garanzia", .kind = Check,
     .hint = "Indica che il veicolo è in garanzia."},
    {.control = "chkRiconsegnato", .caption = "Riconsegnato", .kind = Check,
     .hint = "Indica che il veicolo è stato riconsegnato al cliente."},
};

// The columns of an item line; the exempt box ends the line's Enter road.
constexpr EditorField Columns[] = {
    {.control = "txtQuant", .caption = "Quant.", .rule = Amount, .limit = TypingOnly, .onLeave = QuantityLeave,
     .framed = false},
    {.control = "txtCodice", .caption = "Codice articolo:", .limit = TypingOnly, .framed = false},
    {.control = "txtDescrizione", .caption = "Descrizione:", .rule = Description, .limit = TypingOnly,
     .framed = false},
    {.control = "txtPrezzo", .caption = "Prezzo unitario:", .rule = Amount, .limit = TypingOnly,
     .onLeave = PriceLeave, .framed = false},
    {.control = "txtPercSconto", .caption = "% Sc.", .rule = Amount, .limit = TypingOnly,
     .onLeave = QuantityLeave, .framed = false},
    {.control = "chkEs", .caption = "Es.", .kind = Check, .hint = "Contrassegna come articolo esente da IVA."},
};

// A nullptr splits a section's controls into groups: here three groups of three, four and four
// controls.
constexpr const char* Vehicle[] = {
    "txtVeicolo", "txtMarca", "txtColore", nullptr,
    "txtImmatricolazione", "txtAlimentazione", "txtTarga", "chkGaranzia", nullptr,
    "txtCarburante", "txtKm", "txtTagliando", "txtOlio",
};
// The card number, the date and the payment each stand in a group of their own.
constexpr const char* Document[] = {"txtNumScheda", nullptr, "txtData", nullptr, "txtPagamento"};
constexpr const char* Customer[] = {"txtCliente", "txtCodFisc", nullptr, "txtRecapito", "txtIndirizzoRes"};
constexpr const char* Work[] = {
    "txtDataAccetta", "txtOraAccetta", "txtLuogo", "txtMeccanico", nullptr,
    "txtAnomalie", "txtControlli", nullptr,
    "txtLavori", "txtRicambi", nullptr,
    "txtRaccomandazioni", "txtStato", nullptr,
    "txtAnnotazioni",
};
constexpr const char* HandBack[] = {
    "txtFattura", "txtTotFattura", "txtDataRiconsegna", "txtOraRiconsegna", "chkRiconsegnato",
};
// The first two numbers put the vehicle and document sections side by side at 0,0 and 0,1, and the
// other three below them at 1, 2 and 3 in column 0. Only these last three carry a third number, 2.
constexpr DocumentSection Sections[] = {
    {"shpSezione01", Vehicle, 0, 0},
    {"panNumFattura", Document, 0, 1},
    {"shpSezione02", Customer, 1, 0, 2},
    {"shpSezione03", Work, 2, 0, 2},
    {"bkgRiconsegnati", HandBack, 3, 0, 2},
};

constexpr const char* kToday = "Inserisci la data corrente.";
constexpr const char* kNow = "Indica l'ora corrente.";
// Each button names its control, the field it belongs to, a picture, an optional caption and its
// hint. btnDettagli has no picture but has a caption, and it takes the default kind instead of
// Picture.
constexpr EditorButton Buttons[] = {
    {"impData", "txtData", "calendario", nullptr, kToday, ButtonKind::Picture},
    {"btnCodFisc", "txtCodFisc", "controlla", nullptr, "Controlla il codice fiscale.", ButtonKind::Picture},
    {"impDataAccetta", "txtDataAccetta", "calendario", nullptr, kToday, ButtonKind::Picture},
    {"impOraAccetta", "txtOraAccetta", "mano", nullptr, kNow, ButtonKind::Picture},
    {"btnDettagli", "txtAnnotazioni", "", "Elenco prodotti e servizi forniti",
     "Visualizza l'elenco dettagliato dei prodotti e servizi forniti."},
    {"impDataRiconsegna", "txtDataRiconsegna", "calendario", nullptr, kToday, ButtonKind::Picture},
    {"impOraRiconsegna", "txtOraRiconsegna", "mano", nullptr, kNow, ButtonKind::Picture},
};
// The three calendar buttons write today's date into their fields; the two hand buttons write the
// current time.
constexpr Stamp Stamps[] = {
    {"impData", "txtData", StampKind::Today},
    {"impDataAccetta", "txtDataAccetta", StampKind::Today},
    {"impDataRiconsegna", "txtDataRiconsegna", StampKind::Today},
    {"impOraAccetta", "txtOraAccetta", StampKind::Now},
    {"impOraRiconsegna", "txtOraRiconsegna", StampKind::Now},
};

// Tab order differs from the Enter order of Fields: it starts at the card number and also passes
// through both check boxes and btnDettagli.
constexpr const char* TabOrder[] = {
    "txtNumScheda", "txtData", "txtPagamento", "txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione",
    "txtAlimentazione", "txtTarga", "chkGaranzia", "txtCarburante", "txtKm", "txtTagliando", "txtOlio",
    "txtCliente", "txtCodFisc", "txtRecapito", "txtIndirizzoRes", "txtDataAccetta", "txtOraAccetta", "txtLuogo",
    "txtMeccanico", "txtAnomalie", "txtControlli", "txtLavori", "txtRicambi", "txtRaccomandazioni", "txtStato",
    "txtAnnotazioni", "btnDettagli", "txtFattura", "txtTotFattura", "txtDataRiconsegna", "txtOraRiconsegna",
    "chkRiconsegnato",
};

// Each required control is paired with the message shown when it is empty. The customer message is
// the shared kMsgCustomerRequired.
constexpr RequiredField Required[] = {
    {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca e il modello del veicolo."},
    {"txtTarga", "Attenzione: per salvare la scheda è necessario indicare il numero di targa del veicolo."},
    {"txtCliente", kMsgCustomerRequired},
    {"txtNumScheda", "Attenzione: per salvare la scheda è necessario indicare il numero della Scheda di Lavoro."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data della Scheda di Lavoro."},
};

constexpr PictureCommand NewCommands[] = {
    {"cmdNuovo", "nuovo", "Nuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
    {"cmdSalva", "salva", "Salva", "Salva o aggiorna la Scheda di Lavoro corrente."},
    {"cmdTrova", "trova", "Trova", "Trova una Scheda di Lavoro in archivio."},
    {"cmdImporta", "importa", "Importa",
     "Importa i dati del cliente e del veicolo dall'archivio anagrafico dei clienti."},
};
constexpr PictureCommand PrintCommands[] = {
    {"cmdAnteprima", "anteprima", "Anteprima", "Visualizza l'anteprima di stampa della Scheda di Lavoro corrente."},
    {"cmdStampa", "stampa", "Stampa", "Stampa la Scheda di Lavoro corrente."},
    {"cmdPDF", "pdf", "PDF", "Esporta la Scheda di Lavoro corrente in formato PDF."},
};
constexpr PictureCommand AttachCommands[] = {
    {"cmdAllega", "file", "Allega", "Allega file alla Scheda di Lavoro corrente."},
};
constexpr PictureCommand ReturnCommands[] = {
    {"cmdRiconsegnati", "lavoro", "Da riconsegnare",
     "Visualizza il riepilogo dei veicoli non riconsegnati ai clienti."},
};
constexpr PictureCommand NumberingCommands[] = {
    {"cmdNumerazione", "versione", "Numerazione",
     "Imposta il numero iniziale per la numerazione delle Schede di Lavoro."},
    {"cmdEsporta", "esporta", "Esporta", "Esporta le Schede di Lavoro in archivio in un file di Microsoft Excel."},
};
constexpr PictureCommand ExitCommands[] = {
    {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "esci", "Esci", "Esci da questa schermata di lavoro."},
};
// shpRecord is a group with no command list.
constexpr ToolGroup Toolbar[] = {
    {"shpNuovo", NewCommands},
    {"shpStampa", PrintCommands},
    {"shpAllega", AttachCommands},
    {"shpRiconsegnati", ReturnCommands},
    {"shpRecord"},
    {"shpNumerazione", NumberingCommands},
    {"shpEsci", ExitCommands},
};
// The arrows have pictures and hints but no captions.
constexpr PictureCommand Arrows[4] = {
    {"cmdPrimo", "primo", nullptr, "Visualizza la prima Scheda di Lavoro in archivio."},
    {"cmdIndietro", "indietro", nullptr, "Visualizza la Scheda di Lavoro precedente in archivio."},
    {"cmdAvanti", "avanti", nullptr, "Visualizza la Scheda di Lavoro successiva in archivio."},
    {"cmdUltimo", "ultimo", nullptr, "Visualizza l'ultima Scheda di Lavoro in archivio."},
};

// Both panel buttons are text buttons with no field or picture.
constexpr EditorButton PanelButtons[] = {
    {"btnChiudi", "", "", "Chiudi", "Chiudi la schermata dei prodotti e servizi forniti."},
    {"btnStampa", "", "", "Stampa",
     "Stampa la Scheda di Lavoro con l'elenco dettagliato dei prodotti e servizi forniti."},
};

// Only lblInizio, which is the config's startLabel, is given a starting text, "1".
constexpr HiddenLabel Hidden[] = {
    {"lblFile"},
    {"lblAnno"},
    {"lblSolare"},
    {"lblInizio", "1"},
};

// kLines sizes the item panel through Config.lines.count and bounds the constructor's loop over
// the lines.
constexpr int kLines = 20;
// The build stops when DocumentNamesFields rejects these tables against TSchedaLavoroFields, so a
// control renamed in one table cannot reach run time.
static_assert(DocumentNamesFields(Fields, Required, Columns, kLines, TSchedaLavoroFields));

// callerTag "lavoro" is the text the client search, the job-card search and the numbering dialogs
// receive.
const DocumentConfig Config{
    .form = "frmLavoro",
    .title = "Archivio Schede di Lavoro",
    .layout = TSchedaLavoro,
    .fileLabel = "lblFile",
    .callerTag = "lavoro",
    .numbering = "Numerazione Schede Lavoro",
    .startLabel = "lblInizio",
    .numberField = "txtNumScheda",
    .dateField = "txtData",
    .ready = "Pronto per archiviare una nuova scheda...",
    .fields = Fields,
    .sections = Sections,
    .buttons = Buttons,
    .stamps = Stamps,
    .tabOrder = TabOrder,
    .required = Required,
    .toolbar = Toolbar,
    .arrows = Arrows,
    .lines = {.panel = "panDettagli",
              .count = kLines,
              .columns = Columns,
              .button = {"impMag", "magazzino", nullptr, "Importa i dati dell'articolo dal magazzino."},
              .panelButtons = PanelButtons,
              .title = {"titDettagli", ":/pictures/dettagli.svg", {600, 36}}},
    .hidden = Hidden,
    .helpTitle = "Emissione Schede di Lavoro.",
    .helpTopic = "menulavoro",  // the year menu shows the same text
    .lineTag = "lav_art_",
};

// Numbers, dates and times stand centred in their fields, amounts to the right.
constexpr const char* Centred[] = {
    "txtNumScheda", "txtData", "txtDataAccetta", "txtOraAccetta", "txtDataRiconsegna", "txtOraRiconsegna",
};

}  // namespace

// The members are found through field and button after the base has built the controls from
// Config, so each lookup in this list finds its control already made.
TfrmLavoro::TfrmLavoro(QWidget* parent)
    : DocumentEditor(Config, parent),
      m_total(field<QLineEdit>("txtTotFattura")),
      m_codFisc(field<QLineEdit>("txtCodFisc")),
      m_dettagli(button("btnDettagli"))
{
    // Lines are numbered from 1 for line(), but stored from index 0 in m_lines.
    for (int n = 1; n <= kLines; ++n) {
        const LineControls& l = line(n);
        // A cell of another type becomes null through qobject_cast, which the check below catches
        // before any use.
        const auto cell = [&](std::size_t column) { return qobject_cast<QLineEdit*>(l.cells.at(column)); };
        m_lines[std::size_t(n - 1)] = {cell(0), cell(1), cell(2), cell(3), cell(4),
                                       qobject_cast<QCheckBox*>(l.cells.at(5))};
        const Line& row = m_lines[std::size_t(n - 1)];
        // qFatal ends the program, so a change to Columns that alters a control's kind fails at
        // the first opening of the editor.
        if (!row.quant || !row.codice || !row.descrizione || !row.prezzo || !row.sconto || !row.es)
            qFatal("item line %d is not built as its columns say", n);
        row.quant->setAlignment(Qt::AlignCenter);
        row.sconto->setAlignment(Qt::AlignCenter);
        row.prezzo->setAlignment(Qt::AlignRight);
    }
    // Every name in Centred must be a line edit, since the result of field is used without a
    // check.
    for (const char* name : Centred)
        field<QLineEdit>(name)->setAlignment(Qt::AlignCenter);
    m_total->setAlignment(Qt::AlignRight);
    // This runs once, while the panel still sits on the body's grid where holdLinesInScroller
    // expects it.
    holdLinesInScroller();

    connect(m_dettagli, &QAbstractButton::clicked, this, &TfrmLavoro::btnDettagliClick);
    connect(button("btnChiudi"), &QAbstractButton::clicked, this, &TfrmLavoro::btnChiudiClick);
    connect(button("btnCodFisc"), &QAbstractButton::clicked, this, &TfrmLavoro::btnCodFiscClick);
    connect(button("btnFocus"), &QAbstractButton::clicked, this, &TfrmLavoro::btnFocusClick);
    connect(command("cmdImporta"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdImportaClick);
    connect(command("cmdNumerazione"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdNumerazioneClick);
    connect(command("cmdStampa"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdStampaClick);
    connect(command("cmdAnteprima"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdAnteprimaClick);
    connect(command("cmdPDF"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdPDFClick);
    connect(button("btnStampa"), &QAbstractButton::clicked, this, &TfrmLavoro::btnStampaClick);
    connect(command("cmdTrova"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdTrovaClick);
    connect(command("cmdRiconsegnati"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdRiconsegnatiClick);
    connect(command("cmdEsporta"), &QAbstractButton::clicked, this, &TfrmLavoro::cmdEsportaClick);
}

// Twenty lines under the toolbar need more height than a 768-line screen
// leaves a maximised window: the panel scrolls inside the body rather than
// growing the window past the screen, where its last lines and buttons
// could not be reached. A body tall enough holds the whole panel and shows
// no scroll bar; Tab brings the line it reaches into view.
void TfrmLavoro::holdLinesInScroller()
{
    // Needs the panel to be inside a body laid out on a QGridLayout; anything else ends the
    // program.
    QWidget* panel = linesPanel();
    QWidget* body = panel->parentWidget();
    auto* grid = qobject_cast<QGridLayout*>(body->layout());
    if (!grid)
        qFatal("the item panel of %s lies on no grid", qPrintable(objectName()));
    int row = 0, column = 0, rows = 0, columns = 0;
    // The panel's cell and span are read before it is removed, so the scroller takes exactly the
    // panel's place.
    grid->getItemPosition(grid->indexOf(panel), &row, &column, &rows, &columns);
    grid->removeWidget(panel);

    // The panel becomes the scroller's content, and the scroller, not the panel, goes back into
    // the grid.
    m_scroller = MakeScroller(body, panel);
    m_scroller->setObjectName(QStringLiteral("scrDettagli"));
    // The panel's rounded corners stand on the window, as without the scroller.
    m_scroller->viewport()->setAutoFillBackground(false);
    grid->addWidget(m_scroller, row, column, rows, columns);
    // The scroller stays hidden until btnDettagli is clicked, so the header sections show first.
    m_scroller->hide();
}

void TfrmLavoro::showHeader()
{
    // Hides the item panel; every command except btnStampa calls this before opening its dialog.
    m_scroller->hide();
}

void TfrmLavoro::btnDettagliClick()
{
    m_scroller->show();
    // Raising puts the panel above its sibling widgets in the body.
    m_scroller->raise();
    // The panel opens scrolled to the top each time, so the first line, which takes focus next, is
    // in view.
    m_scroller->verticalScrollBar()->setValue(0);
    m_lines[0].quant->setFocus(Qt::OtherFocusReason);
}

void TfrmLavoro::btnChiudiClick()
{
    m_scroller->hide();
    // Focus goes back to the button that opened the panel.
    m_dettagli->setFocus(Qt::OtherFocusReason);
}

void TfrmLavoro::btnFocusClick()
{
    m_lines[0].codice->setText(Trim(m_lines[0].codice->text()));
}

void TfrmLavoro::btnCodFiscClick()
{
    // The fiscal code is checked in its trimmed form, so spaces around it do not count.
    OpenFiscalCodeCheck(this, Trim(m_codFisc->text()));
}

void TfrmLavoro::cmdImportaClick()
{
    showHeader();
    OpenTrovaClienti(this, QLatin1String(config().callerTag));
}

void TfrmLavoro::cmdTrovaClick()
{
    showHeader();
    OpenTrovaLavoro(this, QLatin1String(config().callerTag));
}

void TfrmLavoro::cmdRiconsegnatiClick()
{
    showHeader();
    OpenDaRiconsegnare(this);
}

void TfrmLavoro::cmdEsportaClick()
{
    showHeader();
    // The export gets this editor, so it reads whatever archive this editor names when the path is
    // asked for.
    RunExport(this, LavoroExport(this));
}

void TfrmLavoro::cmdNumerazioneClick()
{
    showHeader();
    openNumbering();
}

void TfrmLavoro::cmdStampaClick()
{
    showHeader();
    // The three print commands differ only in the form they open: print, preview or PDF.
    OpenDocumentPrint<TfrmStampaLav>(this);
}

void TfrmLavoro::cmdAnteprimaClick()
{
    showHeader();
    OpenDocumentPrint<TfrmAnteprimaLav>(this);
}

void TfrmLavoro::cmdPDFClick()
{
    showHeader();
    OpenDocumentPrint<TfrmCrea_PDF_Lav>(this);
}

// The detail sheet prints over the open item panel, which stays open.
void TfrmLavoro::btnStampaClick()
{
    OpenDocumentPrint<TfrmStampaDet>(this);
}

// The import runs over the open item panel: the line stays in sight, and
// the editor does nothing after the dialog has written into it.
void TfrmLavoro::openNumbering()
{
    // Numbering is told the caller tag, so it works on the job-card numbering.
    OpenNumerazioneDoc(this, QLatin1String(config().callerTag));
}

void TfrmLavoro::impMagClick(int line)
{
    // Forwards the line number unchanged; the number is 1-based, as in line().
    openArticleImport(line);
}

void TfrmLavoro::openArticleImport(int line)
{
    const Line& row = m_lines.at(std::size_t(line - 1));
    // The dialog gets the line's own tag and the quantity text as it stands.
    OpenImportaMagazzinoDoc(this, lineTag(line), row.quant->text());
}

bool TfrmLavoro::prepareSave()
{
    // A blank total becomes "0,00", the same text the field's blank value gives, before the record
    // is written.
    if (Trim(m_total->text()).isEmpty())
        m_total->setText(QStringLiteral("0,00"));
    // Always lets the save go on; the required fields are checked elsewhere through
    // Config.required.
    return true;
}

}  // namespace motrivo
