#include "carta.h"

#include "common/text.h"

namespace motrivo {
namespace {

const CheckDialogLayout kCartaLayout = {
    "frmCarta", " Controllo carta di credito",
    "Immettere il numero di carta di credito e premere il pulsante di controllo.",
    "txtNumero", 30, true, KeyRule::Digits, ":/icons/carta.svg",
};

const QString kCartaEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCartaWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta di credito.");
const QString kCartaValid = QStringLiteral(
    "Il numero di carta di credito %1 risulta valido.\r\n\r\nLa carta di credito \u00E8 del tipo %2.");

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

CheckVerdict checkCarta(const QString& typed)
{
    const QString number = Trim(typed);
    if (number.isEmpty())
        return {MsgType::Warning, kCartaEmpty, true};
    const QString family = CardFamily(CheckCarta(typed), Left(number, 2));
    if (family.isEmpty())
        return {MsgType::Warning, kCartaWrong};
    return {MsgType::Information, kCartaValid.arg(number, family)};
}

}  // namespace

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

TfrmCarta::TfrmCarta(QWidget* owner) : CheckDialog(kCartaLayout, checkCarta, owner) {}

}  // namespace motrivo
