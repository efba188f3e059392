/*
 * Builds the maintenance-schedule window. Tables of fields, frames, required checks and column
 * commands feed RecordEditor through Config, and the constructor then regroups the date and time
 * controls and adds a start panel. The window begins on that panel: startPanelShown fills in the
 * current year and decides the imminent-appointment alert from that year's archive. Apri stores
 * the chosen year's file in the hidden lblFile, which archivePath and the archive export read, and
 * then switches to the editor. Before a save, startSave tidies the combos and the cost, and
 * prepareSave composes the hidden date and time labels, refusing a month or date that does not
 * exist.
 */
#include "scadenzario.h"

#include "expscadenze.h"
#include "core/schedascadenza.h"
#include "trovaflotta.h"
#include "trovascadenzario.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "reports/recordprint.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "designs/yearmenu.h"
#include "core/yearrule.h"
#include "shell/shareddialogs.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace motrivo {
namespace {

using namespace FieldTables;

// Every month offers all 31 days here, so prepareSave's IsValidDate is what refuses a day the
// chosen month lacks.
constexpr const char* kDays =
    "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31";
// Capitalised as the list shows them; MonthNumber lower-cases the chosen text before matching
// kMonthNames, so "Settembre" gives 9.
constexpr const char* kMonths =
    "Gennaio Febbraio Marzo Aprile Maggio Giugno Luglio Agosto Settembre Ottobre Novembre Dicembre";
// Two-character items, so a chosen hour already meets the Required table's two-character rule; a
// blank hour reads "00".
constexpr const char* kHours = "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23";
// Sixty items, 00 to 59, with the same "00" blank as the hours.
constexpr const char* kMinutes =
    "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 "
    "30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59";

// Date and time are chosen from lists, never typed; a duplicate asks for
// them again. The frames top to bottom hold the Enter ring in its order.
constexpr EditorField When[] = {
    {.control = "txtGiorno", .caption = "Giorno:", .kind = Combo, .rule = ListOnly, .typing = ClearListOnFocus,
     .items = kDays, .keptByDuplicate = false},
    {.control = "txtMese", .caption = "Mese:", .kind = Combo, .rule = ListOnly, .typing = ClearListOnFocus,
     .items = kMonths, .keptByDuplicate = false},
    {.control = "txtOreApp", .caption = "Ore:", .kind = Combo, .rule = ListOnly, .typing = ClearListOnFocus,
     .items = kHours, .blank = "00", .keptByDuplicate = false},
    {.control = "txtMinutiApp", .caption = "Minuti:", .kind = Combo, .rule = ListOnly, .typing = ClearListOnFocus,
     .items = kMinutes, .blank = "00", .keptByDuplicate = false},
    {.control = "txtAvviso", .caption = "Avvisa n.", .rule = Digits, .suffix = "giorni prima della scadenza."},
};

constexpr EditorField Owner[] = {
    {"txtConducente", "Proprietario o responsabile:"},
    {.control = "txtCodFisc", .caption = "Codice fiscale:", .typing = UpperOnKey},
    {"txtRecapito", "Recapito preferenziale:"},
};
// Placed beside txtCodFisc; the constructor connects it to btnCodFiscClick, which sends that
// field's trimmed text to OpenFiscalCodeCheck.
constexpr EditorButton OwnerButtons[] = {
    {.name = "btnCodFisc", .beside = "txtCodFisc", .icon = "controlla", .hint = "Controlla il codice fiscale."},
};

constexpr EditorField Vehicle[] = {
    {"txtVeicolo", "Tipo veicolo:"},
    {"txtMarca", "Marca:"},
    {"txtModello", "Modello:"},
    NextLine,
    {"txtColore", "Colore:"},
    {"txtAlimentazione", "Alimentazione:"},
    {.control = "txtTarga", .caption = "Targa:", .typing = UpperOnKey},
};

constexpr EditorField Work[] = {
    {"txtManutenzione", "Tipo manutenzione:"},
    NextLine,
    {"txtDettagli", "Dettagli intervento:"},
    NextLine,
    {"txtOfficina", "Ricambi sostituiti:"},
    NextLine,
    {.control = "txtCosto", .caption = "Costo intervento:", .rule = Amount, .blank = "0,00", .onLeave = &NormalizeCost},
    {"txtContatto", "Meccanico esecutore:"},
    {.control = "chkDaConfermare", .caption = "Appuntamento da confermare", .kind = Check,
     .hint = "Spunta questa casella per annotare che l'appuntamento \u00E8 in attesa di conferma."},
    NextLine,
    {"txtNote", "Note:"},
    {.control = "chkEffettuata", .caption = "Manutenzione effettuata", .kind = Check,
     .hint = "Spunta questa casella per annotare che la manutenzione \u00E8 stata effettuata."},
};

// The button table is given only for the owner frame; the other frames carry fields alone.
constexpr EditorFrame Frames[] = {
    {"calendario", When},
    {"clienti", Owner, OwnerButtons},
    {"automezzi", Vehicle},
    {"lavoro", Work},
};

// The day, hour and minutes are also refused with a single character, which
// only a record written elsewhere can hold: the lists offer two digits.
constexpr RequiredField Required[] = {
    {"txtGiorno", "Attenzione: per salvare la scheda \u00E8 necessario indicare il giorno della scadenza."},
    {"txtGiorno",
     "Attenzione: per salvare la scheda \u00E8 necessario indicare il giorno della scadenza usando due cifre.", 2},
    {"txtMese", "Attenzione: per salvare la scheda \u00E8 necessario indicare il mese della scadenza."},
    {"txtOreApp", "Attenzione: per salvare la scheda \u00E8 necessario indicare l'ora dell'appuntamento."},
    {"txtMinutiApp",
     "Attenzione: per salvare la scheda \u00E8 necessario indicare i minuti dell'ora dell'appuntamento."},
    {"txtOreApp",
     "Attenzione: per salvare la scheda \u00E8 necessario indicare l'ora dell'appuntamento usando due cifre.", 2},
    {"txtMinutiApp",
     "Attenzione: per salvare la scheda \u00E8 necessario indicare i minuti dell'ora dell'appuntamento usando due cifre.", 2},
    {"txtAvviso", "Attenzione: per salvare la scheda \u00E8 necessario indicare i giorni di preavviso."},
    {"txtVeicolo", "Attenzione: per salvare la scheda \u00E8 necessario indicare il tipo di veicolo."},
    {"txtMarca", "Attenzione: per salvare la scheda \u00E8 necessario indicare la marca del veicolo."},
    {"txtModello", "Attenzione: per salvare la scheda \u00E8 necessario indicare il modello del veicolo."},
    {"txtTarga", "Attenzione: per salvare la scheda \u00E8 necessario indicare il numero di targa del veicolo."},
    {"txtManutenzione",
     "Attenzione: per salvare la scheda \u00E8 necessario indicare il tipo di manutenzione da effettuare."},
};

// The constructor connects cmdImporta, cmdDaConfermare, cmdDaEffettuare and cmdEffettuate by these
// names, so renaming one here means renaming it there too.
constexpr ColumnCommand Column[] = {
    EditorCommands::Nuovo,
    EditorCommands::Duplica,
    {ColumnStep::Own, {"cmdImporta", "importa", "Importa dati", "Importa i dati dal parco automezzi."}},
    EditorCommands::Salva,
    EditorCommands::Trova,
    EditorCommands::Stampa,
    EditorCommands::Esporta,
    {ColumnStep::Own,
     {"cmdDaConfermare", "ricontatta", "Da confermare",
      "Visualizza l'elenco degli appuntamenti in attesa di conferma."}},
    {ColumnStep::Own,
     {"cmdDaEffettuare", "calendario", "Da effettuare",
      "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."}},
    {ColumnStep::Own,
     {"cmdEffettuate", "controlla", "Effettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate."}},
    EditorCommands::Guida,
    EditorCommands::Esci,
};

// The archive is left empty because archivePath() is overridden to read lblFile, which only Apri
// fills. The callerTag "scadenzario" is what cmdImportaClick hands to the vehicle picker.
constexpr EditorConfig Config{
    .form = "frmScadenzario", .title = "Scadenzario Manutenzioni", .archive = "", .layout = &TSchedaScadenza,
    .callerTag = "scadenzario", .decoration = "scadenzario", .frames = Frames, .required = Required,
    .commands = {}, .helpTitle = "Applicazione Scadenzario Manutenzioni.", .helpTopic = "scadenzario",
    .attachments = false, .column = Column, .appended = "La scheda corrente \u00E8 stata salvata in archivio.",
};
// Checked at compile time: a control name in Frames or Required that ControlsNameFields does not
// accept against TSchedaScadenzaFields stops the build.
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaScadenzaFields));

// Lower-case and in calendar order, so index i is month i + 1.
const char* const kMonthNames[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                   "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// Shown by prepareSave when the month text names no month at all.
const QString kDateMessage = QStringLiteral(
    "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda \u00E8 necessario "
    "indicare una data valida.");

// The layout cell (caption over control) that holds the control, and the
// line it stands in.
std::pair<QBoxLayout*, int> CellOf(QLayout* root, const QWidget* control)
{
    // Each child layout of root is a candidate cell; widgets and spacers directly in root have no
    // layout and are skipped.
    for (int i = 0; i < root->count(); ++i) {
        QLayout* child = root->itemAt(i)->layout();
        if (!child)
            continue;
        // The control sits directly in this child, so the child is the cell, at index i of root.
        // The first member is null when root is not a QBoxLayout, since qobject_cast fails there.
        if (child->indexOf(control) >= 0)
            return {qobject_cast<QBoxLayout*>(root), i};
        // One level deeper, as when a cell nests caption and control in a layout of its own; the
        // cell returned is still the child.
        bool inside = false;
        for (int j = 0; j < child->count() && !inside; ++j)
            inside = child->itemAt(j)->layout() && child->itemAt(j)->layout()->indexOf(control) >= 0;
        if (inside)
            return {qobject_cast<QBoxLayout*>(root), i};
        // Otherwise the search goes down into the child, so a line nested inside another layout is
        // found too; the first hit wins.
        if (auto found = CellOf(child, control); found.first)
            return found;
    }
    // The control is nowhere below root.
    return {nullptr, -1};
}

}  // namespace

// Used as txtCosto's onLeave in the Work table and again by startSave, so a typed cost and a
// loaded one end in the same form.
QString NormalizeCost(const QString& text)
{
    return NormalizeAmountText(text, 4, BlankAmount::Zero);
}

// " Dicembre" trims and lower-cases to "dicembre", found at index 11, giving 12; "Dic" matches
// nothing and gives 0, which prepareSave reports with kDateMessage.
int MonthNumber(const QString& name)
{
    const QString month = Trim(name).toLower();
    for (int i = 0; i < 12; ++i)
        if (month == QLatin1String(kMonthNames[i]))
            return i + 1;
    return 0;
}

const RecordPrintConfig& ScadenzaPrint()
{
    // A function-local static, built on the first call and returned after that, so the pointer
    // recordPrint hands out stays valid. The date row joins day, month name and lblAnno's year
    // with spaces; the time row joins hours and minutes with a colon.
    static const RecordPrintConfig config{
        QStringLiteral("SCHEDA SCADENZA MANUTENZIONE"),
        {
            {QStringLiteral("Data scadenza:"), {Ctl("txtGiorno"), Lit(" "), Ctl("txtMese"), Lit(" "), Ctl("lblAnno")}},
            {QStringLiteral("Ora appuntamento:"), {Ctl("txtOreApp"), Lit(":"), Ctl("txtMinutiApp")}},
            {QStringLiteral("Giorni preavviso:"), {Ctl("txtAvviso")}},
            {QStringLiteral("Proprietario o responsabile:"), {Ctl("txtConducente")}},
            {QStringLiteral("Codice fiscale:"), {Ctl("txtCodFisc")}},
            {QStringLiteral("Recapito preferenziale:"), {Ctl("txtRecapito")}},
            {QStringLiteral("Tipo veicolo:"), {Ctl("txtVeicolo")}},
            {QStringLiteral("Marca:"), {Ctl("txtMarca")}},
            {QStringLiteral("Modello:"), {Ctl("txtModello")}},
            {QStringLiteral("Colore:"), {Ctl("txtColore")}},
            {QStringLiteral("Alimentazione:"), {Ctl("txtAlimentazione")}},
            {QStringLiteral("Targa:"), {Ctl("txtTarga")}},
            {QStringLiteral("Tipo manutenzione:"), {Ctl("txtManutenzione")}},
            {QStringLiteral("Dettagli intervento:"), {Ctl("txtDettagli")}},
            {QStringLiteral("Ricambi sostituiti:"), {Ctl("txtOfficina")}},
            {QStringLiteral("Costo intervento:"), {Ctl("txtCosto")}},
            {QStringLiteral("Meccanico esecutore:"), {Ctl("txtContatto")}},
            {QStringLiteral("Note:"), {Ctl("txtNote")}},
            {QStringLiteral("Appuntamento da confermare:"), {FlagOf("chkDaConfermare")}},
            {QStringLiteral("Manutenzione effettuata:"), {FlagOf("chkEffettuata")}},
            {QStringLiteral(" "), {Lit(" ")}},
            {QStringLiteral(" "), {Lit(" ")}},
            {QStringLiteral(" "), {Lit(" ")}},
            {QStringLiteral(" "), {Lit(" ")}},
        },
        QString(),
        RecordOutput::Print,
    };
    return config;
}

// The members are looked up by name once the RecordEditor base has been built from Config.
// groupDateAndTime relies on them being set, since it moves their cells.
TfrmScadenzario::TfrmScadenzario(QWidget* parent)
    : RecordEditor(Config, parent),
      m_txtGiorno(field<QComboBox>("txtGiorno")),
      m_txtMese(field<QComboBox>("txtMese")),
      m_txtOreApp(field<QComboBox>("txtOreApp")),
      m_txtMinutiApp(field<QComboBox>("txtMinutiApp")),
      m_txtCosto(field<QLineEdit>("txtCosto")),
      m_txtCodFisc(field<QLineEdit>("txtCodFisc"))
{
    // Wide enough for their longest item and the list's arrow. The month
    // box takes its own width, which already holds the longest month: any
    // more and the date and time no longer fit their row of the fixed panel,
    // and the year is pushed over the month's arrow.
    for (QComboBox* combo : {m_txtGiorno, m_txtOreApp, m_txtMinutiApp})
        combo->setMinimumWidth(64);
    field<QLineEdit>("txtAvviso")->setAlignment(Qt::AlignHCenter);
    m_txtCosto->setAlignment(Qt::AlignRight);
    // Creates m_lblAnno, m_lblData and m_lblOra, so it must run before anything reads them.
    groupDateAndTime();
    // Never shown: it only carries the archive path set by btnApriClick and read by archivePath.
    m_lblFile = Named<QLabel>(this, QStringLiteral("lblFile"));
    m_lblFile->hide();
    setStartPanel(buildStartPanel());

    // The Own column buttons and btnCodFisc are wired here by the names their tables give them.
    connect(button("cmdImporta"), &QAbstractButton::clicked, this, &TfrmScadenzario::cmdImportaClick);
    connect(button("btnCodFisc"), &QAbstractButton::clicked, this, &TfrmScadenzario::btnCodFiscClick);
    connect(button("cmdDaConfermare"), &QAbstractButton::clicked, this, &TfrmScadenzario::cmdDaConfermareClick);
    connect(button("cmdDaEffettuare"), &QAbstractButton::clicked, this, &TfrmScadenzario::cmdDaEffettuareClick);
    connect(button("cmdEffettuate"), &QAbstractButton::clicked, this, &TfrmScadenzario::cmdEffettuateClick);
}

// The search answers "Scadenzario" with a capital S, not the tag the
// editor gives the vehicle picker.
void TfrmScadenzario::search()
{
    OpenTrovaScadenzario(this, QStringLiteral("Scadenzario"));
}

void TfrmScadenzario::cmdDaConfermareClick()
{
    OpenListWindow<TfrmDaConfermare>(this);
}

void TfrmScadenzario::cmdDaEffettuareClick()
{
    OpenListWindow<TfrmConfermati>(this);
}

void TfrmScadenzario::cmdEffettuateClick()
{
    OpenListWindow<TfrmNonConfermati>(this);
}

// The day and month stand in grpData beside the archive's year, the time in
// grpOra; the hidden composed date and time belong to them.
void TfrmScadenzario::groupDateAndTime()
{
    // The panel holding the When frame; both groups are created inside it and take the place of
    // the cells they receive.
    QWidget* shape = m_txtGiorno->parentWidget();
    // Builds one titled group. The insertion point comes from the first control before any cell
    // moves; each control's cell is then taken out of its line and added to the group's row, and
    // the box goes where the first cell was.
    const auto group = [&](const char* name, const char* title, std::initializer_list<QWidget*> controls) {
        auto* box = new QGroupBox(QString::fromUtf8(title), shape);
        box->setObjectName(QLatin1String(name));
        auto* inside = new QHBoxLayout(box);
        auto [line, at] = CellOf(shape->layout(), *controls.begin());
        for (QWidget* control : controls) {
            // Looked up afresh for each control, because taking out the previous cell shifts the
            // indexes of any later cells in the same line.
            auto [from, index] = CellOf(shape->layout(), control);
            // takeAt removes the cell from its line, and setParent(nullptr) detaches the layout so
            // addLayout can adopt it into the group.
            QLayout* cell = from->takeAt(index)->layout();
            cell->setParent(nullptr);
            inside->addLayout(cell);
            // The control's focus frame, found by the name FocusFrameName derives from the
            // control's, moves into the box along with the control's cell.
            Control(shape, FocusFrameName(control->objectName()))->setParent(box);
        }
        // The index the first cell had, so the box stands where the day (or the hours) stood.
        line->insertWidget(at, box);
        return std::pair{box, inside};
    };
    auto [grpData, date] = group("grpData", " Data scadenza: ", {m_txtGiorno, m_txtMese});
    // Reads ANNO until btnApriClick writes the opened year; prepareSave takes the date's year from
    // it.
    m_lblAnno = Named<QLabel>(grpData, QStringLiteral("lblAnno"), QStringLiteral("ANNO"));
    m_lblAnno->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    date->addWidget(m_lblAnno, 0, Qt::AlignBottom);
    // Receives the composed day/month/year text from prepareSave and stays hidden.
    m_lblData = Named<QLabel>(grpData, QStringLiteral("lblData"));
    m_lblData->hide();

    auto [grpOra, time] = group("grpOra", " Ora appuntamento: ", {m_txtOreApp, m_txtMinutiApp});
    // Index 1 puts the colon between the hours cell and the minutes cell.
    time->insertWidget(1, Named<QLabel>(grpOra, QStringLiteral("lblDuePunti"), QStringLiteral(":")), 0,
                       Qt::AlignBottom);
    // Receives hours and minutes from prepareSave, e.g. "08" and "30" give "08:30".
    m_lblOra = Named<QLabel>(grpOra, QStringLiteral("lblOra"));
    m_lblOra->hide();

    // Moved into their groups, the fields keep the Tab order of the table.
    QWidget* const order[] = {m_txtGiorno, m_txtMese, m_txtOreApp, m_txtMinutiApp, field("txtAvviso")};
    // Each call links a widget to the next, so five widgets need four calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget* TfrmScadenzario::buildStartPanel()
{
    // Every start-panel widget is a child of panAvvio, which the constructor hands to
    // setStartPanel.
    auto* panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* column = new QVBoxLayout(panAvvio);
    column->setContentsMargins(40, 30, 40, 20);
    // Each row ends in a stretch, so its widgets sit on the left and the spare width stays empty.
    const auto row = [column](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch();
        column->addLayout(line);
        return line;
    };

    column->addWidget(Named<QLabel>(panAvvio, QStringLiteral("lblInfo05"),
                                    QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze.")));
    m_txtAnno = MakeYearField(panAvvio, QStringLiteral("txtAnno"));
    m_txtAnno->setFixedWidth(80);
    m_txtAnno->setAlignment(Qt::AlignHCenter);
    m_btnApri = CommandButton(panAvvio, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    m_btnApri->setFixedWidth(100);
    PressOnEnter(m_btnApri);
    SetEnterNext(m_txtAnno, m_btnApri);
    row({m_txtAnno, m_btnApri,
         Named<QLabel>(panAvvio, QStringLiteral("lblAnnoInfo"), QStringLiteral("Indicare l'anno solare e premere Apri."))});
    column->addSpacing(30);

    column->addWidget(Named<QLabel>(panAvvio, QStringLiteral("lblInfo06"),
                                    QStringLiteral("Visualizza le scadenze imminenti.")));
    // The two banners share one place: the alert shows one of them.
    m_imgPresenti = MakeImage(panAvvio, QStringLiteral("imgPresenti"),
                              QStringLiteral(":/pictures/scadenze_presenti.svg"), QSize(634, 95));
    m_imgAssenti = MakeImage(panAvvio, QStringLiteral("imgAssenti"),
                             QStringLiteral(":/pictures/scadenze_assenti.svg"), QSize(634, 95));
    // Column 1 takes the spare width, keeping the 634-pixel banner cell on the left.
    auto* banner = new QGridLayout;
    banner->addWidget(m_imgPresenti, 0, 0);
    banner->addWidget(m_imgAssenti, 0, 0);
    banner->setColumnStretch(1, 1);
    column->addLayout(banner);
    m_btnOK = CommandButton(panAvvio, QStringLiteral("btnOK"), QStringLiteral("OK"));
    m_btnOK->setFixedWidth(100);
    row({m_btnOK, Named<QLabel>(panAvvio, QStringLiteral("lblOK"),
                                QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."))});
    column->addSpacing(30);

    m_calAppuntamenti = new QCalendarWidget(panAvvio);
    m_calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    m_calAppuntamenti->setSelectedDate(Today());
    m_calAppuntamenti->setFixedSize(420, 260);
    QToolButton* btnGiorno = MakePicture(panAvvio, QStringLiteral("btnGiorno"), QStringLiteral(":/icons/calendario.svg"),
                                         QStringLiteral("SCADENZE DEL GIORNO"), 24);
    QToolButton* btnMese = MakePicture(panAvvio, QStringLiteral("btnMese"), QStringLiteral(":/icons/calendario.svg"),
                                       QStringLiteral("SCADENZE DEL MESE"), 24);
    auto* views = new QVBoxLayout;
    for (QToolButton* b : {btnGiorno, btnMese}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFixedSize(220, 30);
        views->addWidget(b);
    }
    views->addStretch();
    // Inserted at index 1: after the calendar and before the row's closing stretch.
    row({m_calAppuntamenti})->insertLayout(1, views);
    column->addStretch();

    QToolButton* imgGuida = MakePicture(panAvvio, QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"));
    QToolButton* imgEsci = MakePicture(panAvvio, QStringLiteral("imgEsci"), QStringLiteral(":/icons/esci.svg"));
    QHBoxLayout* foot = row({});  // on the right
    foot->addWidget(imgGuida);
    foot->addWidget(imgEsci);

    connect(m_btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmScadenzario::cmdGuidaClick);
    // Closing goes through closeEvent, which stops any alert sound.
    connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
    connect(m_btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &QToolButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &QToolButton::clicked, this, &TfrmScadenzario::btnMeseClick);
    return panAvvio;
}

QString TfrmScadenzario::archivePath() const
{
    // Empty until Apri has set lblFile.
    return Trim(m_lblFile->text());
}

void TfrmScadenzario::btnApriClick()
{
    // The year is checked again here, whatever reached the field: only four
    // ASCII digits build a file name.
    const QString year = m_txtAnno->text();
    if (!IsYearText(year)) {
        MessageDlg(MsgType::Warning, MsgYearFourDigits);
        m_txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // From here on, archivePath(), and with it exportArchive, refer to the chosen year's file.
    m_lblFile->setText(YearArchivePath(ProgramFolder(), year, QLatin1String(ScadenzarioExtension)));
    // Shown in grpData beside the day and month, and read by prepareSave as the year of the
    // composed date.
    m_lblAnno->setText(year);
    openEditorPanel();
    setWindowTitle(SectionCaption(QStringLiteral("Scadenzario manutenzioni anno ") + year));
}

void TfrmScadenzario::startPanelShown()
{
    const QDate today = Today();
    // Written as four digits with '0' fill.
    m_txtAnno->setText(QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0')));
    m_txtAnno->setFocus(Qt::OtherFocusReason);
    // Each showing decides the alert afresh: nothing is left of the last one.
    showAlert(false);
    // Built from the text just set, so the alert always looks at the current year's archive, not
    // at a year opened earlier.
    const QString archive = YearArchivePath(ProgramFolder(), m_txtAnno->text(), QLatin1String(ScadenzarioExtension));
    // With no imminent appointment, imgAssenti stays shown, OK stays disabled and no sound plays.
    if (!HasImminentAppointment(archive, today))
        return;
    showAlert(true);
    // A missing sound leaves the banner and OK to say it; an unplayable one
    // is the player's silent business.
    const QString sound = ProgramFolder() + QStringLiteral("Avviso.mp3");
    if (QFileInfo(sound).isFile())
        seam().playSound(sound);
}

void TfrmScadenzario::showAlert(bool imminent)
{
    m_imgPresenti->setVisible(imminent);
    m_imgAssenti->setVisible(!imminent);
    // OK can be used only while the imminent banner is shown.
    m_btnOK->setEnabled(imminent);
}

void TfrmScadenzario::closeEvent(QCloseEvent* event)
{
    // Stopped first, so a sound started by startPanelShown does not outlive the window.
    seam().stopSound();
    RecordEditor::closeEvent(event);
}

void TfrmScadenzario::startSave()
{
    for (QComboBox* combo : {m_txtGiorno, m_txtMese, m_txtOreApp, m_txtMinutiApp})
        ClearSelection(combo);
    // A cost a record brought in unreadable or blank is stored as leaving it
    // would make it, as one still being typed already is.
    const QString cost = NormalizeCost(m_txtCosto->text());
    // Written back only when it differs, so a cost already in normal form leaves the field
    // untouched.
    if (cost != m_txtCosto->text())
        m_txtCosto->setText(cost);
}

bool TfrmScadenzario::prepareSave()
{
    // Composed before the month check, so lblOra is filled even when the save is refused.
    m_lblOra->setText(Trim(m_txtOreApp->currentText()) + u':' + Trim(m_txtMinutiApp->currentText()));
    // 0 when the text names no month.
    const int month = MonthNumber(m_txtMese->currentText());
    if (month == 0) {
        MessageDlg(MsgType::Warning, kDateMessage);
        m_txtMese->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Day as chosen, month as two digits, year from lblAnno: "07" and "Marzo" give "07/03/"
    // followed by the opened year.
    m_lblData->setText(Trim(m_txtGiorno->currentText()) + u'/' + TwoDigits(month) + u'/' + Trim(m_lblAnno->text()));
    // Catches a day the month lacks, such as 30 with Febbraio; focus then returns to the day.
    if (!IsValidDate(m_lblData->text())) {
        ShowMessage(QStringLiteral("Attenzione: la data ") + Trim(m_lblData->text())
                    + QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario indicare "
                                     "una data valida."));
        m_txtGiorno->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TfrmScadenzario::cmdImportaClick()
{
    OpenTrovaFlotta(this, callerTag());
}

void TfrmScadenzario::btnCodFiscClick()
{
    // Trimmed, so spaces around the code do not reach the check.
    OpenFiscalCodeCheck(this, Trim(m_txtCodFisc->text()));
}

// The grids read the clock and the calendar as they are when clicked; the
// day and month grids work before any year has been opened.
void TfrmScadenzario::btnOKClick()
{
    // Today is read on each click, so a window left open past midnight uses the new day.
    RunExport(this, ImminentiExport(Today()));
}

void TfrmScadenzario::btnGiornoClick()
{
    RunExport(this, GiornaliereExport(m_calAppuntamenti->selectedDate()));
}

void TfrmScadenzario::btnMeseClick()
{
    RunExport(this, MensiliExport(m_calAppuntamenti->selectedDate()));
}

void TfrmScadenzario::exportArchive()
{
    // Before Apri this path is empty, and it reaches the export as it is.
    RunExport(this, ScadenzarioExport(archivePath()));
}

const RecordPrintConfig* TfrmScadenzario::recordPrint() const
{
    // Points at the single static config in ScadenzaPrint.
    return &ScadenzaPrint();
}

}  // namespace motrivo
