/*
 * Each opener keeps its dialog as a local object, so the dialog lives only as long as its RunModal
 * call.
 */
#include "shareddialogs.h"

#include "carta.h"
#include "codfisc.h"
#include "iban.h"
#include "logo.h"

#include "ui/seam.h"
#include "core/text.h"

namespace motrivo {
namespace {

// Check must be constructible from the owner and must offer setValue taking the text; the value is
// trimmed before it is passed on.
template <class Check>
void RunCheck(QWidget* owner, const QString& value)
{
    Check dialog(owner);
    dialog.setValue(Trim(value));
    RunModal(&dialog);
}

}  // namespace

void OpenFiscalCodeCheck(QWidget* owner, const QString& value)
{
    const QString trimmed = Trim(value);
    // Example: " 01234567890 " opens TfrmPartitaIva with "01234567890", while "" or "12AB" opens
    // TfrmCodFisc.
    if (!trimmed.isEmpty() && IsAllDigits(trimmed))
        RunCheck<TfrmPartitaIva>(owner, trimmed);
    else
        RunCheck<TfrmCodFisc>(owner, trimmed);
}

void OpenVatNumberCheck(QWidget* owner, const QString& value)
{
    RunCheck<TfrmPartitaIva>(owner, value);
}

void OpenCardCheck(QWidget* owner, const QString& value)
{
    RunCheck<TfrmCarta>(owner, value);
}

void OpenIbanCheck(QWidget* owner, const QString& value)
{
    RunCheck<TfrmIban>(owner, value);
}

void OpenLogo(QWidget* owner)
{
    TfrmLogo dialog(owner);
    RunModal(&dialog);
}

}  // namespace motrivo
