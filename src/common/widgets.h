#pragma once
// Small parts the shared dialogs are built from.
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace motrivo {

// A command button that Enter does not press behind the user's back.
QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text);
// Lets Enter press the button while it has the focus, as Space does: where an
// edit hands the focus on to its command with Enter, a second Enter runs it.
void PressOnEnter(QPushButton* button);
// A picture (an SVG under :/icons/) shown at size x size.
QLabel* PictureLabel(QWidget* parent, const QString& name, const QString& icon, int size);

}  // namespace motrivo
