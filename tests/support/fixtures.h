#pragma once
// Small helpers shared by the tests: files, keys and clicks.
#include <QByteArray>
#include <QString>

class QWidget;

namespace motrivo::test {

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
// Types text into the named control as a user would, key by key; any
// character, accented letters and symbols included.
void Type(QWidget* window, const QString& control, const QString& text);
void TypeKeys(QWidget* field, const QString& text);
// Clicks the named control (button, picture, check box).
void Click(QWidget* window, const QString& control);
// The text pdftotext extracts from a PDF file (layout kept).
QString PdfText(const QString& path);

}  // namespace motrivo::test
