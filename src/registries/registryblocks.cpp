#include "registryblocks.h"

#include "common/controls.h"
#include "common/help.h"
#include "common/text.h"
#include "shell/shareddialogs.h"

#include <QUrl>

namespace motrivo {
namespace {

QString TrimmedText(const RecordEditor& editor, const char* control)
{
    return Trim(ControlText(&editor, QLatin1String(control)));
}

}  // namespace

QString MailtoCommand(const QString& address)
{
    // Built as a URL so that a blank, "?" or "&" in the address stays part
    // of the address instead of reaching the mail program as a header.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return u'"' + url.toString(QUrl::FullyEncoded) + u'"';
}

void EmailClick(RecordEditor& editor)
{
    TMisc::Open(MailtoCommand(TrimmedText(editor, "txtEmail")));
}

void CodFiscClick(RecordEditor& editor)
{
    OpenFiscalCodeCheck(&editor, TrimmedText(editor, "txtCodFisc"));
}

void PartitaIvaClick(RecordEditor& editor)
{
    OpenVatNumberCheck(&editor, TrimmedText(editor, "txtPartitaIva"));
}

void CartaClick(RecordEditor& editor)
{
    OpenCardCheck(&editor, TrimmedText(editor, "txtCarta"));
}

void IbanClick(RecordEditor& editor)
{
    OpenIbanCheck(&editor, TrimmedText(editor, "txtIban"));
}

}  // namespace motrivo
