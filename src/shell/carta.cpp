/*
 * Defines the payment-card check as a CheckDialog. Typing is limited to 30 characters under the
 * Digits key rule, and checkCarta turns the text into a verdict.
 */
#include "carta.h"

#include "core/text.h"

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

CheckVerdict checkCarta(const QString& typed)
{
    const QString number = Trim(typed);
    // An empty entry is the only case that keeps the dialog open. A wrong number closes it after
    // the warning.
    if (number.isEmpty())
        return {MsgType::Warning, kCartaEmpty, true};
    // CheckCarta receives the text as typed, while the two-character prefix comes from the trimmed
    // number. An empty family from CardFamily is reported as a wrong number.
    const QString family = CardFamily(CheckCarta(typed), Left(number, 2));
    if (family.isEmpty())
        return {MsgType::Warning, kCartaWrong};
    // %1 takes the trimmed number and %2 the card family.
    return {MsgType::Information, kCartaValid.arg(number, family)};
}

}  // namespace

TfrmCarta::TfrmCarta(QWidget* owner) : CheckDialog(kCartaLayout, checkCarta, owner) {}

}  // namespace motrivo
