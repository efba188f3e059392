/*
 * Describes the customer registry editor as tables: the frames with their fields in Tab order, the
 * required fields, the call-back command, and the EditorConfig that ties them to ClientiArchive
 * and the TSchedaCliente layout. The RegistryEditor base builds the window from that config and
 * wires the e-mail and check buttons. The build fails unless ControlsNameFields accepts the frames
 * and required fields against TSchedaClienteFields. The constructor connects the two buttons this
 * registry adds, and search, export and record print hand off to the customer search list, the
 * export definition and the print config.
 */
#include "clienti.h"

#include "registryblocks.h"
#include "registryoutputs.h"
#include "ricontatta.h"
#include "trovaclienti.h"
#include "core/schede.h"

#include "designs/exportwindow.h"
#include "ui/registry.h"
#include "ui/windownames.h"

#include <QAbstractButton>

namespace motrivo {
namespace {

using namespace FieldTables;

// The province lists: upper-cased as typed and on leaving, list selection
// dropped as they take the focus.
constexpr TypingRules kProvince = UpperOnKey | UpperOnLeave | TrimOnLeave | ClearListOnFocus;

// The frames top to bottom, each with its controls in Tab order, which is
// also the Enter chain.
constexpr EditorField Person[] = {
    {.control = "txtCognome", .caption = "Cognome:", .rule = Registry},
    {.control = "txtNome", .caption = "Nome:", .rule = Registry},
    {.control = "txtDitta", .caption = "Denominazione Ditta:", .rule = Registry},
    NextLine,
    {.control = "txtSesso", .caption = "Sesso:", .typing = UpperOnRelease},
    {.control = "txtRecapito", .caption = "Telefono preferenziale:", .rule = Registry},
    {.control = "txtIndirizzoRes", .caption = "Residente in Via / Piazza e numero civico:", .rule = Registry},
    {.control = "txtProvRes", .caption = "Prov.", .kind = Combo, .rule = Registry, .typing = kProvince,
     .items = ProvinceCodes},
    NextLine,
    {.control = "txtComuneRes", .caption = "Comune di residenza:", .rule = Registry},
    {.control = "txtCapRes", .caption = "CAP:", .rule = Digits, .typing = UpperOnKey},
    {"txtDataNasc", "Data di nascita:"},
    {"txtComuneNasc", "Comune di nascita:"},
    {.control = "txtProvNasc", .caption = "Prov.", .kind = Combo, .typing = kProvince, .items = ProvinceCodes},
};

// Two typing rules differ here: the PEC address follows the registry key rule and is upper-cased
// as typed, while the e-mail is only trimmed, so its case is kept as typed.
constexpr EditorField Contacts[] = {
    {"txtTelCasa", "Tel. casa:"},
    {"txtTelUff", "Tel. ufficio:"},
    {"txtTelCel", "Tel. cellulare:"},
    NextLine,
    {.control = "txtPec", .caption = "Indirizzo PEC:", .rule = Registry, .typing = UpperOnKey},
    {.control = "txtEmail", .caption = "E-mail:", .typing = TrimOnRelease | TrimOnLeave},
};

// Passing Registry and UpperOnKey gives the fiscal code and the IBAN the same key rule as the name
// fields and upper-cases them per key. The supplier registry passes None and release-time rules
// instead.
constexpr auto Payment = PaymentFields(Registry, UpperOnKey);

// The vehicle frame. These are the controls the fleet picker fills, and txtTarga is the anchor for
// the import button below.
constexpr EditorField Vehicle[] = {
    {"txtVeicolo", "Tipo veicolo:"},
    // The vehicle picker writes make and model joined, which may be longer.
    {.control = "txtMarca", .caption = "Marca e modello:", .rule = Registry, .limit = TypingOnly},
    {.control = "txtColore", .caption = "Telaio:", .rule = Registry},
    NextLine,
    {"txtImmatricolazione", "Data immatricolazione:"},
    {"txtAlimentazione", "Alimentazione:"},
    {.control = "txtTarga", .caption = "Targa:", .rule = Registry, .typing = UpperOnKey},
};
// The constructor looks this button up by its name, so the name must match the one connected
// there. Its beside value places it next to txtTarga.
constexpr EditorButton VehicleButtons[] = {
    {.name = "impAutomezzo", .beside = "txtTarga", .icon = "importa", .hint = "Importa i dati dal parco automezzi.",
     .kind = ButtonKind::Picture},
};

// The call-back frame. chkRicontatta is a check box, not a text field. txtCodiceDest uses the
// Description key rule and is upper-cased as typed.
constexpr EditorField Notes[] = {
    {"txtQuestioni", "Questioni in sospeso:"},
    {.control = "chkRicontatta", .caption = "Da ricontattare", .kind = Check,
     .hint = "Annota che il cliente è da ricontattare per questioni in sospeso."},
    NextLine,
    {"txtNote", "Note:"},
    {.control = "txtCodiceDest", .caption = "Codice Destinatario:", .rule = Description, .typing = UpperOnKey},
};

// The email frame carries the shared EmailButton. PaymentFrame adds the four check buttons that
// the RegistryEditor constructor connects, so both must be present for its button lookups to find
// their controls.
constexpr EditorFrame Frames[] = {
    {"clienti", Person},
    {"email", Contacts, EmailButton},
    PaymentFrame(Payment),
    {"automezzi", Vehicle, VehicleButtons},
    {"ricontatta", Notes},
};

// Only surname and first name block a save. Each entry pairs the control that must be filled with
// the message shown when it is empty.
constexpr RequiredField Required[] = {
    {"txtCognome", "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
    {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
};

// The constructor connects cmdRicontatta by this name to the customer call-back list.
constexpr PictureCommand Commands[] = {
    {"cmdRicontatta", "ricontatta", "Da ricontattare", "Visualizza l'elenco dei clienti da ricontattare."},
};

// callerTag "clienti" is the key that the customer search's target table maps back to this editor.
constexpr EditorConfig Config{
    .form = "frmClienti", .title = "Anagrafica Clienti", .archive = ClientiArchive, .layout = &TSchedaCliente,
    .callerTag = "clienti", .decoration = "clienti", .frames = Frames, .required = Required, .commands = Commands,
    .helpTitle = "Applicazione Anagrafica Clienti.", .helpTopic = "clienti",
};
// Checked at compile time, so renaming a control in the tables above without a matching layout
// field stops the build.
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaClienteFields));

}  // namespace

TfrmClienti::TfrmClienti(QWidget* parent)
    : RegistryEditor(Config, parent)
{
    // The list opens with this editor as its owner.
    connect(button("cmdRicontatta"), &QAbstractButton::clicked, this, [this] { OpenRicontatta(this); });
    connect(button("impAutomezzo"), &QAbstractButton::clicked, this, &TfrmClienti::impAutomezzoClick);
}

// The vehicle picker writes the chosen fleet vehicle into this editor. The
// fleet sits above the customers (its editor picks a customer), so the picker
// is reached through the table of openers.
void TfrmClienti::impAutomezzoClick()
{
    // The caller tag goes along with the request, as it does for the customer search.
    dialogs().open(QLatin1String(kTfrmTrovaFlotta), this, callerTag());
}

void TfrmClienti::search()
{
    // The search receives this editor's caller tag. Its target table maps the tag "clienti" to the
    // customer editor, with no control writes.
    OpenTrovaClienti(this, callerTag());
}

void TfrmClienti::exportArchive()
{
    // The export definition is rebuilt from the customer layout on every export.
    RunExport(this, ClientiExport(TSchedaCliente()));
}

const RecordPrintConfig* TfrmClienti::recordPrint() const
{
    // The address points to a function-local static, so it stays valid after this call returns.
    return &ClientePrint();
}

}  // namespace motrivo
