#pragma once
// The tyre-storage editor's prints: the storage or mounting receipt that the
// customer signs ("Scheda Pneumatico", with the company logo) and the
// bank-card-sized tag hung on the stored tyre ("Etichetta Pneumatico").
// Both read the editor's controls as they stand, saved or not, and print
// only: no preview, no PDF.
#include "reports/documentprint.h"

namespace motrivo {

ReportTemplate SchedaPneumatico();
ReportTemplate EtichettaPneumatico();

extern const DocumentFillTable TyreReceiptFill;
extern const DocumentFillTable TyreLabelFill;

class TfrmStampaPne : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaPne(QWidget* editor);
};

class TfrmStampaEtichettaPne : public DocumentPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaEtichettaPne(QWidget* editor);
};

}  // namespace motrivo
