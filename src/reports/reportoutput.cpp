/*
 * Sends a prepared report to one of its three ends. Printing and preview both set up a
 * high-resolution QPrinter through PreparePrinter and hand it to the seam, whose dialog takes the
 * user's choice. RenderReport draws the pages in every case. WritePdf draws into a QPdfWriter over
 * an OutputFile and commits only after a successful drawing. ExportReportPdf wraps WritePdf with
 * the program folder, the messages and the opening of the file.
 */
#include "reportoutput.h"

#include "ui/desktop.h"
#include "core/fileaccess.h"
#include "core/messages.h"
#include "ui/seam.h"

#include <QPdfWriter>
#include <QPrinter>

namespace motrivo {

namespace {

void PreparePrinter(QPrinter& printer, const PreparedReport& report)
{
    // Full page puts the device origin at the paper corner, as PageLayoutOf expects, so the
    // margins come from the page layout and not from the printer's own.
    printer.setFullPage(true);
    printer.setDocName(report.name);
    printer.setCreator(report.pdf.creator);
    // The first page's layout stands for the whole job. An empty report keeps the printer's
    // default layout.
    if (!report.pages.isEmpty())
        printer.setPageLayout(PageLayoutOf(report.pages.first()));
}

}  // namespace

PrintOutcome PrintReportOutcome(const PreparedReport& report)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, report);
    // A false answer from the dialog counts as cancelled: nothing is drawn and no message appears.
    if (!seam().printDialog(&printer))
        return PrintOutcome::Cancelled;
    if (!RenderReport(report, &printer)) {
        MessageDlg(MsgType::Error, MsgPrintFailed);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

bool PrintReport(const PreparedReport& report)
{
    return PrintReportOutcome(report) == PrintOutcome::Printed;
}

void PreviewReport(const PreparedReport& report)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, report);
    // The preview calls RenderReport back with its own target printer whenever it needs the pages.
    seam().printPreview(&printer, [&report](QPrinter* target) { RenderReport(report, target); });
}

bool WritePdf(const PreparedReport& report, const QString& path)
{
    OutputFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setTitle(report.pdf.title);
        writer.setCreator(report.pdf.creator);
        drawn = RenderReport(report, &writer);
    }
    // A failed drawing cancels the temporary file, so an earlier PDF at path stays as it was.
    if (!drawn) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ExportReportPdf(const PreparedReport& report, const QString& fileName)
{
    const QString path = ProgramFolder() + fileName;
    if (!WritePdf(report, path)) {
        MessageDlg(MsgType::Error, MsgPdfFailed);
        return false;
    }
    // Answering No returns false even though the file was already written.
    if (MessageDlg(MsgType::Confirmation, MsgPdfDone) == MsgAnswer::No)
        return false;
    TMisc::Open(QUrl::fromLocalFile(path));
    return true;
}

}  // namespace motrivo
