#pragma once
// The rules behind the number-check dialogs: fiscal code, VAT number,
// payment card and IBAN. QtCore only, apart from the dialogs that show them.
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

// The payment-card check: 0 when the number fails the Luhn check digit;
// otherwise the value of its first digit minus 2 (1 for "3", 2 for "4", 3
// for "5", 4 for "6"; -2, -1, 0, 5, 6, 7 for the other first digits). Only
// digits among the first 20 characters count.
int CheckCarta(const QString& text);
// The family a passing number belongs to, from CheckCarta's result and the
// first two characters of the number; empty when no family is known.
QString CardFamily(int check, const QString& firstTwo);

// The IBAN check (ISO 7064 MOD 97-10). Each letter A-Z becomes its number 10-35.
QString IbanLettersToDigits(const QString& text);
// The remainder modulo 97 of the IBAN (upper-cased, a leading "IBAN" left
// out, the first four characters moved to the end, letters made numbers);
// 0 when a character is neither a digit nor a letter A-Z.
int IbanMod97(const QString& text);
// True when the text without its blanks has the remainder 1.
bool IsValidIban(const QString& text);

}  // namespace motrivo
