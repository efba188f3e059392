#include "codfisc.h"

#include "common/text.h"

namespace motrivo {
namespace {

const CheckDialogLayout kCodFiscLayout = {
    "frmCodFisc", " Controllo codice fiscale",
    "Immettere il codice fiscale e premere il pulsante di controllo.",
    "txtCodFisc", 16, true, KeyRule::None, ":/icons/controlla.svg",
};
const CheckDialogLayout kPartitaIvaLayout = {
    "frmPartitaIva", " Controllo partita IVA",
    "Immettere il numero di partita IVA e premere il pulsante di controllo.",
    "txtPartitaIva", 11, false, KeyRule::Digits, ":/icons/controlla.svg",
};

const QString kCodFiscLength = QStringLiteral(
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCodFiscValid = QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO.");
const QString kCodFiscWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO.");
const QString kPartitaIvaLength = QStringLiteral(
    "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kPartitaIvaValid = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
    "E' stato rilasciato dall'Ufficio IVA del Comune di %1.");
const QString kPartitaIvaWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");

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

CheckVerdict checkCodFisc(const QString& typed)
{
    const QString code = UpperAZ(typed);
    if (code.size() != 16)
        return {MsgType::Warning, kCodFiscLength, true};
    if (IsValidCodFisc(code))
        return {MsgType::Information, kCodFiscValid};
    return {MsgType::Warning, kCodFiscWrong};
}

CheckVerdict checkPartitaIva(const QString& typed)
{
    const QString number = UpperAZ(typed);
    if (number.size() != 11)
        return {MsgType::Warning, kPartitaIvaLength, true};
    if (IsValidPartitaIva(number))
        return {MsgType::Information, kPartitaIvaValid.arg(TaxOfficeName(Mid(number, 8, 3)))};
    return {MsgType::Warning, kPartitaIvaWrong};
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

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : CheckDialog(kCodFiscLayout, checkCodFisc, owner) {}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : CheckDialog(kPartitaIvaLayout, checkPartitaIva, owner) {}

}  // namespace motrivo
