#pragma once
// The equipment inventory's editor over "Attrezzature.pro".
#include "designs/recordeditor.h"

namespace motrivo {

class TfrmAttrezzature : public RecordEditor {
    Q_OBJECT
public:
    explicit TfrmAttrezzature(QWidget* parent = nullptr);

protected:
    void search() override;
    void exportArchive() override;
    const RecordPrintConfig* recordPrint() const override;
};

// The value as it is kept: rounded to four decimals, two at least, "0,00"
// for a blank or unreadable text.
QString NormalizeEquipmentValue(const QString& text);
// The notice days: a blank text becomes "0".
QString NormalizeNoticeDays(const QString& text);

}  // namespace motrivo
