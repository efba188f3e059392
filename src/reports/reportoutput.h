#pragma once
// The three ends of every print: the printer (after the print dialog), the
// preview window and a PDF file in the program's folder. All of them go
// through the seam.
#include "report.h"

#include <QString>

namespace motrivo {

enum class ReportOutput { Print, Preview, Pdf };

enum class PrintOutcome { Printed, Cancelled, Failed };

// The print dialog, then the pages on the chosen printer; a printer that
// fails shows MsgPrintFailed. The outcome tells a cancelled dialog from a
// failure, for the dialogs that close on the one and stay on the other.
PrintOutcome PrintReportOutcome(const PreparedReport& report);
// True when printed.
bool PrintReport(const PreparedReport& report);
// The preview window, modal; the user may print from it.
void PreviewReport(const PreparedReport& report);
// Writes the pages to path through a temporary file renamed over it, so a
// failure leaves any previous file as it was. False on failure (not shown).
bool WritePdf(const PreparedReport& report, const QString& path);
// The PDF step of the record and document prints: writes ProgramFolder +
// fileName (replacing it without a question), asks MsgPdfDone and, unless the
// answer is No, opens the file. Returns whether the file was written and the
// answer was other than No; a failed write shows MsgPdfFailed and never the
// success question.
bool ExportReportPdf(const PreparedReport& report, const QString& fileName);

}  // namespace motrivo
