#include "hints.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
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
    // Coming back from one of its own controls sends a background no Enter;
    // its mouse moves tell when the pointer is over it again.
    background->setMouseTracking(true);
}

QString StatusHints::hintOf(const QWidget* control) const
{
    return control->property(kHint).toString();
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_panel)
        return false;
    const QVariant hint = watched->property(kHint);
    if (!hint.isValid())
        return false;
    if (event->type() == QEvent::Enter) {
        m_panel->setText(hint.toString());
    } else if (event->type() == QEvent::MouseMove) {
        // Only a move straight over this widget counts: one over a child (an
        // edit, a label) leaves the text as it is.
        auto* widget = static_cast<QWidget*>(watched);
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!widget->childAt(move->position().toPoint()))
            m_panel->setText(hint.toString());
    }
    return false;
}

}  // namespace motrivo
