#pragma once
// The list print "Riepilogo dati": the lines of a search or list window on
// A4 landscape, the window's title once at the top, the list in a data band
// that continues from page to page, and the date of printing once after it.
#include "report.h"

#include <QString>
#include <QStringList>

namespace motrivo {

// The empty template with its design texts and sizes.
ReportTemplate RiepilogoDati();
// The template filled with the title and one memo line per list line, sized
// to its lines, and prepared.
PreparedReport PrepareListPrint(const QString& title, const QStringList& lines);
// Prepares and prints it through the print dialog.
void ListPrint(const QString& title, const QStringList& lines);

}  // namespace motrivo
