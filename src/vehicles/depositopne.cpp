/*
 * Builds the tyre-storage record editor by handing RecordEditor one compile-time configuration:
 * four frames of fields with their side buttons, the fields a save needs with their warnings, and
 * the command column. The constructor then makes the next-intervention field a date field with a
 * picker, centres the two intervention numbers and connects the column's own commands and the side
 * buttons to handlers. Each handler only opens another window: the receipt or label print, the due
 * or overdue list, or the warehouse, fleet or customer picker, the pickers taking callerTag(). The
 * search and export hooks are overridden with the tyre picker and PneumaticiExport.
 */
#include "depositopne.h"

#include "expflotta.h"
#include "scadenzepne.h"
#include "core/schedapneumatico.h"
#include "stampapne.h"
#include "trovaflotta.h"
#include "trovapneumatici.h"

#include "ui/calendario.h"
#include "reports/documentprint.h"
#include "core/text.h"
#include "registries/trovaclienti.h"
#include "shell/shareddialogs.h"
#include "warehouse/trovamagazzino.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace motrivo {
namespace {

using namespace FieldTables;

// The combos offer their lists and take any text; their list selection goes
// as they take the focus.
constexpr const char* kSeasons = "Pneumatici estivi|Pneumatici invernali|Pneumatici 4 stagioni";
// One class list serves both the Consumo and the Aderenza combos; kNoiseClasses below feeds Onde
// nere alone.
constexpr const char* kLabelClasses = "A B C D E F G";
constexpr const char* kNoiseClasses = "1 2 3";
// The four wheel places offered by the Posizione combo; the tyre export shows the chosen text
// under Posizione sul veicolo.
constexpr const char* kPositions = "Anteriore SX|Anteriore DX|Posteriore SX|Posteriore DX";

// The frames top to bottom, each with its controls in Tab order, which is
// also the Enter chain; the check boxes stand outside the chain. Make and
// model come whole from the article picker's wider fields, the vehicle's
// make and model and the owner joined from two fields: the save cuts them.
constexpr EditorField Tyre[] = {
    {.control = "txtMarca", .caption = "Marca:", .limit = TypingOnly},
    {.control = "txtModello", .caption = "Modello:", .limit = TypingOnly},
    {.control = "txtStagionalita", .caption = "Stagionalità:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kSeasons},
    NextLine,
    {.control = "txtConsumo", .caption = "Consumo:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kLabelClasses},
    {.control = "txtAderenza", .caption = "Aderenza:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kLabelClasses},
    {.control = "txtRumore", .caption = "Rumorosità:", .suffix = "dB"},
    NextLine,
    {.control = "txtOnde", .caption = "Onde nere:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kNoiseClasses},
    {.control = "txtPosizione", .caption = "Posizione sul veicolo:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kPositions},
    NextLine,
    {"txtMisure", "Misure:"},
    {"txtBattistrada", "Battistrada (mm):"},
    {"txtCerchio", "Cerchio:"},
    {"txtUbicazione", "Ubicazione in magazzino:"},
    NextLine,
    {"txtDOT", "DOT:"},
    {"txtSezione", "Sezione:"},
    {"txtSerie", "Serie:"},
    {"txtCarico", "Carico:"},
    {"txtVelocita", "Velocità:"},
};
// A single picture button beside the tyre's model; the constructor connects it to
// impMagazzinoClick, which opens the warehouse article picker.
constexpr EditorButton TyreButtons[] = {
    {.name = "impMagazzino", .beside = "txtModello", .icon = "importa",
     .hint = "Importa i dati dello pneumatico dal magazzino.", .kind = ButtonKind::Picture},
};

// The notice keeps what the user leaves in it: an emptied notice stops the
// save with its warning.
constexpr EditorField Intervention[] = {
    {"txtDataSca", "Data prossimo intervento:"},
    {.control = "txtPreavviso", .caption = "Giorni preavviso:", .rule = Digits, .blank = "0"},
    {"txtTipoInt", "Tipo intervento:"},
    {.control = "chkEffettuata", .caption = "Assolto", .kind = Check,
     .hint = "Spunta questa casella per non far apparire la scheda nell'elenco degli interventi in scadenza o "
             "scaduti."},
};

// The plate here and the fiscal code in the owner frame share the Alphanumeric rule and UpperOnKey
// typing; the plate and the vehicle's make and model are also among the Required fields.
constexpr EditorField Vehicle[] = {
    {"txtTipoVeicolo", "Tipo veicolo:"},
    {.control = "txtMarcaVeicolo", .caption = "Marca e modello:", .limit = TypingOnly},
    {"txtTelaio", "Telaio:"},
    NextLine,
    {"txtImmatricolazione", "Data immatricolazione:"},
    {"txtAlimentazione", "Alimentazione:"},
    {.control = "txtTarga", .caption = "Targa:", .rule = Alphanumeric, .typing = UpperOnKey},
};
// The control name impAutomezzo opens the fleet picker here but the customer picker in the fleet
// editor: the handler connected to it decides, not the name.
constexpr EditorButton VehicleButtons[] = {
    {.name = "impAutomezzo", .beside = "txtTarga", .icon = "importa",
     .hint = "Importa i dati del veicolo e del proprietario dal parco automezzi.", .kind = ButtonKind::Picture},
};

// chkDeposito is the only check here given items, the pair Deposito|Montato; the tyre export reads
// the Deposito field under the title Stato attuale.
constexpr EditorField Owner[] = {
    {.control = "txtProprietario", .caption = "Proprietario o responsabile:", .limit = TypingOnly},
    {.control = "txtCodFisc", .caption = "Codice fiscale:", .rule = Alphanumeric, .typing = UpperOnKey},
    {"txtRecapito", "Telefono preferenziale:"},
    NextLine,
    {"txtNote", "Note:"},
    {.control = "chkDeposito", .caption = "Pneumatico in deposito", .kind = Check, .items = "Deposito|Montato",
     .hint = "Spunta questa casella per annotare che lo pneumatico è attualmente in deposito."},
};
// The customer picker sits beside the owner, and the fiscal-code check beside the code, which
// btnCodFiscClick feeds with the trimmed field text.
constexpr EditorButton OwnerButtons[] = {
    {.name = "impProprietario", .beside = "txtProprietario", .icon = "importa",
     .hint = "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti.",
     .kind = ButtonKind::Picture},
    {.name = "btnCodFisc", .beside = "txtCodFisc", .icon = "controlla", .hint = "Controlla il codice fiscale."},
};

// The frames in display order; the calendario frame passes no button table because none of the
// intervention fields has a side button.
constexpr EditorFrame Frames[] = {
    {"pneumatici", Tyre, TyreButtons},
    {"calendario", Intervention},
    {"automezzi", Vehicle, VehicleButtons},
    {"clienti", Owner, OwnerButtons},
};

// Eight fields must be filled to save, each with its own warning: both tyre names, the vehicle's
// make and model and its plate, the owner and all three intervention values; the tyre's technical
// data and the fiscal code may stay empty.
constexpr RequiredField Required[] = {
    {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca dello pneumatico."},
    {"txtModello", "Attenzione: per salvare la scheda è necessario indicare il modello dello pneumatico."},
    {"txtMarcaVeicolo", "Attenzione: per salvare la scheda è necessario indicare marca e modello del veicolo."},
    {"txtTarga", "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
    {"txtProprietario", "Attenzione: per salvare la scheda è necessario indicare il proprietario del veicolo."},
    {"txtDataSca",
     "Attenzione: per salvare la scheda è necessario indicare la data di scadenza del prossimo intervento."},
    {"txtPreavviso", "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso sulla data del "
                     "prossimo intervento."},
    {"txtTipoInt", "Attenzione: per salvare la scheda è necessario indicare il tipo di intervento da effettuare."},
};

// Stampa prints the receipt for the customer, not the record sheet.
constexpr ColumnCommand Column[] = {
    EditorCommands::Nuovo,
    EditorCommands::Duplica,
    EditorCommands::File,
    EditorCommands::Salva,
    EditorCommands::Trova,
    {ColumnStep::Own,
     {"cmdStampa", "stampa", "Stampa",
      "Stampa la ricevuta di deposito o di montaggio dello pneumatico da consegnare al cliente."}},
    {ColumnStep::Own,
     {"cmdScadenze", "scadenzario", "In scadenza",
      "Visualizza l'elenco degli interventi in scadenza o scaduti e non assolti."}},
    {ColumnStep::Own,
     {"cmdScadute", "calendario", "Scaduti", "Visualizza l'elenco degli interventi scaduti e non assolti."}},
    {ColumnStep::Own,
     {"cmdEtichetta", "pneumatici", "Etichetta", "Stampa l'etichetta da apporre sullo pneumatico in magazzino."}},
    EditorCommands::Esporta,
    {ColumnStep::Help, {"cmdGuida", "guida", "Guida", "Visualizza la guida in linea."}},
    EditorCommands::Esci,
};

// The archive is PneumaticiArchive, the same register PneumaticiExport reads, and
// TSchedaPneumatico is the layout of its records; commands is left empty, so every command comes
// from Column.
constexpr EditorConfig Config{
    .form = "frmDepositoPne", .title = "Pneumatici in deposito", .archive = PneumaticiArchive,
    .layout = &TSchedaPneumatico, .callerTag = "depositopne", .decoration = "pneumatici", .frames = Frames,
    .required = Required, .commands = {}, .helpTitle = "Applicazione Pneumatici in deposito.",
    .helpTopic = "depositopne", .clearListsOnShow = true, .column = Column,
};
// The build stops when ControlsNameFields returns false for these frames and required fields
// against TSchedaPneumaticoFields.
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaPneumaticoFields));

}  // namespace

// RecordEditor builds the frames, buttons and column from Config before this body runs, so field()
// and button() can find the controls by name; each name used here must appear in the tables above.
TfrmDepositoPne::TfrmDepositoPne(QWidget* parent)
    : RecordEditor(Config, parent)
{
    // The picker is keyed depositopne_datasca, and OpensPicker sets Enter in this field to open it
    // instead of moving along the Enter chain.
    MakePickerDateField(field<QLineEdit>("txtDataSca"), QStringLiteral("depositopne_datasca"),
                        PickerEnter::OpensPicker);
    // Both intervention numbers, the date and the notice days, are shown centred.
    for (const char* control : {"txtDataSca", "txtPreavviso"})
        field<QLineEdit>(control)->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(button("cmdStampa"), &QAbstractButton::clicked, this, &TfrmDepositoPne::cmdStampaClick);
    connect(button("cmdScadenze"), &QAbstractButton::clicked, this, &TfrmDepositoPne::cmdScadenzeClick);
    connect(button("cmdScadute"), &QAbstractButton::clicked, this, &TfrmDepositoPne::cmdScaduteClick);
    connect(button("cmdEtichetta"), &QAbstractButton::clicked, this, &TfrmDepositoPne::cmdEtichettaClick);
    connect(button("impMagazzino"), &QAbstractButton::clicked, this, &TfrmDepositoPne::impMagazzinoClick);
    connect(button("impAutomezzo"), &QAbstractButton::clicked, this, &TfrmDepositoPne::impAutomezzoClick);
    connect(button("impProprietario"), &QAbstractButton::clicked, this, &TfrmDepositoPne::impProprietarioClick);
    connect(button("btnCodFisc"), &QAbstractButton::clicked, this, &TfrmDepositoPne::btnCodFiscClick);
}

// Prints the customer's receipt through TfrmStampaPne rather than the record sheet;
// cmdEtichettaClick prints the shelf label instead.
void TfrmDepositoPne::cmdStampaClick()
{
    OpenDocumentPrint<TfrmStampaPne>(this);
}

// In scadenza lists the interventions due or past due, Scaduti only those past due; the tooltips
// state that both leave out records marked Assolto.
void TfrmDepositoPne::cmdScadenzeClick()
{
    OpenListWindow<TfrmScadenzePne>(this);
}

void TfrmDepositoPne::cmdScaduteClick()
{
    OpenListWindow<TfrmScadutiPne>(this);
}

void TfrmDepositoPne::cmdEtichettaClick()
{
    OpenDocumentPrint<TfrmStampaEtichettaPne>(this);
}

// The warehouse picker, like the fleet and customer pickers below, is handed this editor's
// callerTag().
void TfrmDepositoPne::impMagazzinoClick()
{
    OpenTrovaMagazzino(this, callerTag());
}

void TfrmDepositoPne::impAutomezzoClick()
{
    OpenTrovaFlotta(this, callerTag());
}

void TfrmDepositoPne::impProprietarioClick()
{
    OpenTrovaClienti(this, callerTag());
}

// The check receives the code without leading or trailing spaces; the field itself keeps its text
// as typed.
void TfrmDepositoPne::btnCodFiscClick()
{
    OpenFiscalCodeCheck(this, Trim(field<QLineEdit>("txtCodFisc")->text()));
}

// The export reads the whole tyre register through the single static PneumaticiExport definition.
void TfrmDepositoPne::exportArchive()
{
    RunExport(this, PneumaticiExport());
}

// The search hook opens the tyre picker, handed callerTag() like the import pickers.
void TfrmDepositoPne::search()
{
    OpenTrovaPneumatici(this, callerTag());
}

}  // namespace motrivo
