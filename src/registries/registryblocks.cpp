/*
 * Implements the shared registry editor. The constructor looks up the five line edits by control
 * name, then connects the five buttons that EmailButton and PaymentButtons place beside them. Each
 * check button trims its field's text and passes it to the matching check dialog. The e-mail
 * button wraps the trimmed address in a mailto URL and hands it to the desktop.
 */
#include "registryblocks.h"

#include "ui/desktop.h"
#include "core/text.h"
#include "shell/shareddialogs.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QUrl>

namespace motrivo {

QUrl MailtoUrl(const QString& address)
{
    // Built as a URL so that a blank, "?" or "&" in the address stays part
    // of the address instead of reaching the mail program as a header.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // In DecodedMode a "%" is taken literally and encoded, so "a%41@x" stays "a%41@x" instead of
    // turning into "aA@x".
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

// Every registry config must contain all five of these controls, because they are fetched here
// once and kept for the button handlers.
RegistryEditor::RegistryEditor(const EditorConfig& config, QWidget* parent)
    : RecordEditor(config, parent),
      m_email(field<QLineEdit>("txtEmail")),
      m_codFisc(field<QLineEdit>("txtCodFisc")),
      m_partitaIva(field<QLineEdit>("txtPartitaIva")),
      m_carta(field<QLineEdit>("txtCarta")),
      m_iban(field<QLineEdit>("txtIban"))
{
    connect(button("btnEmail"), &QAbstractButton::clicked, this, &RegistryEditor::btnEmailClick);
    connect(button("btnCodFisc"), &QAbstractButton::clicked, this, &RegistryEditor::btnCodFiscClick);
    connect(button("btnPartitaIva"), &QAbstractButton::clicked, this, &RegistryEditor::btnPartitaIvaClick);
    connect(button("btnCarta"), &QAbstractButton::clicked, this, &RegistryEditor::btnCartaClick);
    connect(button("btnIban"), &QAbstractButton::clicked, this, &RegistryEditor::btnIbanClick);
}

void RegistryEditor::btnEmailClick()
{
    // Blanks around the typed address are trimmed before the URL is built.
    TMisc::Open(MailtoUrl(Trim(m_email->text())));
}

void RegistryEditor::btnCodFiscClick()
{
    // The checker receives only the trimmed text, so leading and trailing blanks do not count
    // against the code.
    OpenFiscalCodeCheck(this, Trim(m_codFisc->text()));
}

void RegistryEditor::btnPartitaIvaClick()
{
    OpenVatNumberCheck(this, Trim(m_partitaIva->text()));
}

void RegistryEditor::btnCartaClick()
{
    OpenCardCheck(this, Trim(m_carta->text()));
}

void RegistryEditor::btnIbanClick()
{
    OpenIbanCheck(this, Trim(m_iban->text()));
}

}  // namespace motrivo
