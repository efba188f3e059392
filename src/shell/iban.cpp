#include "iban.h"

#include "common/text.h"

namespace motrivo {
namespace {

const CheckDialogLayout kIbanLayout = {
    "frmIban", " Controllo IBAN",
    "Immettere l'IBAN e premere il pulsante di controllo.",
    "txtIban", 27, true, KeyRule::None, ":/icons/iban.svg",
};

// The length of an Italian IBAN.
constexpr int kIbanLength = 27;
const QString kIbanLengthWrong = QStringLiteral(
    "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato \u00E8 VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!");
const QString kIbanWord = QStringLiteral("IBAN");

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

CheckVerdict checkIban(const QString& typed)
{
    const QString iban = Trim(typed);
    if (iban.size() != kIbanLength)
        return {MsgType::Warning, kIbanLengthWrong, true};
    if (IsValidIban(iban))
        return {MsgType::Information, kIbanValid};
    return {MsgType::Warning, kIbanWrong};
}

}  // namespace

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

TfrmIban::TfrmIban(QWidget* owner) : CheckDialog(kIbanLayout, checkIban, owner) {}

}  // namespace motrivo
