#include "shareddialogs.h"

#include "common/allegacartella.h"
#include "common/calendario.h"
#include "carta.h"
#include "codfisc.h"
#include "iban.h"
#include "logo.h"

#include "common/controls.h"
#include "common/keyrules.h"
#include "common/seam.h"
#include "common/text.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace motrivo {
namespace {

template <class Check>
void RunCheck(QWidget* owner, const QString& value)
{
    Check dialog(owner);
    dialog.setValue(Trim(value));
    RunModal(&dialog);
}

// The key handler of a read-only date field.
class PickerDateField : public QObject {
public:
    PickerDateField(QLineEdit* field, const QString& tag, PickerEnter enter)
        : QObject(field), m_field(field), m_tag(tag), m_enter(enter)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_field || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return false;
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
            break;
        default:
            break;
        }
        OpenDatePicker(m_field->window(), m_tag);
        return true;
    }

private:
    QLineEdit* m_field;
    QString m_tag;
    PickerEnter m_enter;
};

}  // namespace

void OpenFiscalCodeCheck(QWidget* owner, const QString& value)
{
    const QString trimmed = Trim(value);
    if (!trimmed.isEmpty() && IsAllDigits(trimmed))
        RunCheck<TfrmPartitaIva>(owner, trimmed);
    else
        RunCheck<TfrmCodFisc>(owner, trimmed);
}

void OpenVatNumberCheck(QWidget* owner, const QString& value)
{
    RunCheck<TfrmPartitaIva>(owner, value);
}

void OpenCardCheck(QWidget* owner, const QString& value)
{
    RunCheck<TfrmCarta>(owner, value);
}

void OpenIbanCheck(QWidget* owner, const QString& value)
{
    RunCheck<TfrmIban>(owner, value);
}

void OpenAttachments(QWidget* owner, const QString& callerTag)
{
    TfrmAllegaCartella dialog(owner);
    dialog.setCallerTag(callerTag);
    for (int n = 1; n <= TfrmAllegaCartella::kRows; ++n)
        dialog.setRow(n, Trim(ControlText(owner, QStringLiteral("lblFile") + TwoDigits(n))),
                      Trim(ControlText(owner, QStringLiteral("lblDesc") + TwoDigits(n))));
    RunModal(&dialog);
}

void OpenDatePicker(QWidget* owner, const QString& callerTag)
{
    TfrmCalendario dialog(owner);
    dialog.setCallerTag(callerTag);
    RunModal(&dialog);
}

void MakePickerDateField(QLineEdit* field, const QString& callerTag, PickerEnter enter)
{
    field->setReadOnly(true);
    field->installEventFilter(new PickerDateField(field, callerTag, enter));
}

void OpenLogo(QWidget* owner)
{
    TfrmLogo dialog(owner);
    RunModal(&dialog);
}

}  // namespace motrivo
