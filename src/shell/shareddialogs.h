#pragma once
// How every editor opens the shared dialogs: one call per check button,
// attachment command, read-only date field and logo command. Each creates
// the dialog owned by the opener, fills it, runs it through the seam and
// destroys it.
#include <QString>

class QLineEdit;
class QWidget;

namespace motrivo {

// Fiscal-code button: a non-empty, all-digit trimmed value opens the
// VAT-number check, anything else the fiscal-code check.
void OpenFiscalCodeCheck(QWidget* owner, const QString& value);
// VAT-number button: always the VAT-number check.
void OpenVatNumberCheck(QWidget* owner, const QString& value);
void OpenCardCheck(QWidget* owner, const QString& value);
void OpenIbanCheck(QWidget* owner, const QString& value);

// Attachments: copies the owner's lblFile01..03 / lblDesc01..03 (trimmed)
// into the dialog, writes the caller tag, runs it; the dialog writes the six
// labels of the window the tag names.
void OpenAttachments(QWidget* owner, const QString& callerTag);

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

// The company logo dialog (no caller tag).
void OpenLogo(QWidget* owner);

}  // namespace motrivo
