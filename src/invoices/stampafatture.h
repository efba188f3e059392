#pragma once
// The invoice's prints: the page "Fattura Proforma" printed, previewed or
// written to "Fattura.pdf", from the invoice editor's controls and
// transport labels as they stand.
#include "reports/documentpage.h"

namespace motrivo {

// The three copies of the template are the same page.
ReportTemplate FatturaProforma();

extern const DocumentFillTable InvoiceFill;  // FillInvoiceReport

class TfrmStampaFat : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget* editor);
};

class TfrmAnteprimaFat : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaFat(QWidget* editor);
};

class TfrmCrea_PDF_Fat : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fat(QWidget* editor);
};

}  // namespace motrivo
