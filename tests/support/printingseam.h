#pragma once
// A recording seam whose printer and preview draw into PDF files, so that a
// test can read what the user would have seen on paper or on screen.
#include "recordingseam.h"

#include "ui/resources.h"

#include <QDir>
#include <QPrinter>

namespace motrivo::test {

class PrintingSeam : public RecordingSeam {
public:
    QString printTo;    // the "printer": a PDF file
    QString previewTo;  // the preview's pages: a PDF file
    // The number of copies each print dialog showed, and the number the
    // user types there before choosing to print (0 leaves it as shown).
    QVector<int> copiesShown;
    int copiesTyped = 0;

    static PrintingSeam* install(const QString& folder)
    {
        InitResources();
        auto seam = std::make_unique<PrintingSeam>();
        seam->folder = QDir(folder).absolutePath() + u'/';
        seam->printTo = seam->folder + QStringLiteral("printed.out");
        seam->previewTo = seam->folder + QStringLiteral("preview.out");
        PrintingSeam* raw = seam.get();
        installSeam(std::move(seam));
        return raw;
    }

    bool printDialog(QPrinter* printer) override
    {
        const bool print = RecordingSeam::printDialog(printer);
        copiesShown.append(printer->copyCount());
        if (copiesTyped > 0)
            printer->setCopyCount(copiesTyped);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printTo);
        return print;
    }

    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(previewTo);
        RecordingSeam::printPreview(printer, paint);
    }
};

}  // namespace motrivo::test
