/*
 * Two small widget factories for dialogs: a push button and a square picture label, each created
 * with its parent and object name.
 */
#include "dialogparts.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace motrivo {

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With auto-default off, Enter pressed elsewhere in the dialog does not press this button.
    b->setAutoDefault(false);
    return b;
}

QLabel* PictureLabel(QWidget* parent, const QString& name, const QString& icon, int size)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // The icon is rendered as a size by size pixmap once, when the label is made.
    l->setPixmap(QIcon(icon).pixmap(QSize(size, size)));
    return l;
}

}  // namespace motrivo
