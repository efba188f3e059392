#pragma once
// The help window every help button opens, and the texts it shows.
#include "windowkinds.h"

#include <QString>

class QPlainTextEdit;

namespace motrivo {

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

// The text of a help topic, compiled in from resources/help/<topic>.txt
// (UTF-8): the paragraphs, one a line and a blank line between them in the
// file, joined by "\r\n\r\n" as the help window shows them. A topic without
// its file stops the program: its name is written wrong.
QString HelpText(const char* topic);

}  // namespace motrivo
