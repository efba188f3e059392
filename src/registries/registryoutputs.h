#pragma once
// The record prints and the exports of the customer and supplier registers:
// tables for the shared record-print sheet and export window.
#include "designs/exportwindow.h"
#include "reports/recordprint.h"

namespace motrivo {

// "SCHEDA ANAGRAFICA CLIENTE", 24 rows from TfrmClienti's controls, "Cliente.pdf".
const RecordPrintConfig& ClientePrint();
// "SCHEDA ANAGRAFICA FORNITORE", 24 rows from TfrmFornitori's controls, "Fornitore.pdf".
const RecordPrintConfig& FornitorePrint();

// frmExpClienti: "Clienti.pro" read with the customer layout, "Clienti.xls".
ExportDefinition ClientiExport(const RecordLayout& customerLayout);
// frmExpFornitori: "Fornitori.pro" read with the supplier layout, "Fornitori.xls".
ExportDefinition FornitoriExport(const RecordLayout& supplierLayout);

}  // namespace motrivo
