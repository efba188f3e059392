#pragma once
// The fleet and tyre-storage exports: the whole of "Flotta_Automezzi.pro"
// into "Flotta_Automezzi.xls" and of "Pneumatici_in_Deposito.pro" into
// "Pneumatici_in_Deposito.xls".
#include "designs/exportwindow.h"

namespace motrivo {

const ExportDefinition& FlottaExport();
const ExportDefinition& PneumaticiExport();

}  // namespace motrivo
