#pragma once
// The job card's prints: the sheet "Scheda di Lavoro" printed, previewed or
// written to "Scheda_di_Lavoro.pdf", and the detail sheet with the twenty
// item lines. Each dialog reads the controls of the editor that opens it.
#include "reports/documentprint.h"

namespace motrivo {

// The job card's template; the preview's copy shows the number in regular
// type, every other copy in bold.
ReportTemplate SchedaDiLavoro(bool boldNumber = true);
// The detail sheet "PRODOTTI E SERVIZI FORNITI".
ReportTemplate SchedaDettagli();

extern const DocumentFillTable JobCardFill;        // FillJobCardReport
extern const DocumentFillTable JobCardDetailFill;  // FillJobCardDetailReport

class TfrmStampaLav : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaLav(QWidget* editor);
};

class TfrmAnteprimaLav : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaLav(QWidget* editor);
};

class TfrmCrea_PDF_Lav : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Lav(QWidget* editor);
};

class TfrmStampaDet : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaDet(QWidget* editor);
};

}  // namespace motrivo
