#pragma once
// How the sections open the check dialogs and the logo: one call per check
// button and logo command. Each creates the dialog owned by the opener, fills
// it, runs it through the seam and destroys it. (The attachments and the date
// picker, which every editor opens, have their openers beside their dialogs
// in src/ui.)
#include <QString>

class QWidget;

namespace motrivo {

// Fiscal-code button: a non-empty, all-digit trimmed value opens the
// VAT-number check, anything else the fiscal-code check.
void OpenFiscalCodeCheck(QWidget* owner, const QString& value);
// VAT-number button: always the VAT-number check.
void OpenVatNumberCheck(QWidget* owner, const QString& value);
void OpenCardCheck(QWidget* owner, const QString& value);
void OpenIbanCheck(QWidget* owner, const QString& value);

// The company logo dialog (no caller tag).
void OpenLogo(QWidget* owner);

}  // namespace motrivo
