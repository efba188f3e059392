#pragma once
// The message texts that more than one window shows. Each keeps its own
// "\r\n" or "\n\r" order exactly as the user sees it.
#include <QString>

namespace motrivo {

// Any failure to open, read or write an archive.
extern const QString MsgArchiveAccess;
extern const QString MsgExportFailed;
extern const QString MsgSearchEmptyList;
// A navigation command on an empty archive.
extern const QString MsgArchiveEmpty;
// A save that overwrote the record on screen.
extern const QString MsgChangesSaved;
// A save that appended a new record.
extern const QString MsgRecordInserted;
extern const QString MsgDuplicateNeedsSave;
extern const QString MsgDuplicateReady;
// Confirmation before an export; No stops it.
extern const QString MsgExportConfirm;
// Confirmation after an export; any answer but No opens the file.
extern const QString MsgExportDone;
// Confirmation after a PDF; any answer but No opens the file.
extern const QString MsgPdfDone;
// A year field must hold exactly four digits.
extern const QString MsgYearFourDigits;
extern const QString MsgInvalidDate;
extern const QString MsgCustomerRequired;
// The same text for the tables of required fields.
inline constexpr const char* kMsgCustomerRequired =
    "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome o la ragione sociale del cliente.";
extern const QString MsgSelectArticle;
// The stock withdrawal.
extern const QString MsgQuantityOverStock;

// Ours: a document save whose totals cannot be computed; line 1 to 30 names
// the item line that does not read, 0 the VAT rate.
QString MsgTotalsFailed(int line);

// Ours: a PDF that could not be written (the previous file stays).
extern const QString MsgPdfFailed;
// Ours: the printer could not be started after the print dialog.
extern const QString MsgPrintFailed;

}  // namespace motrivo
