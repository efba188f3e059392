#pragma once
// What both registry editors share: the fiscal and payment frame with its
// four check buttons, the e-mail button beside the contact address, and the
// editor that wires those buttons.
#include "designs/recordeditor.h"

#include <QString>
#include <QUrl>

#include <array>

namespace motrivo {

// The e-mail draft handed to the desktop: "mailto:" and the address.
QUrl MailtoUrl(const QString& address);

// The e-mail button, beside txtEmail of the contacts frame.
inline constexpr EditorButton EmailButton[] = {
    {.name = "btnEmail", .beside = "txtEmail", .icon = "email", .hint = "Invia una e-mail all'indirizzo indicato."},
};

// The fiscal and payment frame's fields; the fiscal code and the IBAN
// follow the registry's own key and typing rules.
constexpr std::array<EditorField, 6> PaymentFields(KeyRule codeRule, TypingRules codeTyping)
{
    using namespace FieldTables;
    return {{
        {.control = "txtCodFisc", .caption = "Codice fiscale:", .rule = codeRule, .typing = codeTyping},
        {.control = "txtCarta", .caption = "Carta di credito n.", .rule = Digits},
        {"txtScadeCarta", "Scadenza:"},
        NextLine,
        {.control = "txtPartitaIva", .caption = "Partita IVA:", .rule = Digits},
        {.control = "txtIban", .caption = "IBAN:", .rule = codeRule, .typing = codeTyping},
    }};
}

// The check buttons beside the payment frame's fields.
inline constexpr EditorButton PaymentButtons[] = {
    {.name = "btnCodFisc", .beside = "txtCodFisc", .icon = "controlla", .hint = "Controlla il codice fiscale."},
    {.name = "btnCarta", .beside = "txtCarta", .icon = "controlla",
     .hint = "Controlla il numero di carta di credito."},
    {.name = "btnPartitaIva", .beside = "txtPartitaIva", .icon = "controlla",
     .hint = "Controlla il numero di partita IVA."},
    {.name = "btnIban", .beside = "txtIban", .icon = "controlla", .hint = "Controlla l'IBAN."},
};

// The payment frame, wherever a registry puts it.
constexpr EditorFrame PaymentFrame(std::span<const EditorField> fields)
{
    return {"controlla", fields, PaymentButtons};
}

// A registry editor: the record editor with the e-mail and check buttons
// wired. The call-back list (cmdRicontatta) is each registry's own.
class RegistryEditor : public RecordEditor {
    Q_OBJECT
public:
    explicit RegistryEditor(const EditorConfig& config, QWidget* parent = nullptr);

    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();

private:
    QLineEdit* m_email;
    QLineEdit* m_codFisc;
    QLineEdit* m_partitaIva;
    QLineEdit* m_carta;
    QLineEdit* m_iban;
};

}  // namespace motrivo
