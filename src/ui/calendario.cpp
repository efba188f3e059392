/*
 * Provides the date picker dialog and the key handler that makes a read-only line edit pick its
 * date through that dialog. A key in such a field opens TfrmCalendario with the field's caller
 * tag. The dialog keeps the tag in a hidden label. On Importa it resolves the tag against Targets
 * to a window and field name, looks the window up in the registry and writes the selected date
 * there. The tag, not the field that opened the dialog, decides where the date goes.
 */
#include "calendario.h"

#include "core/callertag.h"
#include "controls.h"
#include "keyrules.h"
#include "registry.h"
#include "seam.h"
#include "core/text.h"
#include "windownames.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace motrivo {
namespace {

// Maps a caller tag to the registered window name and to the object name of the date field in that
// window.
struct DateTarget {
    const char* tag;
    const char* window;
    const char* field;
};
const DateTarget Targets[] = {
    {"dataddt", kTfrmDDT, "txtData"},
    {"attrezzature_data", kTfrmAttrezzature, "txtDataSca"},
    {"depositopne_datasca", kTfrmDepositoPne, "txtDataSca"},
};
// The tag is compared as written: a stray blank names no field.
constexpr TagRule kDateTagRule{false, Qt::CaseSensitive};

// The key handler of a read-only date field.
class PickerDateField : public QObject {
public:
    // Parented to the field, so the filter is destroyed along with it.
    PickerDateField(QLineEdit* field, const QString& tag, PickerEnter enter)
        : QObject(field), m_field(field), m_tag(tag), m_enter(enter)
    {
    }

    // Only key presses on its own field are handled; every other event passes through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_field || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        // Modifier keys and Tab or Backtab pass through, so focus can still move with the
        // keyboard.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return false;
        // Backspace and Delete are the only way to empty the field; they are consumed.
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            m_field->clear();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A field in an Enter chain (the DDT date) moves the focus on.
            if (QWidget* next = NextInChain(m_field); next && m_enter == PickerEnter::MovesOn) {
                FocusAsTab(next);
                return true;
            }
            // With no next field, or with OpensPicker, Enter leaves the switch and opens the
            // picker like any other key.
            break;
        default:
            break;
        }
        // Every key that reaches this point opens the picker on the field's window and is
        // consumed, so the field never receives it.
        OpenDatePicker(m_field->window(), m_tag);
        return true;
    }

private:
    QLineEdit* m_field;
    QString m_tag;
    PickerEnter m_enter;
};

}  // namespace

QStringList DateTargetWindows()
{
    return TargetWindows<DateTarget>(Targets);
}

TfrmCalendario::TfrmCalendario(QWidget* owner)
    : FixedDialog(QStringLiteral("frmCalendario"), QStringLiteral(" Importazione data"), owner)
{
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("Importare una data:"), this));

    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("recCalendario"));
    background->setStyleSheet(QStringLiteral("#recCalendario { background: #eef3fb; border-radius: 6px; }"));
    auto* inner = new QVBoxLayout(background);
    calAppuntamenti = new QCalendarWidget(background);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setSelectedDate(Today());
    inner->addWidget(calAppuntamenti);
    box->addWidget(background);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto* buttons = new QHBoxLayout;
    auto* importa = new QPushButton(QStringLiteral("Importa"), this);
    importa->setObjectName(QStringLiteral("btnImportaData"));
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("btnAnnulla"));
    buttons->addStretch();
    buttons->addWidget(importa);
    buttons->addWidget(annulla);
    box->addLayout(buttons);

    connect(importa, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCalendario::setCallerTag(const QString& tag)
{
    lblMemory->setText(tag);
}

void TfrmCalendario::btnImportaDataClick()
{
    // An unknown tag, or one that differs in case or has stray blanks, leaves the dialog open with
    // no message; a failed SetControlText does the same.
    const DateTarget* target = ResolveTag(lblMemory->text(), Targets, kDateTagRule);
    if (!target)
        return;
    QWidget* window = windows().get(QLatin1String(target->window));
    if (!SetControlText(window, QLatin1String(target->field), DateText(calAppuntamenti->selectedDate())))
        return;
    accept();
}

void OpenDatePicker(QWidget* owner, const QString& callerTag)
{
    // A modal dialog on the stack, so it lives only for the duration of this call.
    TfrmCalendario dialog(owner);
    dialog.setCallerTag(callerTag);
    RunModal(&dialog);
}

void MakePickerDateField(QLineEdit* field, const QString& callerTag, PickerEnter enter)
{
    // Set to read-only so typing cannot change the text; the installed filter takes over the keys.
    field->setReadOnly(true);
    field->installEventFilter(new PickerDateField(field, callerTag, enter));
}

}  // namespace motrivo
