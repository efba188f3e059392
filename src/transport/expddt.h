#pragma once
// The DDT export: the year archive the DDT editor works on into "DDT.xls".
#include "designs/exportwindow.h"

namespace motrivo {

class DocumentEditor;

ExportDefinition DDTExport(const DocumentEditor* editor);

}  // namespace motrivo
