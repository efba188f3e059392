#pragma once
// The IBAN check (ISO 7064 MOD 97-10).
#include "checkdialog.h"

#include <QString>

namespace motrivo {

// Each letter A-Z becomes its number 10-35.
QString IbanLettersToDigits(const QString& text);
// The remainder modulo 97 of the IBAN (upper-cased, a leading "IBAN" left
// out, the first four characters moved to the end, letters made numbers);
// 0 when a character is neither a digit nor a letter A-Z.
int IbanMod97(const QString& text);
// True when the text without its blanks has the remainder 1.
bool IsValidIban(const QString& text);

class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner);
};

}  // namespace motrivo
