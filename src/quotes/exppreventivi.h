#pragma once
// The quote export: the whole of "Preventivi_30_Voci.pro" into
// "Preventivi_30_Voci.xls".
#include "documents/pricedexport.h"

namespace motrivo {

const ExportDefinition& PreventiviExport();

}  // namespace motrivo
