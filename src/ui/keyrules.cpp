/*
 * Keeps each field's typing behaviour in one FieldBehaviour object. It is a child of the field,
 * found by its fixed object name, created on first use and installed as an event filter on the
 * field, and also on the line edit of an editable combo. SetKeyRule, SetEnterNext, SetLeaveRule
 * and AddFocusFrame each fill one member of that object, so they can be called in any order and
 * more than once. The Filter*Key functions judge single key presses, while TypingLimit, DigitsOnly
 * and UpperCaseOnTyping act on the text after an edit.
 */
#include "keyrules.h"

#include "core/text.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <functional>

namespace motrivo {
namespace {

bool isDigitChar(const QString& t) { return t.size() == 1 && t[0] >= u'0' && t[0] <= u'9'; }
bool isEditingKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right;
}
bool isWindowKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}
// F4 and Alt+Up/Down drop a combo's list down: the way to a value by keyboard.
bool opensList(const QKeyEvent& e)
{
    return e.key() == Qt::Key_F4
           || ((e.key() == Qt::Key_Down || e.key() == Qt::Key_Up) && e.modifiers().testFlag(Qt::AltModifier));
}

const QString& descriptionStops()
{
    static const QString stops = QStringLiteral(
        "&/<>\u00A3"
        "\u00C0\u00C1\u00C2\u00C4\u00C7\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF\u00D1"
        "\u00D2\u00D3\u00D4\u00D6\u00D9\u00DA\u00DB\u00DC"
        "\u00E0\u00E1\u00E2\u00E4\u00E7\u00E8\u00E9\u00EA\u00EB\u00EC\u00ED\u00EE\u00EF\u00F1"
        "\u00F2\u00F3\u00F4\u00F6\u00F9\u00FA\u00FB\u00FC");
    return stops;
}

QLineEdit* EditOf(QObject* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// Key rule, Enter chain and focus frame of one field live in one filter.
class FieldBehaviour : public QObject {
public:
    explicit FieldBehaviour(QWidget* field) : QObject(field), m_field(field)
    {
        setObjectName(QLatin1String(kName));
    }
    static constexpr const char* kName = "motrivoFieldBehaviour";

    // Looks for an existing behaviour among the field's direct children before making one, so a
    // field has at most one and its filters are installed once.
    static FieldBehaviour* of(QWidget* field)
    {
        QWidget* target = field;
        // An editable combo takes keys through its line edit, so the filter goes on the edit as
        // well as on the combo.
        if (auto combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
            target = combo->lineEdit();
        auto* b = static_cast<FieldBehaviour*>(
            field->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
        if (!b) {
            b = new FieldBehaviour(field);
            target->installEventFilter(b);
            if (target != field)
                field->installEventFilter(b);
        }
        return b;
    }

    KeyRule rule = KeyRule::None;
    QPointer<QWidget> next;
    QPointer<QWidget> frame;
    std::function<QString(const QString&)> onLeave;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Enter with a next field is consumed here, before the key rule, so no rule can
            // swallow it. Without a next field, Enter falls through to the rule, where window keys
            // pass.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && next) {
                FocusAsTab(next);
                return true;
            }
            // A list-only combo's text is never edited piece by piece: Backspace or Delete empties
            // it whole, and the key itself goes no further.
            if (rule == KeyRule::ListOnly && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)) {
                if (auto* edit = EditOf(m_field))
                    edit->clear();
                return true;
            }
            return !KeyPasses(rule, *key);
        }
        case QEvent::FocusIn:
            if (frame)
                frame->show();
            break;
        case QEvent::FocusOut:
            if (frame)
                frame->hide();
            // After the frame is hidden. An editable combo hands its focus
            // events to its edit directly, past any filter: take the edit.
            if (auto* edit = EditOf(watched); edit && onLeave) {
                // The text is written back only when the rule changed it.
                const QString text = onLeave(edit->text());
                if (text != edit->text())
                    edit->setText(text);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            // Only the field's own geometry moves the frame. The combo's edit also sends these
            // events, relative to the combo, and they are ignored.
            if (watched == m_field)
                placeFrame();
            break;
        default:
            break;
        }
        return false;
    }

    void placeFrame()
    {
        if (frame && m_field) {
            // Grows the field's rectangle by kFocusFrameWidth on each side, in the parent's
            // coordinates. A field at (10,10) sized 100x20 gets a frame at (6,6) sized 108x28. The
            // frame is stacked just below the field, so the field is drawn over its middle.
            frame->setGeometry(m_field->geometry().adjusted(-kFocusFrameWidth, -kFocusFrameWidth, kFocusFrameWidth,
                                                            kFocusFrameWidth));
            frame->stackUnder(m_field);
        }
    }

private:
    QWidget* m_field;
};

}  // namespace

bool FilterDigitsKey(const QKeyEvent& e)
{
    return isWindowKey(e.key()) || isEditingKey(e.key()) || isDigitChar(e.text());
}

bool FilterAmountKey(const QKeyEvent& e)
{
    return FilterDigitsKey(e) || e.text() == QStringLiteral(",");
}

bool FilterAlphanumericKey(const QKeyEvent& e)
{
    if (FilterDigitsKey(e))
        return true;
    const QString t = e.text();
    return t.size() == 1 && ((t[0] >= u'A' && t[0] <= u'Z') || (t[0] >= u'a' && t[0] <= u'z'));
}

bool FilterDescriptionKey(const QKeyEvent& e)
{
    const QString t = e.text();
    // Every key except one carrying a single stop character passes. Keys with no text are
    // included, so Enter and the arrows are never stopped by this rule.
    return !(t.size() == 1 && descriptionStops().contains(t[0]));
}

bool FilterRegistryKey(const QKeyEvent& e)
{
    return FilterDescriptionKey(e) && e.text() != QStringLiteral("\u00B0");
}

bool KeyPasses(KeyRule rule, const QKeyEvent& e)
{
    switch (rule) {
    case KeyRule::None: return true;
    case KeyRule::Digits: return FilterDigitsKey(e);
    case KeyRule::Amount: return FilterAmountKey(e);
    case KeyRule::Alphanumeric: return FilterAlphanumericKey(e);
    case KeyRule::Description: return FilterDescriptionKey(e);
    case KeyRule::Registry: return FilterRegistryKey(e);
    case KeyRule::ListOnly:
        // Everything else, letters and digits included, is swallowed. In the filter, Backspace and
        // Delete are handled before this point.
        return isWindowKey(e.key()) || e.key() == Qt::Key_Left || e.key() == Qt::Key_Right || opensList(e);
    }
    return true;
}

void SetKeyRule(QWidget* field, KeyRule rule)
{
    FieldBehaviour::of(field)->rule = rule;
}

namespace {

// A limit on what the user types or pastes that leaves text set by the
// program alone (setMaxLength would cut that too). An edit that makes the
// text longer than the limit, or than it already was, loses the characters
// just inserted beyond it; with `whole`, the edit is undone altogether.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* edit, int limit, bool whole) : QObject(edit), m_edit(edit), m_limit(limit), m_whole(whole)
    {
        // textEdited comes before textChanged, so m_before is still the
        // text before the user's edit when the cut is made.
        connect(edit, &QLineEdit::textEdited, this, [this] { cut(); });
        connect(edit, &QLineEdit::textChanged, this, [this] { m_before = m_edit->text(); });
    }

private:
    void cut()
    {
        QString text = m_edit->text();
        // The new length is measured against the longer of the limit and the text before the edit,
        // so a longer text set by the program may stay but not grow. With limit 5 and "abcd",
        // pasting "xyz" at the end gives 7 characters, an excess of 2 and 3 inserted.
        const int excess = int(text.size()) - qMax(m_limit, int(m_before.size()));
        if (excess <= 0)
            return;
        // The insertion ends at the cursor: it started as many characters
        // before it as the text grew.
        const int inserted = int(text.size() - m_before.size());
        // Continuing the example with the cursor at 7: a plain limit removes 2 characters from
        // position 5, leaving "abcdx". With whole, the text goes back to "abcd" and the cursor to
        // 4.
        const int from = qMax(0, m_edit->cursorPosition() - (m_whole ? inserted : excess));
        // setText emits textChanged but not textEdited, so m_before takes the restored text and
        // cut does not run again.
        if (m_whole) {
            m_edit->setText(m_before);
        } else {
            text.remove(from, excess);
            m_edit->setText(text);
        }
        m_edit->setCursorPosition(from);
    }

    QLineEdit* m_edit;
    int m_limit;
    bool m_whole;
    QString m_before;
};

class DigitsOnly : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the change, so a paste containing anything other than
    // digits leaves the text as it was.
    State validate(QString& input, int&) const override { return IsAllDigits(input) ? Acceptable : Invalid; }
};

}  // namespace

void LimitTyping(QLineEdit* edit, int limit, bool whole)
{
    new TypingLimit(edit, limit, whole);
}

void RefuseNonDigits(QLineEdit* edit)
{
    edit->setValidator(new DigitsOnly(edit));
}

QString KeepListed(const QStringList& items, const QString& text)
{
    // Membership is tested on the trimmed text, with letter case, but the text is returned
    // untrimmed. For items A and B, " A " stays " A " and "a" becomes empty.
    return items.contains(Trim(text)) ? text : QString();
}

void UpperCaseOnTyping(QLineEdit* edit, bool trim)
{
    // The text as it stands now, not as the signal carried it: a typing
    // limit that ran first may already have cut what went past it.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, trim] {
        const QString text = edit->text();
        const QString upper = UpperAZ(trim ? Trim(text) : text);
        if (upper != text) {
            // Trimming can shorten the text, so the cursor is clamped to the new length. setText
            // sends no textEdited, so this handler does not run again.
            const int pos = qMin<int>(edit->cursorPosition(), upper.size());
            edit->setText(upper);
            edit->setCursorPosition(pos);
        }
    });
}

void SetEnterChain(const QList<QWidget*>& chain)
{
    for (qsizetype i = 0; i < chain.size(); ++i)
        SetEnterNext(chain[i], chain[(i + 1) % chain.size()]);
}

void SetEnterNext(QWidget* field, QWidget* next)
{
    FieldBehaviour::of(field)->next = next;
}

QWidget* NextInChain(QWidget* field)
{
    return FieldBehaviour::of(field)->next;
}

void FocusAsTab(QWidget* next)
{
    next->setFocus(Qt::TabFocusReason);
}

QString FocusFrameName(const QString& fieldName)
{
    static const char* const prefixes[] = {"txt", "cbo", "mem"};
    for (const char* p : prefixes)
        if (fieldName.startsWith(QLatin1String(p)))
            return QStringLiteral("eff") + fieldName.mid(3);
    return QStringLiteral("eff") + fieldName;
}

void SetLeaveRule(QWidget* field, std::function<QString(const QString&)> rule)
{
    FieldBehaviour::of(field)->onLeave = std::move(rule);
}

QWidget* AddFocusFrame(QWidget* field)
{
    FieldBehaviour* b = FieldBehaviour::of(field);
    if (!b->frame) {
        // The frame is a sibling of the field, not a child, so it can reach round the field's
        // edges. It lets mouse events through to the widgets beneath it.
        auto* frame = new QFrame(field->parentWidget());
        frame->setObjectName(FocusFrameName(field->objectName()));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->setStyleSheet(QStringLiteral(
            "QFrame { background: yellow; border: 1px solid qlineargradient(x1:0, y1:0, x2:0, y2:1,"
            " stop:0 #c8a000, stop:1 #fff3a0); border-radius: 3px; }"));
        frame->hide();
        b->frame = frame;
        field->installEventFilter(b);
        // Placed at once, so the frame is right even before the field's next move, resize or show.
        b->placeFrame();
    }
    return b->frame;
}

}  // namespace motrivo
