#pragma once
// The schedule's grids: the appointments whose notice period holds today,
// those of one day and those of one month, in time order with their sort
// key in a last column; and the whole year archive in file order.
#include "designs/exportwindow.h"

#include <QDate>

namespace motrivo {

// The current year's archive, whatever year the editor shows.
ExportDefinition ImminentiExport(const QDate& today);
// The archive of day's year: the records due on day, or in its month.
ExportDefinition GiornaliereExport(const QDate& day);
ExportDefinition MensiliExport(const QDate& day);
// The archive at path, every record.
ExportDefinition ScadenzarioExport(const QString& path);

}  // namespace motrivo
