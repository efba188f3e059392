#pragma once
// The name an attachment is known by. A record keeps it in a File field of
// Windows-1252 characters and the attachments folder keeps the copy under
// it, so a copy must carry a name the field holds whole: one that would come
// back changed ("?" for a character the code page lacks, the end cut off)
// would name no file the next time the record is shown. QtCore only.
#include <QString>

namespace motrivo {

// The width of the records' File01..File03 fields, checked against every
// layout that keeps attachments.
inline constexpr int kAttachmentNameWidth = 250;

// The name a copy of a file called `name` (a file-name part, trimmed, as
// AttachmentName gives it) takes in the attachments folder: every character
// outside Windows-1252 becomes '_', and a name still too long for the field
// loses the end of its stem, its extension kept so that the copy opens in
// the same program. A name that fits comes back as it is.
//
// copy > 1 gives the copy-th such name, " (copy)" before the extension
// ("Fattura _12 (2).pdf"), for when the first already names a different
// file. Every name given fits the field and, in UTF-8, a file name of the
// system (255 bytes), whatever copy asks for.
QString FittedAttachmentName(const QString& name, int copy = 1);

}  // namespace motrivo
