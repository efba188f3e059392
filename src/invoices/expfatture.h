#pragma once
// The invoice export: the year archive the invoice editor works on into
// "Fatture.xls".
#include "designs/exportwindow.h"

#include <memory>

class QDialog;

namespace motrivo {

class TfrmFatture;

ExportDefinition FattureExport(const TfrmFatture& editor);

// The editor's Esporta: the export window, filled; none when the archive
// cannot be read, after the archive message.
std::unique_ptr<QDialog> MakeExpFatture(TfrmFatture& editor);

}  // namespace motrivo
