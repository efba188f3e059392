#pragma once
// The quote export: the whole of "Preventivi_30_Voci.pro" into
// "Preventivi_30_Voci.xls".
#include "common/exportwindow.h"

namespace motrivo {

const ExportDefinition& PreventiviExport();

}  // namespace motrivo
