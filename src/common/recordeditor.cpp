/*
 * Builds a record editor window from an EditorConfig table and runs its commands. The constructor
 * lays out a fixed panel: framed rows of fields on the left, a command column and an arrow strip
 * on the right, and a status label below fed by StatusHints. Each field row becomes a control from
 * MakeField, with its typing rules, hint and Tab place; every kind but check boxes also joins the
 * Enter chain. Archive work goes through ArchiveGuard, so a failure leaves the window untouched.
 * lblPosizione holds the number of the record on screen and is what navigate, save and duplicate
 * read: blank means a new record.
 */
#include "recordeditor.h"

#include "archive.h"
#include "controls.h"
#include "exportwindow.h"
#include "help.h"
#include "hints.h"
#include "messages.h"
#include "recordprint.h"
#include "seam.h"
#include "text.h"

#include "shell/shareddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>

#include <functional>
#include <map>
#include <optional>

namespace motrivo {
namespace {

// "nuovo" gives ":/icons/nuovo.svg".
QString iconPath(const char* name)
{
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
}

// Runs one command's archive work; any failure shows the archive-access
// message and tells the command to leave the window alone.
bool ArchiveGuard(MsgType box, const std::function<void()>& work)
{
    // Only exceptions derived from std::exception are caught. The box type comes from the caller,
    // which passes the config's accessFailure.
    try {
        work();
        return true;
    } catch (const std::exception&) {
        MessageDlg(box, MsgArchiveAccess);
        return false;
    }
}

// Drops a combo's list selection and keeps the text typed in it.
void ClearSelection(QComboBox* combo)
{
    const QString text = combo->currentText();
    // Setting index -1 on an editable combo also empties its edit text, so the text is read first
    // and written back.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

// The typing rules that run on key release, on leaving and on entering a
// field; the keystroke rule is UpperCaseOnTyping.
class TypingRules : public QObject {
public:
    // The object is a child of the field, so it dies with it. A combo's inner line edit gets the
    // filter too, so events reaching either one run the rules; a plain edit is the field itself
    // and is filtered once.
    TypingRules(QWidget* field, QLineEdit* edit, unsigned flags)
        : QObject(field), m_edit(edit), m_combo(qobject_cast<QComboBox*>(field)), m_flags(flags)
    {
        field->installEventFilter(this);
        if (edit && edit != field)
            edit->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        using namespace Typing;
        switch (event->type()) {
        case QEvent::KeyRelease:
            // TrimOnRelease alone trims without upper-casing. UpperOnRelease upper-cases without
            // trimming, and UpperTrimOnRelease does both.
            reshape(m_flags & (UpperTrimOnRelease | TrimOnRelease), m_flags & (UpperOnRelease | UpperTrimOnRelease));
            break;
        case QEvent::FocusOut:
            // Either leave flag trims, but only UpperTrimOnLeave also upper-cases.
            reshape(m_flags & (TrimOnLeave | UpperTrimOnLeave), m_flags & UpperTrimOnLeave);
            break;
        case QEvent::FocusIn:
            // The flag does nothing on a field that is not a combo.
            if ((m_flags & ClearListOnFocus) && m_combo)
                ClearSelection(m_combo);
            break;
        default:
            break;
        }
        // Returning false lets the event still reach the control.
        return false;
    }

private:
    void reshape(bool trim, bool upper)
    {
        // m_edit is null for memos, since LineOf finds no line edit in them.
        if (!m_edit || (!trim && !upper))
            return;
        QString text = m_edit->text();
        if (trim)
            text = Trim(text);
        if (upper)
            text = UpperAZ(text);
        // Nothing is written when the text is already in shape. Otherwise the cursor is clamped,
        // because setText moves it to the end: "ab  " with the cursor at 4 trims to "ab" with the
        // cursor at 2.
        if (text != m_edit->text()) {
            const int pos = qMin<int>(m_edit->cursorPosition(), text.size());
            m_edit->setText(text);
            m_edit->setCursorPosition(pos);
        }
    }

    QLineEdit* m_edit;
    QComboBox* m_combo;
    unsigned m_flags;
};

// A limit on what the user types or pastes that leaves text set by the
// program alone (setMaxLength would cut that too). An edit that makes the
// text longer than the limit, or than it already was, loses the characters
// just inserted beyond it.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* edit, int limit) : QObject(edit), m_edit(edit), m_limit(limit)
    {
        // textEdited comes before textChanged, so m_before is still the
        // length before the user's edit when the cut is made.
        connect(edit, &QLineEdit::textEdited, this, [this] { cut(); });
        // This also runs on text set by the program, so a longer program text becomes the new
        // floor for cut.
        connect(edit, &QLineEdit::textChanged, this, [this] { m_before = int(m_edit->text().size()); });
    }

private:
    void cut()
    {
        QString text = m_edit->text();
        // With limit 10, a user paste of 4 characters into 9 gives 13 and an excess of 3. If a
        // picker had set 12 characters, typing one more gives an excess of 1.
        const int excess = int(text.size()) - qMax(m_limit, m_before);
        if (excess <= 0)
            return;
        // The cursor sits right after the inserted text, so the excess is taken just before it.
        // That removes the newest characters. The setText below fires textChanged but not
        // textEdited, so cut does not run again.
        const int from = qMax(0, m_edit->cursorPosition() - excess);
        text.remove(from, excess);
        m_edit->setText(text);
        m_edit->setCursorPosition(from);
    }

    QLineEdit* m_edit;
    int m_limit;
    int m_before = 0;
};

// The control for one field, with its maximum length (0: none).
QWidget* MakeField(QWidget* parent, const EditorField& f, int maxLength)
{
    QWidget* w = nullptr;
    switch (f.kind) {
    case FieldKind::Edit: {
        auto* e = new QLineEdit(parent);
        // TypingLimit replaces setMaxLength here so program-set text longer than the width is not
        // cut on screen.
        if (maxLength > 0 && (f.typing & Typing::TypingLimitOnly))
            new TypingLimit(e, maxLength);
        else if (maxLength > 0)
            e->setMaxLength(maxLength);
        w = e;
        break;
    }
    case FieldKind::Combo: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);  // a typed code is taken as typed
        if (f.items)
            c->addItems(QString::fromLatin1(f.items).split(u' ', Qt::SkipEmptyParts));
        // Starts with no item chosen and an empty edit.
        c->setCurrentIndex(-1);
        if (maxLength > 0)
            c->lineEdit()->setMaxLength(maxLength);
        w = c;
        break;
    }
    case FieldKind::Memo: {
        auto* m = new QPlainTextEdit(parent);
        if (maxLength > 0)
            QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, maxLength] {
                if (m->toPlainText().size() > maxLength)
                    m->setPlainText(m->toPlainText().left(maxLength));
            });
        w = m;
        break;
    }
    // Check boxes ignore maxLength.
    case FieldKind::Check:
        w = new QCheckBox(QString::fromUtf8(f.caption), parent);
        break;
    }
    // The object name is what Control(this, name) later finds the control by.
    w->setObjectName(QLatin1String(f.control));
    return w;
}

QLineEdit* LineOf(QWidget* field)
{
    // Combos give their line edit. Memos and check boxes give nullptr.
    if (auto* c = qobject_cast<QComboBox*>(field))
        return c->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// A command picture of the editor itself.
struct Command {
    const char* name;
    const char* icon;
    const char* hint;
    // nullptr in a table means the picture closes the window.
    void (RecordEditor::*click)();
};

// A named row or column of pictures: the command column, the arrow strip.
template <class Box>
std::pair<QWidget*, Box*> PictureStrip(QWidget* parent, const char* name)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QLatin1String(name));
    auto* box = new Box(strip);
    box->setContentsMargins(0, 0, 0, 0);
    return {strip, box};
}

// How much of a frame's row a field takes, from its width in the record.
int Stretch(int width)
{
    // Width 0 to 10 gives 1, 25 gives 3, and 51 or more gives the cap of 6.
    return qBound(1, (width + 9) / 10, 6);
}

}  // namespace

RecordEditor::RecordEditor(const EditorConfig& config, QWidget* parent)
    : SectionWindow(QLatin1String(config.form), SectionCaption(QString::fromUtf8(config.title)), parent),
      m_config(config)
{
    setWindowState(Qt::WindowMaximized);
    resize(1024, 768);

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panScheda"));
    // The panel has a fixed size and is centred in its cell. The stretch on row 0 gives all spare
    // height to that row, keeping the status bar at the bottom.
    panel->setFixedSize(995, 692);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    auto* shpInfo = new QFrame(this);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setStyleSheet(QStringLiteral("QFrame#shpInfo { background: #1f4e9a; } QLabel { color: white; }"));
    auto* status = new QHBoxLayout(shpInfo);
    auto* panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), shpInfo);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    status->addWidget(panInfo);
    outer->addWidget(shpInfo, 1, 0);
    outer->setRowStretch(0, 1);

    // StatusHints is a child of panInfo and lives as long as the label.
    m_hints = new StatusHints(panInfo);
    // Pointing at any of these empties the status text.
    for (QWidget* background : {static_cast<QWidget*>(this), panel, static_cast<QWidget*>(shpInfo),
                                static_cast<QWidget*>(panInfo)})
        m_hints->clearOn(background);

    auto* grid = new QGridLayout(panel);
    auto* left = new QVBoxLayout;
    grid->addLayout(left, 0, 0, 2, 1);
    // Fields come before buttons because a button placed beside a field looks up m_cells and the
    // control's name, which buildFields creates.
    buildFields(panel, left);

    const auto [column, commands] = PictureStrip<QVBoxLayout>(panel, "panComandi");
    grid->addWidget(column, 0, 1, Qt::AlignTop | Qt::AlignHCenter);
    buildButtons(column, commands);
    const auto [strip, arrows] = PictureStrip<QHBoxLayout>(panel, "panFrecce");
    grid->addWidget(strip, 1, 1, Qt::AlignBottom | Qt::AlignRight);
    buildNavigation(strip, arrows);
    for (QWidget* background : {column, strip})
        m_hints->clearOn(background);

    // Attachment values that are not shown as controls are held in hidden labels, three file and
    // three description labels.
    if (m_config.attachments) {
        for (const char* kind : {"lblFile", "lblDesc"})
            for (int i = 1; i <= 3; ++i) {
                auto* label = new QLabel(panel);
                label->setObjectName(QLatin1String(kind) + TwoDigits(i));
                label->hide();
                m_attachments.append(label);
            }
    }
    // The copy is taken before hidden fields are added. A duplicate therefore always empties the
    // attachments, but empties a hidden field only when keptByDuplicate is false.
    m_droppedByDuplicate = m_attachments;
    for (const HiddenField& h : m_config.hidden) {
        auto* label = new QLabel(panel);
        label->setObjectName(QLatin1String(h.control));
        label->hide();
        m_hidden.append(label);
        if (!h.keptByDuplicate)
            m_droppedByDuplicate.append(label);
    }
    for (const FieldRule& rule : m_config.fieldRules)
        if (rule.onLeave)
            SetLeaveRule(Control(this, QLatin1String(rule.control)), rule.onLeave);
}

void RecordEditor::buildFields(QWidget* panel, QVBoxLayout* column)
{
    if (m_config.decoration) {
        auto* picture = new QLabel(panel);
        picture->setObjectName(QStringLiteral("imgDecorazione"));
        picture->setPixmap(QIcon(iconPath(m_config.decoration)).pixmap(QSize(40, 40)));
        column->addWidget(picture, 0, Qt::AlignLeft);
        m_hints->clearOn(picture);
    }

    // frame -> row -> the row's cells, built in the order of the table
    std::map<int, std::map<int, QHBoxLayout*>> rows;
    std::map<int, QFrame*> frames;
    QList<QWidget*> tabOrder;
    for (const EditorField& f : m_config.fields) {
        // A frame and a row are made on their first field, and later fields with the same numbers
        // join them. Frames go down the column in order of first appearance.
        QFrame*& frame = frames[f.section];
        if (!frame) {
            frame = new QFrame(panel);
            frame->setObjectName(QStringLiteral("shpSezione%1").arg(f.section, 2, 10, QLatin1Char('0')));
            frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: #dcdcdc; border-radius: 6px; }")
                                     .arg(frame->objectName()));
            auto* inside = new QHBoxLayout(frame);
            // Section 3 uses icon index 2. Section 0 wraps to a huge index, fails the bound test
            // and gets no picture.
            const std::size_t icon = std::size_t(f.section - 1);
            auto* picture = new QLabel(frame);
            if (icon < m_config.sectionIcons.size())
                picture->setPixmap(QIcon(iconPath(m_config.sectionIcons[icon])).pixmap(QSize(48, 48)));
            inside->addWidget(picture, 0, Qt::AlignTop);
            inside->addLayout(new QVBoxLayout, 1);
            column->addWidget(frame);
            m_hints->clearOn(frame);
        }
        QHBoxLayout*& row = rows[f.section][f.row];
        if (!row) {
            row = new QHBoxLayout;
            // Item 0 of the frame's layout is the picture, and item 1 is the column of rows added
            // after it.
            auto* lines = static_cast<QVBoxLayout*>(frame->layout()->itemAt(1)->layout());
            lines->addLayout(row);
        }

        const QString name = QLatin1String(f.control);
        // The three-letter prefix is dropped: "txtCognome" looks up "Cognome". If it is not found
        // in a release build, the width is 0, which gives no limit and a stretch of 1.
        const int index = layout().indexOf(name.mid(3));
        Q_ASSERT_X(index >= 0, "RecordEditor", "a field control without its record field");
        const int width = index >= 0 ? layout().field(index).width : 0;
        QWidget* control = MakeField(frame, f, (f.typing & Typing::NoMaxLength) ? 0 : width);

        auto* cell = new QVBoxLayout;
        cell->addStretch();  // captions and controls of a row line up at the bottom
        if (f.kind != FieldKind::Check) {
            auto* caption = new QLabel(QString::fromUtf8(f.caption), frame);
            caption->setBuddy(control);
            cell->addWidget(caption);
        }
        auto* line = new QHBoxLayout;
        line->addWidget(control, 1);
        cell->addLayout(line);
        // Check boxes take only their natural width.
        row->addLayout(cell, f.kind == FieldKind::Check ? 0 : Stretch(width));
        // Keyed by control name, so a button placed beside a field lands at the right of that
        // control.
        m_cells.insert(name, line);
        tabOrder.append(control);

        if (f.hint)
            m_hints->add(control, QString::fromUtf8(f.hint));
        // Check boxes get a hint and a Tab place but no key or typing rules, no focus frame, and
        // no place in the Enter chain.
        if (f.kind == FieldKind::Check)
            continue;
        SetKeyRule(control, f.rule);
        if (QLineEdit* edit = LineOf(control); edit && (f.typing & Typing::UpperOnKey))
            UpperCaseOnTyping(edit);
        // Any flag but UpperOnKey creates TypingRules, including flags it never reads.
        if (f.typing & ~Typing::UpperOnKey)
            new TypingRules(control, LineOf(control), f.typing);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            m_lists.append(combo);
        AddFocusFrame(control);
        m_chain.append(control);
    }
    column->addStretch();
    SetEnterChain(m_chain);
    // Tab order follows the table, check boxes included.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QToolButton* RecordEditor::addPicture(QWidget* parent, const char* name, const char* icon, const char* hint,
                                      const char* text)
{
    // icon must not be null. An empty icon string gives a button with only its text.
    QToolButton* b = MakePicture(parent, QLatin1String(name), *icon ? iconPath(icon) : QString(),
                                 QString::fromUtf8(text), 36);
    m_hints->add(b, QString::fromUtf8(hint));
    return b;
}

void RecordEditor::buildButtons(QWidget* column, QVBoxLayout* commands)
{
    static const Command before[] = {
        {"cmdNuovo", "nuovo", "Prepara la schermata per la registrazione di una nuova scheda.",
         &RecordEditor::cmdNuovoClick},
        {"cmdDuplica", "duplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
         &RecordEditor::cmdDuplicaClick},
        {"cmdFile", "file", "Allega file alla scheda corrente.", &RecordEditor::cmdFileClick},
        {"cmdSalva", "salva", "Salva la scheda corrente in archivio.", &RecordEditor::cmdSalvaClick},
        {"cmdTrova", "trova", "Trova una scheda in archivio.", &RecordEditor::search},
        {"cmdAnteprima", "anteprima", "Visualizza l'anteprima di stampa.", &RecordEditor::preview},
        {"cmdStampa", "stampa", "Stampa la scheda corrente.", &RecordEditor::print},
        {"cmdPDF", "pdf", "Esporta la scheda in formato PDF.", &RecordEditor::exportPdf},
    };
    static const Command after[] = {
        {"cmdEsporta", "esporta", "Esporta le schede in archivio in un file di Microsoft Excel.",
         &RecordEditor::exportArchive},
        {"cmdGuida", "guida", "Visualizza la pagina della guida sensibile al contesto.", &RecordEditor::cmdGuidaClick},
        {"cmdEsci", "esci", "Esci da questa schermata di lavoro.", nullptr},
    };
    auto addCommand = [&](const Command& c) {
        // Hidden commands are skipped by name before any button is made.
        if ((!m_config.attachments && QLatin1String(c.name) == QLatin1String("cmdFile"))
            || (!m_config.previewCommand && QLatin1String(c.name) == QLatin1String("cmdAnteprima"))
            || (!m_config.pdfCommand && QLatin1String(c.name) == QLatin1String("cmdPDF")))
            return;
        QToolButton* b = addPicture(column, c.name, c.icon, c.hint);
        if (c.click)
            connect(b, &QToolButton::clicked, this, c.click);
        else
            connect(b, &QToolButton::clicked, this, &QWidget::close);
        commands->addWidget(b);
    };
    for (const Command& c : before)
        addCommand(c);
    // The section's own commands sit after the prints; its other buttons
    // beside their fields.
    for (const EditorButton& own : m_config.buttons) {
        // If beside names no known field, line is null and the button goes to the command column.
        QHBoxLayout* line = own.beside ? m_cells.value(QLatin1String(own.beside)) : nullptr;
        // A button beside a field is parented to the frame that holds the field.
        QToolButton* b = addPicture(line ? Control(this, QLatin1String(own.beside))->parentWidget() : column,
                                    own.name, own.icon, own.hint, own.text);
        if (line) {
            b->setIconSize(QSize(22, 22));
            line->addWidget(b);
        } else {
            commands->addWidget(b);
        }
        // A button without a click handler is still made but does nothing.
        connect(b, &QToolButton::clicked, this, [this, click = own.click] {
            if (click)
                click(*this);
        });
    }
    for (const Command& c : after)
        addCommand(c);
}

void RecordEditor::buildNavigation(QWidget* strip, QHBoxLayout* arrows)
{
    static const Command steps[] = {
        {"cmdPrimo", "primo", "Visualizza la prima scheda in archivio.", &RecordEditor::cmdPrimoClick},
        {"cmdIndietro", "indietro", "Visualizza la scheda precedente in archivio.", &RecordEditor::cmdIndietroClick},
        {"cmdAvanti", "avanti", "Visualizza la scheda successiva in archivio.", &RecordEditor::cmdAvantiClick},
        {"cmdUltimo", "ultimo", "Visualizza l'ultima scheda in archivio.", &RecordEditor::cmdUltimoClick},
    };
    for (const auto& s : steps) {
        QToolButton* b = addPicture(strip, s.name, s.icon, s.hint);
        connect(b, &QToolButton::clicked, this, s.click);
        arrows->addWidget(b);
        // The position label goes between the back and forward arrows.
        if (s.click == &RecordEditor::cmdIndietroClick) {
            m_posizione = new QLabel(strip);
            m_posizione->setObjectName(QStringLiteral("lblPosizione"));
            m_posizione->setAlignment(Qt::AlignCenter);
            m_posizione->setMinimumWidth(60);
            QFont bold = m_posizione->font();
            bold.setBold(true);
            m_posizione->setFont(bold);
            m_hints->clearOn(m_posizione);
            arrows->addWidget(m_posizione);
        }
    }
}

QString RecordEditor::archivePath() const
{
    // The archive file name is appended directly to ProgramFolder's text.
    return ProgramFolder() + QLatin1String(m_config.archive);
}

QString RecordEditor::callerTag() const
{
    return QLatin1String(m_config.callerTag);
}

int RecordEditor::position() const
{
    // A blank or non-numeric label reads as 0, which means a new record.
    return Trim(m_posizione->text()).toInt();
}

void RecordEditor::showArchived(const Record& record, int number)
{
    ShowRecord(this, record);
    m_posizione->setText(QString::number(number));
}

void RecordEditor::showEvent(QShowEvent* event)
{
    // Every showing by the program starts on an empty, unsaved record; a
    // window restored by the desktop keeps what it shows.
    if (!event->spontaneous()) {
        blankRecord();
        if (m_config.clearListsOnShow)
            clearLists();
        focusFirst();
    }
    SectionWindow::showEvent(event);
}

void RecordEditor::blankRecord()
{
    for (const EditorField& f : m_config.fields) {
        QWidget* w = Control(this, QLatin1String(f.control));
        // Check boxes are unchecked, and every other control is emptied.
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(false);
        else
            SetWidgetText(w, QString());
    }
    for (const FieldRule& rule : m_config.fieldRules)
        SetWidgetText(Control(this, QLatin1String(rule.control)), QString::fromUtf8(rule.blank));
    for (QLabel* label : m_attachments + m_hidden)
        label->clear();
    // A cleared position makes the next save append a new record.
    m_posizione->clear();
}

void RecordEditor::clearLists()
{
    for (QComboBox* combo : m_lists)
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
    // The current position is read before the archive is opened.
    const int p = position();
    // The record to read, 0 when the command stays silent or meets an
    // empty archive.
    auto target = [step, p](int count) {
        // With p=5 and count=8: First gives 1, Last gives 8, Next gives 6 and Previous gives 4.
        // Next at p=8 gives 0, so nothing changes. On a new record (p=0), both Next and Previous
        // give 1. Previous at p=1 stays silent even on an empty archive.
        if ((step == Step::Previous && p == 1) || count == 0)
            return 0;
        switch (step) {
        case Step::First: return 1;
        case Step::Last: return count;
        case Step::Next: return p < count ? p + 1 : 0;
        case Step::Previous: return p >= 2 ? p - 1 : 1;
        }
        return 0;
    };
    int count = 0;
    int n = 0;
    std::optional<Record> record;
    // The record is read and decoded whole before any control changes.
    if (!ArchiveGuard(m_config.accessFailure, [&] {
            Archive archive(archivePath(), layout());
            count = archive.count();
            n = target(count);
            if (n > 0)
                record = archive.read(n);
        }))
        return;
    // The screen changes only if a record was read. Next past the end on a non-empty archive does
    // nothing.
    if (record) {
        showArchived(*record, n);
    } else if (count == 0 && !(step == Step::Previous && p == 1)) {
        if (step == Step::Next)
            m_posizione->clear();
        MessageDlg(MsgType::Information, MsgArchiveEmpty);
    }
}

void RecordEditor::cmdSalvaClick()
{
    // Fields are tested in table order. The first empty one gets the warning and the focus, and
    // nothing more is checked.
    for (const RequiredField& f : m_config.required) {
        QWidget* w = Control(this, QLatin1String(f.control));
        if (Trim(WidgetText(w)).isEmpty()) {
            MessageDlg(MsgType::Warning, QString::fromUtf8(f.message));
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (m_config.beforeSave && !m_config.beforeSave(*this))
        return;
    const int p = position();
    // The record is collected from the controls before the archive is opened.
    const Record record = CollectRecord(this, layout());
    int n = p;
    if (!ArchiveGuard(m_config.accessFailure, [&] {
            Archive archive(archivePath(), layout());
            // A shown record is overwritten in place; a new one is appended and takes the number
            // append returns.
            if (p > 0)
                archive.write(p, record);
            else
                n = archive.append(record);
        }))
        return;
    // The new number goes on screen, so a second save overwrites instead of appending again.
    m_posizione->setText(QString::number(n));
    MessageDlg(MsgType::Information, p > 0 ? MsgChangesSaved : MsgRecordInserted);
}

void RecordEditor::cmdDuplicaClick()
{
    // Only a record that is saved and shown can be duplicated.
    if (Trim(m_posizione->text()).isEmpty()) {
        MessageDlg(MsgType::Warning, MsgDuplicateNeedsSave);
        return;
    }
    // The archive is opened before the window changes, so that a folder
    // that refuses it leaves the record on screen as it was.
    if (!ArchiveGuard(m_config.accessFailure, [&] { RecordFile(archivePath(), layout().size()); }))
        return;
    // The fields stay as they are. Only the dropped labels and the position go, so the next save
    // appends a copy.
    for (QLabel* label : m_droppedByDuplicate)
        label->clear();
    m_posizione->clear();
    focusFirst();
    MessageDlg(MsgType::Information, MsgDuplicateReady);
}

void RecordEditor::cmdFileClick()
{
    OpenAttachments(this, callerTag());
}

void RecordEditor::cmdGuidaClick()
{
    ShowHelp(this, QString::fromUtf8(m_config.helpTitle), QString::fromUtf8(m_config.helpText));
}

void RecordEditor::search()
{
    if (m_config.search)
        m_config.search(*this);
}

void RecordEditor::preview()
{
    // The print configuration is fetched again on each command, and nothing happens when the
    // section has none.
    if (m_config.recordPrint)
        RecordPreview(m_config.recordPrint(), this);
}

void RecordEditor::print()
{
    if (m_config.recordPrint)
        RecordPrint(m_config.recordPrint(), this);
}

void RecordEditor::exportPdf()
{
    if (m_config.recordPrint)
        RecordPdf(m_config.recordPrint(), this);
}

void RecordEditor::exportArchive()
{
    // With no export definition, the command does nothing.
    if (m_config.exportDefinition)
        RunExport(this, m_config.exportDefinition());
}

}  // namespace motrivo
