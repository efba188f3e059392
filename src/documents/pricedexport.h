#pragma once
// The columns the exports of the priced documents (quote, DDT, invoice) share.
#include "designs/exportwindow.h"

namespace motrivo {

// The columns of a priced document's export (quote, DDT): the kind's
// number, total and flag titles; the cells of the columns from
// readOnlyUpTo on (counted from 1, the row number standing before them)
// stay editable on screen.
QVector<ExportColumn> PricedExportColumns(const char* numberTitle, const char* totalTitle, const char* flagTitle,
                                          int readOnlyUpTo);

}  // namespace motrivo
