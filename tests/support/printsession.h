#pragma once
// Driving the document print dialogs in tests: the next modal dialog is a
// print, preview or PDF dialog, played by the test.
#include "recordingseam.h"

#include <QImage>

#include <functional>

namespace motrivo {
class DocumentPrintDialog;
}

namespace motrivo::test {

// `use` acts on the dialog as the user would; the dialog's result is
// returned (Rejected unless it closed). Any other dialog fails the test.
void OnDocumentPrint(RecordingSeam* seam, std::function<void(DocumentPrintDialog*)> use);

// The PDF dialog that `command` opens writes `file` over an old one; No to
// opening it keeps the dialog, and a second press writes it again; Yes opens
// it and closes.
void CheckPdfWrittenAgain(RecordingSeam* seam, const QString& file, const std::function<void()>& command);
// A folder where the PDF must go: the failure is told, never the success
// question, and the dialog stays.
void CheckPdfRefused(RecordingSeam* seam, const QString& file, const std::function<void()>& command);

// The cases of "Logo.bmp" every print meets: missing, not a picture, cut
// short and the company's own; columns "file" and "own".
void AddLogoCases();
// Lays "Logo.bmp" in the program folder as the case has it and returns the
// picture the print must carry: the company's, or the default logo.
QImage PlaceLogo(const QByteArray& file, bool own);

}  // namespace motrivo::test
