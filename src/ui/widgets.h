#pragma once
// The one place where windows make their named widgets: every control a
// test or a caller tag finds carries its objectName from here.
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QWidget>

class QListWidget;

namespace motrivo {

// A widget of type W made with its text and objectName (labels, edits).
template <class W>
W* Named(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* w = new W(text, parent);
    w->setObjectName(name);
    return w;
}

// A command button that Enter does not press behind the user's back.
QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text);
// Lets Enter press the button while it has the focus, as Space does: where an
// edit hands the focus on to its command with Enter, a second Enter runs it.
void PressOnEnter(QPushButton* button);

// A clickable picture (commands, tiles, icons), `size` high and as wide as
// its proportions make it.
QToolButton* MakePicture(QWidget* parent, const QString& name, const QString& icon,
                         const QString& text = QString(), int size = 48);

// A compiled-in SVG picture drawn at the given size. Drawn directly rather
// than through QIcon, which loads the icon-engine plugin: the login window's
// logo is on the path to the first window on screen.
QPixmap SvgPixmap(const QString& path, QSize size);
// A picture that does nothing when clicked (logos, banners, badges).
QLabel* MakeImage(QWidget* parent, const QString& name, const QString& svg, QSize size);
// Such a picture as a window's table names it; no name: none.
struct Decoration {
    const char* name = nullptr;  // "imgLente"
    const char* svg = nullptr;   // ":/pictures/lente.svg"
    QSize size = {};
};
QLabel* MakeImage(QWidget* parent, const Decoration& picture);

// The list lstRecords of a list or summary window: lines in the fixed-pitch
// font, every line one size, itemWidth wide (wider than the box, so that
// lines scroll sideways), both scroll bars shown.
QListWidget* MakeLineList(QWidget* parent, int itemWidth);

}  // namespace motrivo
