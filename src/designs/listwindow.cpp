/*
 * Runs the list windows that show an archive's records one line each and write a picked record
 * into another window. A window has up to three panels: an optional year panel whose Apri fixes
 * the archive path in the hidden lblFile, a criteria panel on search forms whose Cerca filters the
 * archive, and the result panel with the lines; plain lists fill themselves on each showing.
 * m_lines and m_records run parallel to the list rows, so row r shows m_lines[r] and stands for
 * archive record m_records[r]. A pick rereads that record by number and writes it through a pick
 * callback or a PickTarget.
 */
#include "listwindow.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "documenteditor.h"
#include "ui/fonts.h"
#include "ui/keyrules.h"
#include "reports/listprint.h"
#include "core/messages.h"
#include "recordeditor.h"
#include "ui/registry.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "yearmenu.h"
#include "core/yearrule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>

namespace motrivo {

// The field's index is looked up once, when the predicate is made. Each call compares Trim of the
// record's value with value exactly as given.
std::function<bool(const Record&)> FlagIs(const RecordLayout& layout, const char* flag, const QString& value)
{
    const int field = layout.indexOf(QLatin1String(flag));
    return [field, value](const Record& r) { return Trim(r.value(field)) == value; };
}

namespace {

constexpr int kItemWidth = 1600;  // wider than the box: lines scroll sideways

struct FixedText {
    const char* name;
    const char* text;
};
const FixedText kResultHelp[] = {
    {"lblRigo01", "Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova."},
    {"lblRigo02", "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova."},
    {"lblRigo03", "Per richiamare i dati di una scheda, selezionarla con un doppio clic."},
};
const char* const kSingleClickHelp = "Richiamare i dati di una scheda selezionandola con un clic.";
const FixedText kCriteriaHelp[] = {
    {"lblRigo04", "Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede da trovare e premere il pulsante Cerca."},
    {"lblRigo05", "Lasciare in bianco tutti gli altri campi."},
    {"lblRigo06", "Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente."},
};
constexpr int kFullRowCriteriaFrom = 8;  // the first eight stand two to a row
const char* const kYearPrompt = "Indicare l'anno solare e premere Apri.";

// The row of the selected line, -1 for none: the current row alone may be a
// line that is not selected.
int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void addHelp(QWidget* parent, QBoxLayout* layout, std::span<const FixedText> lines)
{
    for (const FixedText& t : lines) {
        QLabel* l = Named<QLabel>(parent, QLatin1String(t.name), QString::fromUtf8(t.text));
        l->setWordWrap(true);
        layout->addWidget(l);
    }
}

}  // namespace

// A null target writes nothing. A whole-record target is filled first: the two editor kinds
// through their own showArchived, any other window through ShowRecord with the record number in
// its lblPosizione. Then each ControlWrite of writes, followed by each of more, sets its control,
// so a control named in both ends with the later value.
void WritePick(QWidget* target, const PickTarget& row, const Record& record, int number)
{
    if (!target)
        return;
    if (row.wholeRecord) {
        if (auto* editor = qobject_cast<RecordEditor*>(target)) {
            editor->showArchived(record, number);
        } else if (auto* document = qobject_cast<DocumentEditor*>(target)) {
            document->showArchived(record, number);
        } else {
            ShowRecord(target, record);
            SetControlText(target, QStringLiteral("lblPosizione"), QString::number(number));
        }
    }
    for (std::span<const ControlWrite> block : {row.writes, row.more}) {
        for (const ControlWrite& w : block) {
            // With a second field, the two raw values go to JoinFields; otherwise the first field
            // alone is trimmed. trimJoined trims the joined text once more.
            QString value = w.second ? JoinFields(record.value(QLatin1String(w.field)),
                                                  record.value(QLatin1String(w.second)))
                                     : Trim(record.value(QLatin1String(w.field)));
            if (w.trimJoined)
                value = Trim(value);
            SetControlText(target, QLatin1String(w.control), value);
        }
    }
}

ListWindow::ListWindow(const ListConfig& config, QWidget* owner)
    : FixedDialog(config.formName, config.caption, owner),
      m_config(config),
      m_line(*config.layout, config.line)
{
    // The criteria panel starts hidden when a year panel stands before it, and the result panel
    // starts hidden on search forms; btnApriClick and search switch the panels later.
    setFixedSize(862, 560);
    auto* root = new QVBoxLayout(this);
    m_lblMemory = Named<QLabel>(this, QStringLiteral("lblMemory"));
    m_lblMemory->hide();
    if (config.yearPanel) {
        m_panAnno = new QWidget(this);
        m_panAnno->setObjectName(QStringLiteral("panAnno"));
        buildYearPanel(m_panAnno);
        root->addWidget(m_panAnno);
    }
    if (isSearchForm()) {
        m_panAvvio = new QWidget(this);
        m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
        buildCriteriaPanel(m_panAvvio);
        root->addWidget(m_panAvvio);
        m_panAvvio->setVisible(!m_panAnno);
    }
    m_panContainer = new QWidget(this);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    buildResultPanel(m_panContainer);
    root->addWidget(m_panContainer);
    m_panContainer->setVisible(!isSearchForm());
}

void ListWindow::buildCriteriaPanel(QWidget* panel)
{
    auto* box = new QVBoxLayout(panel);
    addHelp(panel, box, kCriteriaHelp);
    auto* grid = new QGridLayout;
    box->addLayout(grid);
    QList<QWidget*> chain;
    int index = 0;
    for (const CriterionSpec& c : m_config.criteria) {
        const QString field = QLatin1String(c.field);
        auto* cell = new QVBoxLayout;
        // Labels are numbered from 01 in table order (lblCampo01 for the first criterion), and
        // each edit is named "txt" plus its field.
        cell->addWidget(Named<QLabel>(panel, QStringLiteral("lblCampo") + TwoDigits(index + 1), QString::fromUtf8(c.caption)));
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("txt") + field);
        cell->addWidget(edit);
        const bool fullRow = index >= kFullRowCriteriaFrom;
        // Worked placement: index 5 goes to row 2, column 1; index 8 to row 4, spanning both
        // columns; index 9 to row 5.
        const int row = fullRow ? kFullRowCriteriaFrom / 2 + (index - kFullRowCriteriaFrom) : index / 2;
        grid->addLayout(cell, row, fullRow ? 0 : index % 2, 1, fullRow ? 2 : 1);
        AddFocusFrame(edit);
        // m_criteria keeps table order, which search relies on to pair edit i with criterion i.
        m_criteria.append(edit);
        chain.append(edit);
        ++index;
    }
    SetEnterChain(chain);
    // Hidden: after each search it holds the number of criteria filled in.
    m_lblConta = Named<QLabel>(panel, QStringLiteral("lblConta"), QStringLiteral("0"));
    m_lblConta->hide();
    m_lblAttendere =
        Named<QLabel>(panel, QStringLiteral("lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."));
    m_lblAttendere->hide();
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_lblAttendere);
    commands->addStretch();
    QPushButton* cerca = CommandButton(panel, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    QPushButton* annulla = CommandButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    commands->addWidget(cerca);
    commands->addWidget(annulla);
    box->addStretch();
    box->addLayout(commands);
    // pressed fires before clicked, so the wait label is shown as the button goes down, ahead of
    // the search that runs on the click. done hides it again.
    connect(cerca, &QPushButton::pressed, m_lblAttendere, &QWidget::show);
    connect(cerca, &QPushButton::clicked, this, &ListWindow::search);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void ListWindow::buildYearPanel(QWidget* panel)
{
    const YearPanel& spec = *m_config.yearPanel;
    auto* box = new QVBoxLayout(panel);
    QLabel* title = Named<QLabel>(panel, QStringLiteral("lblTitolo"), QString::fromUtf8(spec.title));
    title->setFont(MappedFont(QStringLiteral("Verdana"), 24, true));
    title->setAutoFillBackground(true);
    QPalette band = title->palette();
    band.setColor(QPalette::Window, QColor(0x5B, 0x73, 0x8B));
    band.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(band);
    box->addWidget(title);
    const FixedText texts[] = {{"lblInfo01", spec.information}, {"lblInfoAnno", kYearPrompt}};
    addHelp(panel, box, texts);
    auto* yearRow = new QHBoxLayout;
    m_txtAnno = MakeYearField(panel, QStringLiteral("txtAnno"));
    m_txtAnno->setFont(MappedFont(QStringLiteral("Verdana"), 28, true));
    m_txtAnno->setMaximumWidth(160);
    QPushButton* apri = CommandButton(panel, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    PressOnEnter(apri);
    SetEnterNext(m_txtAnno, apri);
    yearRow->addWidget(m_txtAnno);
    yearRow->addWidget(apri);
    yearRow->addStretch();
    box->addLayout(yearRow);
    const FixedText note[] = {{"lblInfo02", spec.note}};
    addHelp(panel, box, note);
    // Hidden: once Apri accepts a year, it holds the year archive's path. Its presence makes
    // archivePath use it ahead of every other source.
    m_lblFile = Named<QLabel>(panel, QStringLiteral("lblFile"));
    m_lblFile->hide();
    auto* commands = new QHBoxLayout;
    QPushButton* close = CommandButton(panel, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
    // Where the criteria's Cerca will stand; nothing to search before a year.
    QPushButton* noCerca = CommandButton(panel, QStringLiteral("btnNoCerca"), QStringLiteral("Cerca"));
    noCerca->setEnabled(false);
    commands->addWidget(close);
    commands->addStretch();
    commands->addWidget(noCerca);
    box->addStretch();
    box->addLayout(commands);
    connect(apri, &QPushButton::clicked, this, &ListWindow::btnApriClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void ListWindow::btnApriClick()
{
    // The field lets only digits in; the check stands before the file name
    // is built all the same.
    const QString year = m_txtAnno->text();
    if (!IsYearText(year)) {
        MessageDlg(MsgType::Warning, MsgYearFourDigits);
        m_txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The archive is not opened here: the search creates it when missing.
    m_lblFile->setText(YearArchivePath(ProgramFolder(), year, QLatin1String(m_config.yearPanel->extension)));
    // The form leaves the year panel for the criteria. Focus goes to the first criterion, so the
    // form needs at least one.
    m_panAvvio->show();
    m_panContainer->hide();
    m_panAnno->hide();
    m_criteria.front()->setFocus(Qt::OtherFocusReason);
}

void ListWindow::buildResultPanel(QWidget* panel)
{
    auto* box = new QVBoxLayout(panel);
    m_list = MakeLineList(panel, kItemWidth);
    box->addWidget(m_list);
    // The count label exists only when the configuration asks for it; showEntries tests the
    // pointer before writing to it.
    if (m_config.countLabel) {
        m_lblTrovate =
            Named<QLabel>(panel, QStringLiteral("lblTrovate"), m_config.countPrefix + QStringLiteral("0 schede."));
        box->addWidget(m_lblTrovate);
    }
    addHelp(panel, box, kResultHelp);
    // A single-click list replaces the third help line, which speaks of the double click.
    if (m_config.singleClick)
        SetControlText(panel, QStringLiteral("lblRigo03"), QString::fromUtf8(kSingleClickHelp));
    auto* commands = new QHBoxLayout;
    m_txtTrova = new QLineEdit(panel);
    m_txtTrova->setObjectName(QStringLiteral("txtTrova"));
    QPushButton* trova = CommandButton(panel, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    QPushButton* stampa = CommandButton(panel, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    QPushButton* chiudi = CommandButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    commands->addWidget(
        MakeImage(panel, QStringLiteral("imgLente"), QStringLiteral(":/pictures/lente.svg"), QSize(24, 24)));
    commands->addWidget(m_txtTrova, 1);
    commands->addWidget(trova);
    commands->addStretch();
    commands->addWidget(stampa);
    commands->addWidget(chiudi);
    box->addLayout(commands);
    SetEnterNext(m_txtTrova, trova);
    connect(trova, &QPushButton::clicked, this, &ListWindow::findNext);
    connect(stampa, &QPushButton::clicked, this, &ListWindow::print);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    // A single click on a line picks it at once. Otherwise, double clicks on the viewport go to
    // eventFilter.
    if (m_config.singleClick)
        connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { pickRow(m_list->row(item)); });
    else
        m_list->viewport()->installEventFilter(this);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The list's own item signals come only from a click on a line; the
    // double click counts wherever it lands, and with no line selected it
    // closes the window having written nothing.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // SelectedRow gives -1 when no line is selected; recordOf turns that into 0, which pickRow
        // takes as no pick. Returning true keeps the double click from reaching the list itself.
        pickRow(SelectedRow(m_list));
        return true;
    }
    return FixedDialog::eventFilter(watched, event);
}

int ListWindow::recordOf(int row) const
{
    // Any row outside the listed ones maps to 0, and pickRow treats 0 or less as nothing chosen.
    return row >= 0 && row < m_records.size() ? m_records.at(row) : 0;
}

int ListWindow::selectedRow() const
{
    return SelectedRow(m_list);
}

QString ListWindow::archivePath() const
{
    // Sources in order: the year path in lblFile, then the configuration's callback given the
    // owner window, then ProgramFolder plus fileName.
    if (m_lblFile)
        return Trim(m_lblFile->text());
    if (m_config.archivePath)
        return m_config.archivePath(parentWidget());
    return ProgramFolder() + m_config.fileName;
}

QVector<ListEntry> ListWindow::readEntries(const std::function<bool(const Record&)>& accept)
{
    QVector<ListEntry> entries;
    // Nothing is caught here: failures from the archive or from accept reach search and fill,
    // which catch std::exception around this call.
    Archive archive(archivePath(), *m_config.layout);
    archive.forEach([&](int number, const Record& record) {
        if (accept(record))
            entries.append({m_line(record), number});
    });
    if (m_config.sorted)
        SortEntries(entries);
    return entries;
}

void ListWindow::showEntries(const QVector<ListEntry>& entries)
{
    m_list->clear();
    m_lines.clear();
    m_records.clear();
    m_lines.reserve(entries.size());
    m_records.reserve(entries.size());
    for (const ListEntry& e : entries) {
        m_lines.append(e.line);
        m_records.append(e.record);
    }
    // In one insertion: the list would otherwise announce each of many
    // thousand lines to its view on its own.
    m_list->addItems(m_lines);
    // No line is current after filling, so nothing counts as chosen until the user picks a line.
    m_list->setCurrentRow(-1);
    if (m_lblTrovate)
        m_lblTrovate->setText(m_config.countPrefix + QString::number(entries.size()) + QStringLiteral(" schede."));
}

void ListWindow::search()
{
    Criteria criteria(*m_config.layout);
    // Edit i is paired by position with criterion i of the configuration.
    for (qsizetype i = 0; i < m_criteria.size(); ++i)
        criteria.add(QLatin1String(m_config.criteria[size_t(i)].field), m_criteria[i]->text());
    m_lblConta->setText(QString::number(criteria.filledCount()));
    QVector<ListEntry> entries;
    try {
        entries = readEntries([&criteria](const Record& r) { return criteria.matches(r); });
    } catch (const std::exception&) {
        ShowMessage(MsgArchiveAccess);
        return;
    }
    showEntries(entries);
    m_panContainer->show();
    m_panAvvio->hide();
    m_txtTrova->clear();
    m_txtTrova->setFocus();
}

void ListWindow::fill()
{
    QVector<ListEntry> entries;
    try {
        // With no filter configured, every record is listed.
        entries = readEntries(m_config.filter ? m_config.filter : [](const Record&) { return true; });
    } catch (const std::exception&) {
        // A partial list would pass for the whole one.
        showEntries({});
        ShowMessage(MsgArchiveAccess);
        // false is reported only after the list has been emptied and the message shown.
        filled(false);
        return;
    }
    showEntries(entries);
    filled(true);
    m_txtTrova->setFocus();
}

void ListWindow::findNext()
{
    // On an empty list, only the message is shown and m_lastSearch is left as it is.
    if (m_lines.isEmpty()) {
        ShowMessage(MsgSearchEmptyList);
        return;
    }
    SelectNextMatch(m_list, m_lines, m_txtTrova->text(), m_lastSearch);
}

// The search starts from the selected line (-1 when there is none), not from the current one.
// lastSearch carries the previous search text from call to call, and showEvent clears it on each
// showing.
void SelectNextMatch(QListWidget* list, const QStringList& lines, const QString& typed, QString& lastSearch)
{
    const int selected = SelectedRow(list);
    const int row = FindNext(lines, selected, typed, lastSearch);
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

void ListWindow::pickRow(int row)
{
    const int number = recordOf(row);
    if (number <= 0) {
        accept();  // nothing chosen: nothing written
        return;
    }
    std::optional<Record> record;
    try {
        // The record is read again from the archive by its number, not rebuilt from the listed
        // line, and the archive is opened afresh for the read.
        Archive archive(archivePath(), *m_config.layout);
        record = archive.read(number);
    } catch (const std::exception&) {
        // Closing without a word would pass for a pick that worked while the
        // target was left as it was: say so and let the user try again.
        ShowMessage(MsgArchiveAccess);
        return;
    }
    // A pick callback takes the place of the target writes.
    if (m_config.pick) {
        m_config.pick(this, *record, number);
        // A single click shows the line's record; the window's own
        // commands act on it and close the window.
        if (m_config.singleClick)
            return;
    } else if (!m_config.targets.empty()) {
        // Search forms choose the target by the caller tag in lblMemory under tagRule; other lists
        // use their first target. An unresolved tag, or a window missing from the registry, writes
        // nothing, and the window still closes.
        const PickTarget* target = isSearchForm()
            ? ResolveTag(m_lblMemory->text(), m_config.targets, m_config.tagRule)
            : &m_config.targets.front();
        if (target)
            WritePick(windows().get(QLatin1String(target->window)), *target, *record, number);
    }
    accept();
}

void ListWindow::print()
{
    // Prints the lines currently listed, in their listed order: after a search, only the records
    // that matched.
    ListPrint(printTitle(), m_lines);
}

void ListWindow::showEvent(QShowEvent* event)
{
    // The base show runs first; the resets below follow only for a show the program asked for.
    FixedDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_lastSearch.clear();
    m_list->setCurrentRow(0);
    m_txtTrova->clear();
    if (m_txtAnno) {
        // Every showing proposes the current year.
        m_txtAnno->setText(QStringLiteral("%1").arg(Today().year(), 4, 10, QLatin1Char('0')));
        m_txtAnno->setFocus(Qt::OtherFocusReason);
    } else if (isSearchForm()) {
        if (!m_criteria.isEmpty())
            m_criteria.front()->setFocus();
    } else {
        // Plain lists read the archive on every showing, so they reflect any change made since the
        // last one.
        fill();
    }
}

void ListWindow::done(int result)
{
    // Clearing here leaves a window that is shown again empty until its next fill or search, with
    // no stale rows tied to old record numbers.
    m_list->clear();
    m_lines.clear();
    m_records.clear();
    if (m_lblAttendere)
        m_lblAttendere->hide();
    FixedDialog::done(result);
}

int RunListWindow(ListWindow& window, const QString& callerTag)
{
    // The tag must be in lblMemory before the modal run, because pickRow reads it from there to
    // choose the target.
    SetControlText(&window, QStringLiteral("lblMemory"), callerTag);
    return RunModal(&window);
}

int OpenListWindow(const ListConfig& config, QWidget* owner, const QString& callerTag)
{
    // The window lives on this stack frame and is destroyed when the modal run returns; the caller
    // receives RunModal's result.
    ListWindow window(config, owner);
    return RunListWindow(window, callerTag);
}

}  // namespace motrivo
