#pragma once
// What both registry editors share: the fiscal and payment frame, the
// buttons beside their contact and payment fields (the e-mail draft and the
// four checks) and the call-back list among the commands.
#include "common/recordeditor.h"

#include <QString>

#include <array>

namespace motrivo {

// The text handed to the desktop for an e-mail draft: the address, encoded,
// after "mailto:", the whole in double quotes.
QString MailtoCommand(const QString& address);

void EmailClick(RecordEditor& editor);
void CodFiscClick(RecordEditor& editor);
void PartitaIvaClick(RecordEditor& editor);
void CartaClick(RecordEditor& editor);
void IbanClick(RecordEditor& editor);

inline constexpr std::array<EditorButton, 5> ContactButtons = {{
    {"btnEmail", "email", "Invia una e-mail all'indirizzo indicato.", "txtEmail", &EmailClick},
    {"btnCodFisc", "controlla", "Controlla il codice fiscale.", "txtCodFisc", &CodFiscClick},
    {"btnCarta", "controlla", "Controlla il numero di carta di credito.", "txtCarta", &CartaClick},
    {"btnPartitaIva", "controlla", "Controlla il numero di partita IVA.", "txtPartitaIva", &PartitaIvaClick},
    {"btnIban", "controlla", "Controlla l'IBAN.", "txtIban", &IbanClick},
}};

// The fiscal and payment frame (the third); the fiscal code and the IBAN
// follow the registry's own key and typing rules.
constexpr std::array<EditorField, 5> PaymentFields(KeyRule codeRule, unsigned codeTyping)
{
    using namespace EditorTables;
    return {{
        {"txtCodFisc", "Codice fiscale:", 3, 1, Edit, codeRule, codeTyping},
        {"txtCarta", "Carta di credito n.", 3, 1, Edit, Digits},
        {"txtScadeCarta", "Scadenza:", 3, 1},
        {"txtPartitaIva", "Partita IVA:", 3, 2, Edit, Digits},
        {"txtIban", "IBAN:", 3, 2, Edit, codeRule, codeTyping},
    }};
}

// The buttons of a registry editor: the contact buttons beside their fields
// and the call-back list among the commands.
constexpr std::array<EditorButton, 6> RegistryButtons(const char* callBackHint, void (*callBack)(RecordEditor&))
{
    return Join(ContactButtons,
                std::array<EditorButton, 1>{{{"cmdRicontatta", "ricontatta", callBackHint, nullptr, callBack}}});
}

}  // namespace motrivo
