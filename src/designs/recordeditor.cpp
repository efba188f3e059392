/*
 * Builds the record editor window from an EditorConfig table and runs its commands on the record
 * shown in recordPanel(). The constructor lays out the frames of fields, the command column, the
 * arrow strip and the hidden labels, and fills the lists the commands later walk: the Enter chain,
 * the required fields, and what a duplicate empties. Browsing and showArchived fill the panel from
 * the archive, a save collects it and stores it at position(), and a duplicate blanks only the
 * parts not kept. Virtual hooks (startSave, prepareSave, storeRecord, recordShown, recordPrint)
 * let a section replace single steps.
 */
#include "recordeditor.h"

#include "ui/allegacartella.h"
#include "core/archive.h"
#include "ui/controls.h"
#include "ui/help.h"
#include "ui/hints.h"
#include "ui/resources.h"
#include "core/messages.h"
#include "reports/recordprint.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>


namespace motrivo {
namespace {

const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
// The size both the editor panel and a start panel are laid out at, so that either one takes the
// other's place exactly.
const QSize kPanelSize(995, 692);

// How much of a frame's line a field takes, from its width in the record.
int Stretch(int width)
{
    // Rounds width/10 up and clamps it to 1..6: width 25 gives (25+9)/10 = 3, width 0 gives 0
    // raised to 1, width 80 gives 8 cut to 6.
    return qBound(1, (width + 9) / 10, 6);
}

}  // namespace

RecordEditor::RecordEditor(const EditorConfig& config, QWidget* parent)
    : SectionWindow(QLatin1String(config.form), SectionCaption(QString::fromUtf8(config.title)), parent),
      m_config(config)
{
    OpenMaximised(this);

    // Kept so that recordPanel() and the start panel switch can hide or show the whole editor
    // panel.
    auto* panContainer = m_panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    m_status = std::make_unique<StatusStrip>(this, kReady);
    m_hints = m_status->hints();
    // The background is kept so that setStartPanel can lay a start panel on the same surface.
    m_background = PlacePanel(this, panContainer, kPanelSize, m_status->frame());
    m_hints->clearOn(m_background);

    auto* shpContainer = new QFrame(panContainer);
    shpContainer->setObjectName(QStringLiteral("shpContainer"));
    auto* inside = new QGridLayout(panContainer);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(shpContainer);
    for (QWidget* background : {static_cast<QWidget*>(this), panContainer, static_cast<QWidget*>(shpContainer)})
        m_hints->clearOn(background);

    auto* grid = new QGridLayout(shpContainer);
    auto* left = new QVBoxLayout;
    // The frames span both grid rows, so the command column (row 0) and the arrows (row 1) stack
    // on their right.
    grid->addLayout(left, 0, 0, 2, 1);
    if (m_config.decoration) {
        auto* shpDecoro = new QLabel(shpContainer);
        shpDecoro->setObjectName(QStringLiteral("shpDecoro"));
        shpDecoro->setPixmap(QIcon(IconPath(m_config.decoration)).pixmap(QSize(40, 40)));
        left->addWidget(shpDecoro, 0, Qt::AlignLeft);
        m_hints->clearOn(shpDecoro);
    }
    QList<QWidget*> tabOrder;
    for (std::size_t i = 0; i < m_config.frames.size(); ++i)
        left->addWidget(buildFrame(shpContainer, m_config.frames[i], int(i) + 1, tabOrder));
    left->addStretch();
    // Runs only after every frame is built, because buildFrame is what fills m_chain.
    SetEnterChain(m_chain);
    // Links each pair of neighbouring controls, so n controls take n-1 calls and Tab follows the
    // table's field order from frame to frame.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    CommandStrip column(shpContainer, "panControlli", Qt::Vertical, m_hints);
    grid->addWidget(column.widget(), 0, 1, Qt::AlignTop | Qt::AlignHCenter);
    buildCommands(column);
    m_arrows = std::make_unique<ArrowStrip>(shpContainer, "shpFrecce", m_hints);
    grid->addWidget(m_arrows->widget(), 1, 1, Qt::AlignBottom | Qt::AlignRight);
    // Each arrow goes through navigate(), which reads the archive and shows the record it lands
    // on.
    connect(m_arrows->arrow(Step::First), &QToolButton::clicked, this, &RecordEditor::cmdPrimoClick);
    connect(m_arrows->arrow(Step::Previous), &QToolButton::clicked, this, &RecordEditor::cmdIndietroClick);
    connect(m_arrows->arrow(Step::Next), &QToolButton::clicked, this, &RecordEditor::cmdAvantiClick);
    connect(m_arrows->arrow(Step::Last), &QToolButton::clicked, this, &RecordEditor::cmdUltimoClick);

    const auto hiddenLabel = [&](const QString& name) {
        auto* label = new QLabel(panContainer);
        label->setObjectName(name);
        label->hide();
        return label;
    };
    if (m_config.attachments)
        for (const char* kind : {"lblFile", "lblDesc"})
            for (int i = 1; i <= 3; ++i)
                m_attachments.append(hiddenLabel(QLatin1String(kind) + TwoDigits(i)));
    // Starts as a copy of the attachment labels, so a duplicate always empties them; a hidden
    // field joins the list only when it is not kept.
    m_droppedByDuplicate = m_attachments;
    for (const HiddenField& h : m_config.hidden) {
        QLabel* label = hiddenLabel(QLatin1String(h.control));
        m_hidden.append(label);
        if (!h.keptByDuplicate)
            m_droppedByDuplicate.append(label);
    }
    for (const RequiredField& r : m_config.required)
        m_required.append({fieldPart(r.control).control(), QString::fromUtf8(r.message), r.minLength});
}

RecordEditor::~RecordEditor() = default;

// Builds one grey frame: a picture on the left, then lines of captioned controls split at each
// null control, then the buttons placed after the field named by their beside.
QWidget* RecordEditor::buildFrame(QWidget* panel, const EditorFrame& frame, int number, QList<QWidget*>& tabOrder)
{
    auto* shape = new QFrame(panel);
    shape->setObjectName(QStringLiteral("shpSezione") + TwoDigits(number));
    shape->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: #dcdcdc; border-radius: 6px; }").arg(shape->objectName()));
    m_hints->clearOn(shape);
    auto* inside = new QHBoxLayout(shape);
    auto* picture = new QLabel(shape);
    picture->setPixmap(QIcon(IconPath(frame.icon)).pixmap(QSize(48, 48)));
    inside->addWidget(picture, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    inside->addLayout(lines, 1);

    auto* line = new QHBoxLayout;
    lines->addLayout(line);
    QHash<QString, QHBoxLayout*> cells;  // where a button beside a field goes
    for (const EditorField& f : frame.fields) {
        // A null control is the NextLine mark, and the fields after it go on a new line.
        if (!f.control) {
            line = new QHBoxLayout;
            lines->addLayout(line);
            continue;
        }
        const QString name = QLatin1String(f.control);
        // The record field is the control name without its first three characters; a name missing
        // from the layout stops the program here.
        const int index = layout().indexOf(name.mid(3));
        if (index < 0)
            qFatal("%s: no record field", f.control);
        const int width = layout().field(index).width;
        // Each FieldPart lives in its own unique_ptr, so the FieldPart* kept in m_resetByDuplicate
        // stays valid as m_fields grows.
        auto& part = *m_fields.emplace_back(std::make_unique<FieldPart>(shape, f, width));
        QWidget* control = part.control();

        auto* cell = new QVBoxLayout;
        cell->setSpacing(kCaptionGap);
        cell->addStretch();  // captions and controls of a line stand on one baseline
        if (f.kind != FieldKind::Check) {
            auto* caption = new QLabel(QString::fromUtf8(f.caption), shape);
            caption->setBuddy(control);
            cell->addWidget(caption);
        }
        auto* row = new QHBoxLayout;
        row->addWidget(control, 1);
        if (f.suffix) {
            auto* suffix = new QLabel(QString::fromUtf8(f.suffix), shape);
            suffix->setObjectName(QStringLiteral("lblDopo") + name.mid(3));
            row->addWidget(suffix);
        }
        cell->addLayout(row);
        // Wider record fields take more of the line: widths 8 and 25 share it 1 to 3.
        line->addLayout(cell, f.kind == FieldKind::Check ? 0 : Stretch(width));
        // Keyed by the full control name; a button's beside must name a field of the same frame,
        // which ControlsNameFields checks in each section's table.
        cells.insert(name, row);
        tabOrder.append(control);
        if (f.hint)
            m_hints->add(control, QString::fromUtf8(f.hint));
        // Only chained parts join the Enter chain, in field order; focusFirst() starts at its
        // head.
        if (part.chained())
            m_chain.append(control);
        if (!f.keptByDuplicate)
            m_resetByDuplicate.append(&part);
    }

    for (const EditorButton& b : frame.buttons) {
        QToolButton* button = MakeFieldButton(shape, b, m_hints);
        // A button is clicked as buttons are: the field being typed in is
        // left, and its leave rule runs before the button's own work.
        if (b.kind == ButtonKind::Button)
            button->setFocusPolicy(Qt::ClickFocus);
        cells.value(QLatin1String(b.beside))->addWidget(button);
        // Stored by object name so that the section can find it through button().
        m_buttons.insert(button->objectName(), button);
    }
    return shape;
}

// With attachments, preview and PDF on and no commands of the section's own, this gives 11
// pictures: Nuovo, Duplica, File, Salva, Trova, Anteprima, Stampa, Pdf, Esporta, Guida, Esci.
std::vector<ColumnCommand> RecordEditor::defaultColumn() const
{
    using namespace EditorCommands;
    std::vector<ColumnCommand> column{Nuovo, Duplica};
    if (m_config.attachments)
        column.push_back(File);
    column.insert(column.end(), {Salva, Trova});
    if (m_config.previewCommand)
        column.push_back(Anteprima);
    column.push_back(Stampa);
    if (m_config.pdfCommand)
        column.push_back(Pdf);
    for (const PictureCommand& own : m_config.commands)
        column.push_back({ColumnStep::Own, own});
    column.insert(column.end(), {Esporta, Guida, Esci});
    return column;
}

void RecordEditor::buildCommands(CommandStrip& column)
{
    // The default column is held in a named vector so that the span on the next line refers to
    // storage that outlives the loop; it stays empty when the table gives its own column.
    const std::vector<ColumnCommand> fallback = m_config.column.empty() ? defaultColumn() : std::vector<ColumnCommand>{};
    const std::span<const ColumnCommand> commands = m_config.column.empty() ? fallback : m_config.column;
    for (const ColumnCommand& c : commands) {
        QToolButton* picture = column.add(c.picture);
        const auto run = [&](void (RecordEditor::*slot)()) { connect(picture, &QToolButton::clicked, this, slot); };
        switch (c.step) {
        case ColumnStep::New: run(&RecordEditor::cmdNuovoClick); break;
        case ColumnStep::Duplicate: run(&RecordEditor::cmdDuplicaClick); break;
        case ColumnStep::Attachments: run(&RecordEditor::cmdFileClick); break;
        case ColumnStep::Save: run(&RecordEditor::cmdSalvaClick); break;
        case ColumnStep::Search: run(&RecordEditor::search); break;
        case ColumnStep::Preview: run(&RecordEditor::preview); break;
        case ColumnStep::Print: run(&RecordEditor::print); break;
        case ColumnStep::Pdf: run(&RecordEditor::exportPdf); break;
        case ColumnStep::Export: run(&RecordEditor::exportArchive); break;
        case ColumnStep::Help: run(&RecordEditor::cmdGuidaClick); break;
        case ColumnStep::Close: connect(picture, &QToolButton::clicked, this, &QWidget::close); break;
        // Own pictures are not connected here; the section wires them itself through button().
        case ColumnStep::Own: m_buttons.insert(QLatin1String(c.picture.name), picture); break;
        }
    }
}

QAbstractButton* RecordEditor::button(const char* name) const
{
    return ButtonNamed(m_buttons, name, m_config.form);
}

const FieldPart& RecordEditor::fieldPart(const char* control) const
{
    return PartNamed(m_fields, control, m_config.form);
}

QString RecordEditor::archivePath() const
{
    return ProgramFolder() + QLatin1String(m_config.archive);
}

QString RecordEditor::callerTag() const
{
    return QLatin1String(m_config.callerTag);
}

int RecordEditor::position() const
{
    return m_arrows->position();
}

void RecordEditor::showArchived(const Record& record, int number)
{
    // The position is set before recordShown, so the hook already sees the new position().
    ShowRecord(recordPanel(), record);
    m_arrows->setPosition(number);
    recordShown(record);
}

QWidget* RecordEditor::recordPanel()
{
    return m_startPanel ? m_panContainer : this;
}

void RecordEditor::setStartPanel(QWidget* panel)
{
    // Must be set before showStartPanel, which uses m_startPanel.
    m_startPanel = panel;
    AddPanel(m_background, panel, kPanelSize);
    showStartPanel();
}

void RecordEditor::showStartPanel()
{
    setWindowTitle(SectionCaption(QString::fromUtf8(m_config.title)));
    m_panContainer->hide();
    m_status->frame()->hide();
    m_startPanel->show();
}

void RecordEditor::openEditorPanel()
{
    m_startPanel->hide();
    m_panContainer->show();
    m_status->frame()->show();
    m_hints->holdUntilPointerMoves();
    // The editor panel therefore always opens on a blank record with its lists cleared and the
    // focus at the head of the chain.
    cmdNuovoClick();
}

void RecordEditor::closeEvent(QCloseEvent* event)
{
    // A window with a start panel closes back to it, so it comes back that way however it is shown
    // again.
    if (m_startPanel)
        showStartPanel();
    SectionWindow::closeEvent(event);
}

void RecordEditor::showEvent(QShowEvent* event)
{
    // Every showing by the program starts on an empty, unsaved record (or
    // on the start panel); a window restored by the desktop keeps what it
    // shows.
    if (!event->spontaneous() && m_startPanel) {
        showStartPanel();
        startPanelShown();
    } else if (!event->spontaneous()) {
        // Unlike cmdNuovoClick, the combos' list selection is cleared here only when the table
        // asks for it.
        blankRecord();
        if (m_config.clearListsOnShow)
            clearLists();
        focusFirst();
        m_hints->holdUntilPointerMoves();
    }
    SectionWindow::showEvent(event);
}

void RecordEditor::blankRecord()
{
    for (const auto& part : m_fields)
        part->blank();
    for (QLabel* label : m_attachments + m_hidden)
        label->clear();
    // Clearing the arrows drops the record number, so a save that follows appends.
    m_arrows->clear();
}

void RecordEditor::clearLists()
{
    for (const auto& part : m_fields)
        if (QComboBox* combo = part->combo())
            ClearSelection(combo);
}

void RecordEditor::focusFirst()
{
    if (!m_chain.isEmpty())
        m_chain.first()->setFocus(Qt::OtherFocusReason);
}

void RecordEditor::cmdNuovoClick()
{
    blankRecord();
    clearLists();
    focusFirst();
}

void RecordEditor::cmdPrimoClick()
{
    navigate(Step::First);
}

void RecordEditor::cmdIndietroClick()
{
    navigate(Step::Previous);
}

void RecordEditor::cmdAvantiClick()
{
    navigate(Step::Next);
}

void RecordEditor::cmdUltimoClick()
{
    navigate(Step::Last);
}

void RecordEditor::navigate(Step step)
{
    // The arrow strip reads the archive and reports a failure in the box the table chooses; the
    // lambda runs only when a record has been read.
    m_arrows->go(step, archivePath(), layout(), m_config.accessFailure,
                 [this](const Record& record) {
                     ShowRecord(recordPanel(), record);
                     recordShown(record);
                 });
}

void RecordEditor::cmdSalvaClick()
{
    // Salva takes no focus, so the field still being typed in has not been
    // left: its leave rule runs first, and every check of the save sees the
    // text that will be stored (a pasted hour that leaving empties is
    // missing, not saved blank). The other fields already hold what their
    // leave rule made of them.
    for (const auto& part : m_fields)
        if (part->hasFocus())
            part->leave();
    // startSave runs after the leave rule, and before the required fields are tested in table
    // order.
    startSave();
    if (!RequiredFilled(m_required))
        return;
    if (!prepareSave())
        return;
    // Taken before storing: on record 5 the save overwrites 5 and returns 5; on a new record p is
    // 0, the record is appended, and the arrows move to the number returned, say 12.
    const int p = position();
    const int n = storeRecord(p, CollectRecord(recordPanel(), layout()));
    // 0 means nothing was written and the reason has been shown, so the position and the screen
    // stay as they were.
    if (n == 0)
        return;
    m_arrows->setPosition(n);
    // p tells ShowSaved whether the save appended or overwrote; config.appended picks the message
    // for an append.
    ShowSaved(p, m_config.appended);
}

int RecordEditor::storeRecord(int position, const Record& record)
{
    return StoreRecord(archivePath(), layout(), position, record, m_config.accessFailure);
}

void RecordEditor::cmdDuplicaClick()
{
    // Only a saved record can be duplicated, because the copy is told apart from it by position 0.
    if (position() == 0) {
        MessageDlg(MsgType::Warning, MsgDuplicateNeedsSave);
        return;
    }
    // The archive is opened before the window changes, so that a folder
    // that refuses it leaves the record on screen as it was.
    if (!ArchiveGuard(m_config.accessFailure, [&] { RecordFile(archivePath(), layout().size()); }))
        return;
    // Kept fields keep their values and every other field is blanked with its list selection
    // cleared; the arrows are then cleared, so the next save appends the copy.
    for (QLabel* label : m_droppedByDuplicate)
        label->clear();
    for (FieldPart* part : m_resetByDuplicate) {
        part->blank();
        if (QComboBox* combo = part->combo())
            ClearSelection(combo);
    }
    m_arrows->clear();
    focusFirst();
    MessageDlg(MsgType::Information, MsgDuplicateReady);
}

void RecordEditor::cmdFileClick()
{
    OpenAttachments(this, callerTag());
}

void RecordEditor::cmdGuidaClick()
{
    ShowHelp(this, QString::fromUtf8(m_config.helpTitle), HelpText(m_config.helpTopic));
}

void RecordEditor::preview()
{
    // A section whose recordPrint() returns nullptr makes preview, print and PDF do nothing.
    if (const RecordPrintConfig* sheet = recordPrint())
        RecordPreview(*sheet, this);
}

void RecordEditor::print()
{
    if (const RecordPrintConfig* sheet = recordPrint())
        RecordPrint(*sheet, this);
}

void RecordEditor::exportPdf()
{
    if (const RecordPrintConfig* sheet = recordPrint())
        RecordPdf(*sheet, this);
}

}  // namespace motrivo
