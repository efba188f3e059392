#pragma once
// The fiscal-code and VAT-number checks: the rules, the issuing offices of
// the VAT numbers, and the two dialogs that answer with a message.
#include "checkdialog.h"

#include <QString>

namespace motrivo {

// True when the text is a well-formed 16-character fiscal code (letters and
// digits where the code has them; a digit may stand as its substitute
// letter) whose 16th character is the check character of the first 15.
bool IsValidCodFisc(const QString& text);
// True when the text is exactly 11 digits and the 11th is the check digit.
bool IsValidPartitaIva(const QString& text);
// The tax office named by the three-digit code at positions 8 to 10 of a
// VAT number; empty for a code that names none.
QString TaxOfficeName(const QString& code);

class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner);
};

class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner);
};

}  // namespace motrivo
