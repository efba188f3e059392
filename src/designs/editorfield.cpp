#include "editorfield.h"

#include "ui/controls.h"
#include "ui/keyrules.h"
#include "core/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace motrivo {
namespace {

// A text as the typing rules that trim or upper-case it leave it.
QString Reshaped(QString text, bool trim, bool upper)
{
    if (trim)
        text = Trim(text);
    if (upper)
        text = UpperAZ(text);
    return text;
}

// The typing rules that run on key release, on leaving and on entering a
// field; the keystroke rule is UpperCaseOnTyping.
class TypingFilter : public QObject {
public:
    TypingFilter(QWidget* field, QLineEdit* edit, TypingRules rules)
        : QObject(field), m_edit(edit), m_combo(qobject_cast<QComboBox*>(field)), m_rules(rules)
    {
        field->installEventFilter(this);
        if (edit && edit != field)
            edit->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease:
            reshape(m_rules.testFlag(TypingRule::TrimOnRelease), m_rules.testFlag(TypingRule::UpperOnRelease));
            break;
        case QEvent::FocusOut:
            reshape(m_rules.testFlag(TypingRule::TrimOnLeave), m_rules.testFlag(TypingRule::UpperOnLeave));
            break;
        case QEvent::FocusIn:
            if (m_rules.testFlag(TypingRule::ClearListOnFocus) && m_combo)
                ClearSelection(m_combo);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void reshape(bool trim, bool upper)
    {
        if (!m_edit || (!trim && !upper))
            return;
        const QString text = Reshaped(m_edit->text(), trim, upper);
        if (text != m_edit->text()) {
            const int pos = qMin<int>(m_edit->cursorPosition(), text.size());
            m_edit->setText(text);
            m_edit->setCursorPosition(pos);
        }
    }

    QLineEdit* m_edit;
    QComboBox* m_combo;
    TypingRules m_rules;
};

// Items are separated by "|" where one holds a blank ("Sede officina"),
// by blanks otherwise.
QStringList ComboItems(const char* items)
{
    const QString text = QString::fromUtf8(items);
    return text.split(text.contains(u'|') ? u'|' : u' ', Qt::SkipEmptyParts);
}

// The character a field is measured in: a capital where the text is made
// upper-case (a code, a number plate), otherwise a figure, as wide as the
// average letter (a postcode, a date, an amount).
QChar Measure(TypingRules typing)
{
    const TypingRules upper = TypingRule::UpperOnKey | TypingRule::UpperOnRelease | TypingRule::UpperOnLeave;
    return typing & upper ? u'M' : u'0';
}

// An edit never narrower than `shown` characters, measured in whatever
// font it has when a layout asks.
class WholeTextEdit : public QLineEdit {
public:
    WholeTextEdit(QWidget* parent, int shown, TypingRules typing) : QLineEdit(parent), m_sample(shown, Measure(typing))
    {
    }

    QSize minimumSizeHint() const override
    {
        QSize size = QLineEdit::minimumSizeHint();
        if (m_sample.isEmpty())
            return size;
        // Around its text an edit keeps its frame, its own margin of two
        // pixels a side, its text margins, and the cursor after the last
        // character.
        const QMargins margins = textMargins() + contentsMargins();
        const int inside = fontMetrics().horizontalAdvance(m_sample) + 1 + 2 * 2 + margins.left() + margins.right();
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QSize whole = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inside, size.height()), this);
        size.setWidth(qMax(size.width(), whole.width()));
        return size;
    }

private:
    QString m_sample;
};

// What a field shows whole: the table's count, or its whole length when short.
int ShownWhole(const EditorField& f, int limit)
{
    if (f.shownWhole > 0)
        return f.shownWhole;
    return limit > 0 && limit <= kShownWhole ? limit : 0;
}

QWidget* MakeControl(QWidget* parent, const EditorField& f, int limit)
{
    switch (f.kind) {
    case FieldKind::Edit: {
        auto* e = new WholeTextEdit(parent, ShownWhole(f, limit), f.typing);
        if (f.align)
            e->setAlignment(f.align);
        if (limit > 0 && (f.limit == LengthLimit::TypingOnly || f.limit == LengthLimit::WholeInsertions))
            LimitTyping(e, limit, f.limit == LengthLimit::WholeInsertions);
        else if (limit > 0)
            e->setMaxLength(limit);
        return e;
    }
    case FieldKind::Combo: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);  // a typed code is taken as typed
        if (f.items)
            c->addItems(ComboItems(f.items));
        c->setCurrentIndex(-1);
        if (limit > 0 && f.limit == LengthLimit::WholeInsertions)
            LimitTyping(c->lineEdit(), limit, true);
        else if (limit > 0)
            c->lineEdit()->setMaxLength(limit);
        return c;
    }
    case FieldKind::Memo: {
        auto* m = new QPlainTextEdit(parent);
        if (limit > 0)
            QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, limit] {
                if (m->toPlainText().size() > limit)
                    m->setPlainText(m->toPlainText().left(limit));
            });
        return m;
    }
    case FieldKind::Check: {
        auto* box = new QCheckBox(QString::fromUtf8(f.caption), parent);
        if (f.items) {
            const QStringList texts = QString::fromUtf8(f.items).split(u'|');
            SetFlagTexts(box, texts.value(0), texts.value(1));
        }
        return box;
    }
    case FieldKind::Label: {
        auto* label = new QLabel(parent);
        if (f.align)
            label->setAlignment(f.align | Qt::AlignVCenter);
        return label;
    }
    }
    return nullptr;
}

}  // namespace

const FieldPart& PartNamed(const std::vector<std::unique_ptr<FieldPart>>& parts, const char* control,
                           const char* form)
{
    for (const auto& part : parts)
        if (qstrcmp(part->spec().control, control) == 0)
            return *part;
    qFatal("%s is no field of %s", control, form);
}

QAbstractButton* ButtonNamed(const QHash<QString, QAbstractButton*>& buttons, const char* name, const char* form)
{
    QAbstractButton* b = buttons.value(QLatin1String(name));
    if (!b)
        qFatal("%s is no button of %s", name, form);
    return b;
}

void ClearSelection(QComboBox* combo)
{
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

void ClearSelectionOnFocus(QComboBox* combo)
{
    new TypingFilter(combo, combo->lineEdit(), TypingRule::ClearListOnFocus);
}

FieldPart::FieldPart(QWidget* parent, const EditorField& spec, int width)
    : m_spec(spec)
{
    const int limit = spec.length > 0 ? spec.length : width;
    m_control = MakeControl(parent, spec, spec.limit == LengthLimit::Unlimited ? 0 : limit);
    m_control->setObjectName(QLatin1String(spec.control));
    if (auto* c = combo())
        m_edit = c->lineEdit();
    else
        m_edit = qobject_cast<QLineEdit*>(m_control);
    if (!chained())
        return;
    SetKeyRule(m_control, spec.rule);
    // A leave rule puts a pasted text in shape; without one, a paste the
    // key rule would have swallowed is refused.
    if (m_edit && spec.rule == KeyRule::Digits && !spec.onLeave)
        RefuseNonDigits(m_edit);
    if (m_edit && spec.typing.testFlag(TypingRule::UpperOnKey))
        UpperCaseOnTyping(m_edit);
    if (spec.typing & ~TypingRules(TypingRule::UpperOnKey))
        new TypingFilter(m_control, m_edit, spec.typing);
    if (spec.onLeave)
        m_leave = spec.onLeave;
    else if (spec.rule == KeyRule::ListOnly && combo())
        m_leave = [items = ComboItems(spec.items)](const QString& text) { return KeepListed(items, text); };
    if (m_leave)
        SetLeaveRule(m_control, m_leave);
    if (spec.framed)
        AddFocusFrame(m_control);
}

QComboBox* FieldPart::combo() const
{
    return qobject_cast<QComboBox*>(m_control);
}

bool FieldPart::hasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == m_control || focus == m_edit);
}

void FieldPart::blank()
{
    if (auto* box = qobject_cast<QCheckBox*>(m_control))
        box->setChecked(false);
    else
        SetWidgetText(m_control, QString::fromUtf8(m_spec.blank));
}

void FieldPart::leave()
{
    if (!m_edit)
        return;
    // In the order leaving runs them: the typing rules' trim and upper case,
    // then the leave rule.
    QString text = Reshaped(m_edit->text(), m_spec.typing.testFlag(TypingRule::TrimOnLeave),
                            m_spec.typing.testFlag(TypingRule::UpperOnLeave));
    if (m_leave)
        text = m_leave(text);
    if (text != m_edit->text())
        m_edit->setText(text);
}

}  // namespace motrivo
