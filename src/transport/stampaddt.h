#pragma once
// The DDT's prints: the page "Documento di Trasporto" printed, previewed or
// written to "DDT.pdf", from the DDT editor's controls as they stand.
#include "reports/documentpage.h"

namespace motrivo {

// The three copies of the template are the same page.
ReportTemplate DocumentoDiTrasporto();

extern const DocumentFillTable DdtFill;  // FillDdtReport

class TfrmAnteprimaDDT : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaDDT(QWidget* editor);
};

class TfrmStampaDDT : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaDDT(QWidget* editor);
};

class TfrmCrea_PDF_DDT : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_DDT(QWidget* editor);
};

}  // namespace motrivo
