#include "hints.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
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

QString StatusHints::hintOf(const QWidget* control)
{
    return control->property(kHint).toString();
}

void StatusHints::holdUntilPointerMoves()
{
    m_still = QCursor::pos();
}

bool StatusHints::pointerStill(const QEvent* event)
{
    if (!m_still)
        return false;
    // Events made by hand carry no position: they stand for a real move.
    if (event->isSinglePointEvent()
        && static_cast<const QSinglePointEvent*>(event)->globalPosition().toPoint() == *m_still)
        return true;
    m_still.reset();
    return false;
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_panel)
        return false;
    const QVariant hint = watched->property(kHint);
    if (!hint.isValid())
        return false;
    if (event->type() == QEvent::Enter) {
        if (!pointerStill(event))
            m_panel->setText(hint.toString());
    } else if (event->type() == QEvent::MouseMove) {
        // Only a move straight over this widget counts: one over a child (an
        // edit, a label) leaves the text as it is.
        auto* widget = static_cast<QWidget*>(watched);
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!pointerStill(event) && !widget->childAt(move->position().toPoint()))
            m_panel->setText(hint.toString());
    }
    return false;
}

StatusStrip::StatusStrip(QWidget* window, const QString& text)
    : m_frame(new QFrame(window))
{
    m_frame->setObjectName(QStringLiteral("shpInfo"));
    m_frame->setStyleSheet(QStringLiteral("QFrame#shpInfo { background: #1f4e9a; } QLabel { color: white; }"));
    auto* row = new QHBoxLayout(m_frame);
    // One line of text with a little room above and below: the height it
    // leaves goes to the panel above it on a short screen.
    row->setContentsMargins(9, 4, 9, 4);
    auto* panInfo = new QLabel(text, m_frame);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    row->addWidget(panInfo);
    m_hints = new StatusHints(panInfo);
    m_hints->clearOn(m_frame);
    m_hints->clearOn(panInfo);
}

}  // namespace motrivo
