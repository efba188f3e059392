#pragma once
// The year of a year archive: what a year field may hold, and the archive
// path built from it. A year reaches a file name only through here, so a
// text that slipped past the field (a paste, a program-set text) can never
// name another file. QtCore only.
#include <QString>

namespace motrivo {

// Exactly four ASCII digits: "0000" and "2024" are years, " 24 ", "２０２４"
// (full-width digits) and "202" are not.
bool IsYearText(const QString& text);

// folder + year + extension ("C:/Motrivo/" + "2024" + ".lav"); the empty
// text when year is not a year, so that no file name is built from it.
QString YearArchivePath(const QString& folder, const QString& year, const QString& extension);

}  // namespace motrivo
