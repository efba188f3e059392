#pragma once
// The help window every help button opens, and the one routine that hands a
// file, web address or mail draft to the desktop.
#include "windowkinds.h"

#include <QString>

class QPlainTextEdit;

namespace motrivo {

class TMisc {
public:
    // Callers pass a quoted file path, a quoted "mailto:" text or a web address.
    static void Open(const QString& command);
};

class TfrmGuida : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner);
    void setTopic(const QString& title, const QString& text);

private:
    QLabel* m_title;
    QPlainTextEdit* m_text;
};

// Creates a help window owned by owner, sets its title and text, shows it
// modally and destroys it.
void ShowHelp(QWidget* owner, const QString& title, const QString& text);

}  // namespace motrivo
