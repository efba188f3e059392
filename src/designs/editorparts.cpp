/*
 * Builds the parts an editor window has besides its fields, and runs the archive steps behind its
 * commands. CommandStrip puts named pictures in a box layout and registers each one's hint;
 * ArrowStrip is a horizontal CommandStrip with the position label placed between the second and
 * third arrows. ArrowStrip::go and StoreRecord do their archive work inside ArchiveGuard, so an
 * exception from opening, reading or writing becomes MsgArchiveAccess and a false or 0 result.
 * NavigationStep, which has no side effects, decides which record an arrow reads. RequiredFilled
 * runs before StoreRecord in a save, and ShowSaved gives the closing message after it.
 */
#include "editorparts.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/hints.h"
#include "ui/resources.h"
#include "core/messages.h"
#include "core/record.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "ui/windowkinds.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <optional>

namespace motrivo {
namespace {

// The arrows are small beside the commands, around a record number of up
// to five figures.
constexpr int kArrowPicture = 28;
// A picture beside a field stands as high as the field.
constexpr int kFieldPicture = 22;
// Five digits sets the label's minimum width, so the arrows stay put as the number grows up to
// 99999.
const QString kWidestPosition = QStringLiteral("00000");

}  // namespace

// In Step order, because ArrowStrip indexes m_arrows by int(Step); the null captions make each
// arrow a picture alone.
const PictureCommand RecordArrows[4] = {
    {"cmdPrimo", "primo", nullptr, "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "indietro", nullptr, "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "avanti", nullptr, "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "ultimo", nullptr, "Visualizza l'ultima scheda in archivio."},
};

QToolButton* MakeFieldButton(QWidget* parent, const EditorButton& button, StatusHints* hints)
{
    // An empty icon string means a caption-only button: it gets no picture path, and turning
    // auto-raise off draws it raised.
    const bool captionOnly = !*button.icon;
    const QString icon = captionOnly ? QString() : IconPath(button.icon);
    QToolButton* b =
        MakePicture(parent, QLatin1String(button.name), icon, QString::fromUtf8(button.caption), kFieldPicture);
    if (captionOnly)
        b->setAutoRaise(false);
    hints->add(b, QString::fromUtf8(button.hint));
    return b;
}

CommandStrip::CommandStrip(QWidget* parent, const char* name, Qt::Orientation orientation, StatusHints* hints,
                           int pictureSize)
    : m_strip(new QWidget(parent)), m_orientation(orientation), m_hints(hints), m_pictureSize(pictureSize)
{
    m_strip->setObjectName(QLatin1String(name));
    // The strip's orientation picks the box direction; the zero margins and 2-pixel spacing keep
    // the pictures tight.
    m_box = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, m_strip);
    m_box->setContentsMargins(0, 0, 0, 0);
    m_box->setSpacing(2);
    m_hints->clearOn(m_strip);
}

QToolButton* CommandStrip::add(const PictureCommand& command)
{
    QToolButton* b = MakePicture(m_strip, QLatin1String(command.name),
                                 IconPath(command.icon),
                                 QString::fromUtf8(command.caption), m_pictureSize);
    // A column of twelve pictures with their captions under them would not
    // fit the panel's height: beside them, the column is wider instead.
    if (command.caption && m_orientation == Qt::Vertical) {
        // Only vertical strips with a caption take this branch. A row keeps the picture with its
        // caption under it, and the arrows have no caption.
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(28, 28));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    m_hints->add(b, QString::fromUtf8(command.hint));
    m_box->addWidget(b);
    return b;
}

void CommandStrip::addWidget(QWidget* widget)
{
    m_box->addWidget(widget);
}

// Examples: Next at record 5 of 5 reads 0, so nothing changes. Previous on a new record (position
// 0) reads record 1. Last with 12 records reads 12.
StepOutcome NavigationStep(Step step, int position, int count)
{
    // Previous at record 1 is silent, even on an archive emptied meanwhile.
    if (step == Step::Previous && position == 1)
        return {};
    // Only Next empties the label here; First, Last and Previous leave it as it is and just report
    // the empty archive.
    if (count == 0)
        return {.archiveEmpty = true, .clearsPosition = step == Step::Next};
    switch (step) {
    case Step::First: return {.read = 1};
    case Step::Last: return {.read = count};
    case Step::Next: return {.read = position < count ? position + 1 : 0};
    // From a new record: record 1, not the last.
    case Step::Previous: return {.read = position >= 2 ? position - 1 : 1};
    }
    // Reached only with a value outside the four Steps: nothing is read.
    return {};
}

ArrowStrip::ArrowStrip(QWidget* parent, const char* name, StatusHints* hints, const PictureCommand (&arrows)[4])
    : m_strip(parent, name, Qt::Horizontal, hints, kArrowPicture)
{
    for (int i = 0; i < 4; ++i) {
        m_arrows[i] = m_strip.add(arrows[i]);
        // Adding the label right after the Previous arrow gives the order cmdPrimo, cmdIndietro,
        // lblPosizione, cmdAvanti, cmdUltimo.
        if (i == int(Step::Previous)) {
            m_posizione = new QLabel(m_strip.widget());
            m_posizione->setObjectName(QStringLiteral("lblPosizione"));
            m_posizione->setAlignment(Qt::AlignCenter);
            QFont bold = m_posizione->font();
            bold.setBold(true);
            m_posizione->setFont(bold);
            // The 8 extra pixels keep the bold figures off the label's edges.
            m_posizione->setMinimumWidth(m_posizione->fontMetrics().horizontalAdvance(kWidestPosition) + 8);
            hints->clearOn(m_posizione);
            m_strip.addWidget(m_posizione);
        }
    }
}

int ArrowStrip::position() const
{
    // An empty label does not parse, so it gives 0, the value NavigationStep treats as a new
    // record.
    return Trim(m_posizione->text()).toInt();
}

void ArrowStrip::setPosition(int number)
{
    m_posizione->setText(QString::number(number));
}

void ArrowStrip::clear()
{
    m_posizione->clear();
}

void ArrowStrip::go(Step step, const QString& archive, const RecordLayout& layout, MsgType box,
                    const std::function<void(const Record&)>& show)
{
    StepOutcome outcome;
    std::optional<Record> record;
    // The count and the read both happen inside the guard, so when either throws, the window and
    // the label stay as they were.
    if (!ArchiveGuard(box, [&] {
            Archive file(archive, layout);
            outcome = NavigationStep(step, position(), file.count());
            if (outcome.read > 0)
                record = file.read(outcome.read);
        }))
        return;
    if (record) {
        // The window is filled before the label changes, so the label only shows a record that is
        // actually on screen.
        show(*record);
        setPosition(outcome.read);
    }
    if (outcome.clearsPosition)
        clear();
    if (outcome.archiveEmpty)
        MessageDlg(MsgType::Information, MsgArchiveEmpty);
}

bool ArchiveGuard(MsgType box, const std::function<void()>& work)
{
    // Only std::exception is caught; anything else thrown passes through to the caller.
    try {
        work();
        return true;
    } catch (const std::exception&) {
        MessageDlg(box, MsgArchiveAccess);
        return false;
    }
}

bool RequiredFilled(const QList<RequiredControl>& required)
{
    for (const RequiredControl& r : required) {
        // The list order decides which control gets the warning and the focus; an empty edit
        // scores 0 against the default minimum of 1.
        if (Trim(WidgetText(r.control)).size() < r.minLength) {
            MessageDlg(MsgType::Warning, r.message);
            r.control->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

int StoreRecord(const QString& archive, const RecordLayout& layout, int position, const Record& record, MsgType box)
{
    // When the record overwrites, `position` is already its number; append replaces it with the
    // new record's number.
    int stored = position;
    if (!ArchiveGuard(box, [&] {
            Archive file(archive, layout);
            if (position > 0)
                file.write(position, record);
            else
                stored = file.append(record);
        }))
        return 0;
    return stored;
}

void ShowSaved(int previousPosition, const char* appended)
{
    if (previousPosition > 0)
        MessageDlg(MsgType::Information, MsgChangesSaved);
    else
        MessageDlg(MsgType::Information, appended ? QString::fromUtf8(appended) : MsgRecordInserted);
}

}  // namespace motrivo
