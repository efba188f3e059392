#pragma once
// The job-card export: every card of the year the editor works on, into
// "Schede_di_Lavoro.xls".
#include "designs/exportwindow.h"

namespace motrivo {

class DocumentEditor;

// Reads the archive the editor names when the window is shown, so the
// export follows whatever year the editor has open.
ExportDefinition LavoroExport(const DocumentEditor* editor);

}  // namespace motrivo
