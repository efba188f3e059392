#pragma once
// The equipment sheet "SCHEDA ATTREZZATURA" (print only) and the equipment
// export "Attrezzature.xls": tables for the shared record-print sheet and
// export window.
#include "designs/exportwindow.h"
#include "reports/recordprint.h"

namespace motrivo {

// Twenty rows from TfrmAttrezzature's edits, four empty; no preview, no PDF.
const RecordPrintConfig& AttrezzaturaPrint();
// frmExpAttrezzature: "Attrezzature.pro" into "Attrezzature.xls".
ExportDefinition AttrezzatureExport();

}  // namespace motrivo
