#pragma once
// Small helpers shared by the tests: files, keys and clicks.
#include <QByteArray>
#include <QString>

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
// Clicks the named control (button, picture, check box); a control the user
// could not reach fails the test, as for Type.
bool Click(QWidget* window, const QString& control, std::source_location where = std::source_location::current());
// The text pdftotext extracts from a PDF file (layout kept).
QString PdfText(const QString& path);

}  // namespace motrivo::test
