#pragma once
// The date picker of the read-only date fields: writes the chosen date into
// the field its caller tag names.
#include "windowkinds.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;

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

// The date picker with its caller tag; it writes the chosen date into the
// field the tag names.
void OpenDatePicker(QWidget* owner, const QString& callerTag);
// What Enter does in a read-only date field.
enum class PickerEnter {
    MovesOn,      // to the next field of the Enter chain, when the field is in one
    OpensPicker,  // like any other key
};
// Read-only date field: Backspace or Delete empties it, any other key
// (Tab and Backtab aside) opens the date picker with the caller tag.
void MakePickerDateField(QLineEdit* field, const QString& callerTag, PickerEnter enter = PickerEnter::MovesOn);

}  // namespace motrivo
