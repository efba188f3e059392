#include "hints.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace motrivo {
namespace {
const char* const kHint = "motrivoHint";
}

StatusHints::StatusHints(QLabel* panInfo)
    : QObject(panInfo), m_panel(panInfo)
{
}

void StatusHints::add(QWidget* control, const QString& hint)
{
    control->setProperty(kHint, hint);
    control->installEventFilter(this);
}

void StatusHints::clearOn(QWidget* background)
{
    add(background, QString());
}

QString StatusHints::hintOf(const QWidget* control) const
{
    return control->property(kHint).toString();
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && m_panel) {
        const QVariant hint = watched->property(kHint);
        if (hint.isValid())
            m_panel->setText(hint.toString());
    }
    return false;
}

}  // namespace motrivo
