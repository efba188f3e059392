#pragma once
// The warehouse's record print and export: tables for the shared
// record-print sheet and export window.
#include "designs/exportwindow.h"
#include "reports/recordprint.h"

namespace motrivo {

// "SCHEDA ARTICOLO", 24 rows from TfrmMagazzino's controls, "Articolo.pdf";
// no preview.
const RecordPrintConfig& ArticoloPrint();
// frmExpMagazzino: "Magazzino.pro" into "Magazzino.xls".
ExportDefinition MagazzinoExport();

}  // namespace motrivo
