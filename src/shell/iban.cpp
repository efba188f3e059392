/*
 * Defines the IBAN check dialog: typing is limited to 27 characters and upper-cased, and checkIban
 * produces the verdict.
 */
#include "iban.h"

#include "core/text.h"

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

CheckVerdict checkIban(const QString& typed)
{
    // Only the ends are trimmed. An IBAN typed in groups with spaces inside is longer than 27,
    // fails the length test and keeps the dialog open.
    const QString iban = Trim(typed);
    if (iban.size() != kIbanLength)
        return {MsgType::Warning, kIbanLengthWrong, true};
    // IsValidIban runs only once the length is exactly 27; either of its answers closes the
    // dialog.
    if (IsValidIban(iban))
        return {MsgType::Information, kIbanValid};
    return {MsgType::Warning, kIbanWrong};
}

}  // namespace

TfrmIban::TfrmIban(QWidget* owner) : CheckDialog(kIbanLayout, checkIban, owner) {}

}  // namespace motrivo
