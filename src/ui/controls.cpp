/*
 * Reads and writes windows through control names. Control finds a widget by its object name, and
 * WidgetText and SetWidgetText act on the widget according to its kind. The flag functions turn a
 * check box into a pair of stored texts, kept as dynamic properties on the box itself.
 * FieldControls resolves a whole layout at once into a vector indexed like the layout's fields,
 * and ShowRecord and CollectRecord walk that vector in field order, so a vector passed to them
 * must come from the same layout.
 */
#include "controls.h"

#include "core/text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace motrivo {

const QString kYes = QStringLiteral("S\u00EC");
const QString kNo = QStringLiteral("No");

// The window itself counts when its own name matches. Otherwise findChild searches all
// descendants, not only direct children. A null window gives nullptr.
QWidget* Control(const QWidget* window, const QString& name)
{
    if (!window)
        return nullptr;
    if (window->objectName() == name)
        return const_cast<QWidget*>(window);
    return window->findChild<QWidget*>(name);
}

QString WidgetText(const QWidget* w)
{
    // A null widget, or one of an unlisted kind, falls through every cast and gives the empty
    // string.
    if (auto e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

void SetWidgetText(QWidget* w, const QString& text)
{
    if (auto e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // Shows the start of a long text rather than its end.
        e->setCursorPosition(0);
    } else if (auto c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(text);
    } else if (auto t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
    } else if (auto b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    }
}

QString ControlText(const QWidget* window, const QString& name)
{
    return WidgetText(Control(window, name));
}

bool SetControlText(QWidget* window, const QString& name, const QString& text)
{
    QWidget* w = Control(window, name);
    if (!w)
        return false;
    SetWidgetText(w, text);
    return true;
}

namespace {

// The pair travels with the box, so that every reader and writer of
// records (editors, lists, prints) sees the same texts without a table.
constexpr const char* kTickedText = "motrivoTickedText";
constexpr const char* kUntickedText = "motrivoUntickedText";

QString TickedText(const QCheckBox* box)
{
    const QVariant text = box->property(kTickedText);
    // A box never given texts by SetFlagTexts ticks on kYes.
    return text.isValid() ? text.toString() : kYes;
}

}  // namespace

void SetFlagTexts(QCheckBox* box, const QString& ticked, const QString& unticked)
{
    box->setProperty(kTickedText, ticked);
    box->setProperty(kUntickedText, unticked);
}

void SetFlag(QCheckBox* box, const QString& stored)
{
    // Only an exact match of the trimmed text ticks: with texts Deposito/Montato, a stored
    // "Deposito  " ticks and "deposito" does not.
    if (box)
        box->setChecked(Trim(stored) == TickedText(box));
}

QString FlagText(const QCheckBox* box)
{
    if (!box)
        return kNo;
    if (box->isChecked())
        return TickedText(box);
    const QVariant unticked = box->property(kUntickedText);
    return unticked.isValid() ? unticked.toString() : kNo;
}

QWidget* FieldControl(const QWidget* window, const QString& field)
{
    // The prefixes are tried in this order and the first name found wins, so a txt control hides a
    // chk control of the same field. Each try walks the window's controls.
    static const char* const prefixes[] = {"txt", "chk", "lbl", "mem"};
    for (const char* p : prefixes)
        if (QWidget* w = Control(window, QLatin1String(p) + field))
            return w;
    return nullptr;
}

QVector<QWidget*> FieldControls(const QWidget* window, const RecordLayout& layout)
{
    QVector<QWidget*> controls;
    for (int i = 0; i < layout.fieldCount(); ++i)
        controls.append(FieldControl(window, layout.field(i).name));
    return controls;
}

void ShowRecord(QWidget* window, const Record& record)
{
    ShowRecord(FieldControls(window, record.layout()), record);
}

void ShowRecord(const QVector<QWidget*>& controls, const Record& record)
{
    for (int i = 0; i < record.layout().fieldCount(); ++i) {
        QWidget* w = controls.at(i);
        // The check box test comes first because a QCheckBox is also a QAbstractButton, and
        // SetWidgetText would put the stored text into its caption.
        if (auto box = qobject_cast<QCheckBox*>(w))
            SetFlag(box, record.value(i));
        else if (w)
            SetWidgetText(w, Trim(record.value(i)));
    }
}

Record CollectRecord(const QWidget* window, const RecordLayout& layout)
{
    return CollectRecord(FieldControls(window, layout), layout);
}

Record CollectRecord(const QVector<QWidget*>& controls, const RecordLayout& layout)
{
    // Fields without a control keep the value this new record starts with.
    Record record(layout);
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const QWidget* w = controls.at(i);
        if (auto box = qobject_cast<const QCheckBox*>(w))
            record.set(i, FlagText(box));
        else if (w)
            record.set(i, Trim(WidgetText(w)));
    }
    return record;
}

}  // namespace motrivo
