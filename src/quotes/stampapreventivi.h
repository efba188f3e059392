#pragma once
// The quote's prints: the page "Preventivo" printed, previewed or written to
// "Preventivo.pdf", from the quote editor's controls as they stand.
#include "reports/documentpage.h"

namespace motrivo {

// The copies of the template differ in a few widths and styles.
enum class QuoteCopy { Preview, Print, Pdf };
ReportTemplate Preventivo(QuoteCopy copy);

extern const DocumentFillTable QuoteFill;  // FillQuoteReport

class TfrmAnteprimaPrev_PB : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev_PB(QWidget* editor);
};

class TfrmStampaPrev_PB : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaPrev_PB(QWidget* editor);
};

class TfrmCrea_PDF_Prev_PB : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Prev_PB(QWidget* editor);
};

}  // namespace motrivo
