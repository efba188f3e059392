#include "numberchecks.h"

#include "text.h"

namespace motrivo {
namespace {

// Values of the letters A-Z in the odd positions of a fiscal code; a digit is
// worth what the letter of the same rank is worth (0 as A, 1 as B ...).
constexpr int kOddLetterValues[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                                      20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// The shape of the code: L a letter, D a digit or the letter that stands for
// one when two people would share a code.
constexpr char kCodFiscShape[] = "LLLLLLDDLDDLDDDL";
const QString kDigitSubstitutes = QStringLiteral("LMNPQRSTUV");

bool isLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int rank(QChar c)
{
    return isDigit(c) ? c.unicode() - u'0' : c.unicode() - u'A';
}

bool fitsShape(const QString& code)
{
    for (int i = 0; i < 16; ++i) {
        const QChar c = code[i];
        const bool ok = kCodFiscShape[i] == 'L' ? isLetter(c) : (isDigit(c) || kDigitSubstitutes.contains(c));
        if (!ok)
            return false;
    }
    return true;
}

// Numbers beginning with "3" are told apart by their second digit.
struct ThreeFamily {
    const char* prefixes;
    const char* family;
};
const ThreeFamily kThreeFamilies[] = {
    {"30 36 38", "Diner's Club / Carte Blanche"},
    {"34 37", "American Express"},
    {"31 33 35", "JCB"},
};
const char* const kOtherFamilies[] = {"Visa", "MasterCard", "Discover"};  // "4", "5", "6"

const QString kIbanWord = QStringLiteral("IBAN");

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

}  // namespace

bool IsValidCodFisc(const QString& text)
{
    if (text.size() != 16 || !fitsShape(text))
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const int r = rank(text[i]);
        sum += i % 2 == 0 ? kOddLetterValues[r] : r;
    }
    return text[15] == QChar(u'A' + sum % 26);
}

bool IsValidPartitaIva(const QString& text)
{
    if (text.size() != 11 || !IsAllDigits(text))
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = text[i].unicode() - u'0';
        sum += i % 2 == 0 ? digit : (digit < 5 ? 2 * digit : 2 * digit - 9);
    }
    return text[10].unicode() - u'0' == (10 - sum % 10) % 10;
}

int CheckCarta(const QString& text)
{
    QString digits;
    for (QChar c : Left(text, 20))
        if (c >= u'0' && c <= u'9')
            digits += c;
    if (digits.isEmpty())
        return 0;
    int sum = 0;
    bool doubled = true;  // the digit before the check digit is doubled
    for (qsizetype i = digits.size() - 2; i >= 0; --i, doubled = !doubled) {
        const int d = digits[i].unicode() - u'0';
        sum += doubled ? (d < 5 ? 2 * d : 2 * d - 9) : d;
    }
    const int check = (10 - sum % 10) % 10;
    if (digits.back().unicode() - u'0' != check)
        return 0;
    return digits[0].unicode() - u'0' - 2;
}

QString CardFamily(int check, const QString& firstTwo)
{
    if (check == 1) {
        // Two digits exactly, or "3" followed by a blank would match "30 36".
        if (firstTwo.size() != 2 || !IsAllDigits(firstTwo))
            return QString();
        for (const ThreeFamily& f : kThreeFamilies)
            if (QString::fromLatin1(f.prefixes).split(u' ').contains(firstTwo))
                return QString::fromUtf8(f.family);
        return QString();
    }
    if (check >= 2 && check <= 4)
        return QString::fromUtf8(kOtherFamilies[check - 2]);
    return QString();
}

QString IbanLettersToDigits(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c >= u'A' && c <= u'Z')
            out += QString::number(c.unicode() - u'A' + 10);
        else
            out += c;
    }
    return out;
}

int IbanMod97(const QString& text)
{
    QString iban = UpperAZ(text);
    // Only a leading "IBAN" is the word written before the number; the same
    // letters further on belong to the account number.
    if (iban.startsWith(kIbanWord))
        iban.remove(0, kIbanWord.size());
    const QString digits = IbanLettersToDigits(iban.mid(4) + iban.left(4));
    int remainder = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
    }
    return remainder;
}

bool IsValidIban(const QString& text)
{
    return IbanMod97(withoutBlanks(text)) == 1;
}

}  // namespace motrivo
