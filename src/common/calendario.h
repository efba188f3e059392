#pragma once
// The date picker of the read-only date fields: writes the chosen date into
// the field its caller tag names.
#include "common/windowkinds.h"

class QCalendarWidget;
class QLabel;

namespace motrivo {

// The windows the caller tags name, for the check that each is registered.
QStringList DateTargetWindows();

class TfrmCalendario : public FixedDialog {
    Q_OBJECT
public:
    // Opens on today's date, whatever date the field holds.
    explicit TfrmCalendario(QWidget* owner);
    void setCallerTag(const QString& tag);

private:
    void btnImportaDataClick();

    QCalendarWidget* calAppuntamenti;
    QLabel* lblMemory;
};

}  // namespace motrivo
