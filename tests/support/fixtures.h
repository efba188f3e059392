#pragma once
// Small helpers shared by the tests: files, keys and clicks.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <source_location>

class QWidget;

namespace motrivo::test {

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
// Types text into the named control as a user would, key by key; any
// character, accented letters and symbols included. A control the user
// could not reach (missing, hidden or disabled) fails the test instead,
// and false is returned.
bool Type(QWidget* window, const QString& control, const QString& text,
          std::source_location where = std::source_location::current());
void TypeKeys(QWidget* field, const QString& text);
// Empties the named edit (or editable combo) with Backspace, as a user
// would, and types text.
void Retype(QWidget* window, const QString& control, const QString& text,
            std::source_location where = std::source_location::current());
// Clicks the named control (button, picture, check box); a control the user
// could not reach fails the test, as for Type.
bool Click(QWidget* window, const QString& control, std::source_location where = std::source_location::current());
// The text pdftotext extracts from a PDF file (layout kept).
QString PdfText(const QString& path);
// What pdfinfo says of a PDF file, by its names ("Pages", "Title", ...),
// each value with its blanks made single.
QMap<QString, QString> ReadPdfInfo(const QString& path);

// What keeps the user from seeing the named picture (a label's pixmap or a
// button's icon) of a shown window: missing, hidden, or drawn from nothing
// (a resource that is not there leaves it wholly transparent). Empty when
// it is seen.
QString PictureFault(QWidget* window, const QString& name);

// The program as the user finds it once logged in: every window registered
// and the main menu shown; then the named tile clicked. True when the tile
// showed the named window in place of the main menu.
bool OpenFromMainMenu(const QString& tile, const QString& window);

// The help window that clicking the named control opens, as the user reads
// it: its title and its paragraphs (the memo's line breaks made plain). The
// click goes through the installed recording seam; an empty title means no
// help window opened.
struct HelpShown {
    QString title;
    QStringList paragraphs;
};
HelpShown ClickForHelp(QWidget* window, const QString& control,
                       std::source_location where = std::source_location::current());

}  // namespace motrivo::test
