#pragma once
// Driving the document print dialogs in tests: the next modal dialog is a
// print, preview or PDF dialog, played by the test.
#include "printingseam.h"
#include "recordingseam.h"

#include "reports/report.h"

#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <source_location>
#include <utility>

namespace motrivo {
class DocumentPrintDialog;
}

namespace motrivo::test {

using ControlTexts = QList<std::pair<QString, QString>>;

// A document editor on its own program folder, registered under its window
// name and printing into PDF files, for the tests of its print dialogs.
class DocumentPrintSession {
public:
    DocumentPrintSession(const char* window, const std::function<QWidget*()>& make);
    ~DocumentPrintSession();

    PrintingSeam* seam() const { return m_seam; }
    QWidget* editor() const { return m_editor.get(); }
    QString path(const QString& name) const { return m_seam->folder + name; }
    void set(const ControlTexts& texts);
    bool click(const QString& control, std::source_location where = std::source_location::current());
    // Opens the dialog through the command and lets `use` act on it as the
    // user would; the dialog's result, Rejected unless it closed.
    int open(const QString& command, const std::function<void(DocumentPrintDialog*)>& use);
    // The page the command's dialog prepares, the dialog then cancelled.
    PreparedReport model(const QString& command = QStringLiteral("cmdStampa"));

private:
    QTemporaryDir m_dir;
    PrintingSeam* m_seam;
    const char* m_window;
    std::unique_ptr<QWidget> m_editor;
};

// An object of a prepared report's first page, none when missing.
const PreparedObject* FindPrepared(const PreparedReport& r, const QString& name);
// Its text, or "<missing name>".
QString PreparedText(const PreparedReport& r, const QString& name);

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
// For the row of AddLogoCases the test runs: the PDF dialog's page carries
// the picture PlaceLogo says, without a message.
void CheckLogoPrinted(DocumentPrintSession& session);

// Crea PDF through cmdPDF as CheckPdfWrittenAgain plays it: the text of the
// one page written to the file of that name.
QString PdfWrittenAgain(DocumentPrintSession& session, const QString& file);

// The object stands at rect (millimetres) on the template's page.
void CheckPlace(ReportTemplate& page, const QString& object, const QRectF& rect);

// Columns "object" and "text", a row for each of the page's texts.
void AddTextRows(const ControlTexts& texts);
// For the row of AddTextRows: the prepared report is one page, on which
// the row's object reads its text.
void CheckTextRow(const PreparedReport& r);
// Each object of `texts` reads its text on the prepared report's page.
void CheckTexts(const PreparedReport& r, const ControlTexts& texts);

using PagePlaces = QList<std::pair<const char*, QRectF>>;
// Columns "object" and "rect", a row for each place (millimetres).
void AddPlaceRows(const PagePlaces& places);
// For the row of AddPlaceRows: the object stands at its place on the page.
void CheckPlaceRow(ReportTemplate& page);

// A printer that cannot start (its output a name under a plain file): the
// failure is told and the print dialog that `command` opens stays.
void CheckPrintRefused(PrintingSeam* seam, const std::function<void()>& command);

// Stampa (the command's) first cancelled in the print dialog (the dialog
// still closes, nothing printed), then printed and closed: the text of the
// printed pages.
QString PrintedAfterCancel(DocumentPrintSession& session, const QString& command = QStringLiteral("cmdStampa"));

}  // namespace motrivo::test
