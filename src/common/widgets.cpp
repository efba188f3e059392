/*
 * Holds small widget helpers: a command button that is not auto-default, an event filter that
 * makes Return or Enter click a button while it has focus, and a label that shows an icon drawn at
 * a square size.
 */
#include "widgets.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace motrivo {

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Without this, Enter in a dialog could press the button when another widget has the focus.
    b->setAutoDefault(false);
    return b;
}

namespace {

class EnterPresses : public QObject {
public:
    // The filter is parented to the button, so it is deleted along with it.
    explicit EnterPresses(QPushButton* button) : QObject(button), m_button(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_button->click();
        // Returning true consumes the key, so the button and the dialog never see it.
        return true;
    }

private:
    QPushButton* m_button;
};

}  // namespace

void PressOnEnter(QPushButton* button)
{
    button->installEventFilter(new EnterPresses(button));
}

QLabel* PictureLabel(QWidget* parent, const QString& name, const QString& icon, int size)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QIcon(icon).pixmap(QSize(size, size)));
    return l;
}

}  // namespace motrivo
