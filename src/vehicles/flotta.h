#pragma once
// The fleet register's editor over "Flotta_Automezzi.pro": the workshop's
// own vehicles and those it offers for sale.
#include "designs/recordeditor.h"

namespace motrivo {

class TfrmFlotta : public RecordEditor {
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget* parent = nullptr);

    void cmdDisponibiliClick();
    void impAutomezzoClick();
    void btnCodFiscClick();

protected:
    void search() override;
    void exportArchive() override;
    const RecordPrintConfig* recordPrint() const override;
};

// Kilometres per litre as leaving the field keeps them: a text that is not
// all digits (a pasted "12,5") becomes "0"; an empty one stays empty.
QString NormalizeKmPerLitre(const QString& text);

// "SCHEDA AUTOMEZZO", 24 rows from TfrmFlotta's controls, "Automezzo.pdf".
const RecordPrintConfig& AutomezzoPrint();

}  // namespace motrivo
