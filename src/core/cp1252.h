#pragma once
// Windows-1252, the encoding of every archive, settings file and export.
#include <QByteArray>
#include <QString>

namespace motrivo {

QString FromCp1252(const char* data, qsizetype size);
inline QString FromCp1252(const QByteArray& bytes) { return FromCp1252(bytes.constData(), bytes.size()); }
// A character the code page cannot hold becomes '?'.
QByteArray ToCp1252(const QString& text);
// The same, appended to out: a file built from many texts needs no
// intermediate copy of each.
void AppendCp1252(QByteArray& out, QStringView text);
// True when every character of the text has a Windows-1252 byte.
bool FitsCp1252(const QString& text);
bool FitsCp1252(QChar c);

}  // namespace motrivo
