/*
 * Defines the fiscal-code and VAT-number dialogs as two CheckDialog layouts, each with its own
 * check function. Both checks pass the text through UpperAZ and keep the dialog open only when the
 * length is wrong; otherwise the dialog closes after a valid or wrong message. The fiscal code
 * allows 16 characters with upper-case typing, and the VAT number allows 11 digits.
 */
#include "codfisc.h"

#include "core/text.h"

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

CheckVerdict checkCodFisc(const QString& typed)
{
    // The length is tested on UpperAZ's result. A longer value passed whole by the opener through
    // setValue is refused here, and the dialog stays open for correction.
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
    // The same length rule applies with 11: ten or twelve characters keep the dialog open without
    // running IsValidPartitaIva.
    if (number.size() != 11)
        return {MsgType::Warning, kPartitaIvaLength, true};
    if (IsValidPartitaIva(number))
        return {MsgType::Information, kPartitaIvaValid.arg(TaxOfficeName(Mid(number, 8, 3)))};
    return {MsgType::Warning, kPartitaIvaWrong};
}

}  // namespace

TfrmCodFisc::TfrmCodFisc(QWidget* owner) : CheckDialog(kCodFiscLayout, checkCodFisc, owner) {}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner) : CheckDialog(kPartitaIvaLayout, checkPartitaIva, owner) {}

}  // namespace motrivo
