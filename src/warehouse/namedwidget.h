#pragma once
// The warehouse dialogs build their labels and edits by name.
#include <QString>
#include <QWidget>

namespace motrivo {

// A widget of type W with its text and objectName.
template <class W>
W* Named(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* w = new W(text, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace motrivo
