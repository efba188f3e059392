/*
 * Builds the fleet record editor from one compile-time configuration, as the tyre-storage editor
 * does: four frames of fields, the required vehicle fields, and a command column that adds
 * attachments, record print, preview, PDF and the for-sale list. The record print uses
 * AutomezzoPrint, a static sheet layout read from the controls. The constructor connects the
 * for-sale command and the two owner buttons to handlers that open the for-sale list, the customer
 * picker and the fiscal-code check. The search and export hooks open the fleet picker and run
 * FlottaExport.
 */
#include "flotta.h"

#include "disponibili.h"
#include "expflotta.h"
#include "core/schedaautomezzo.h"
#include "trovaflotta.h"

#include "reports/recordprint.h"
#include "core/text.h"
#include "registries/trovaclienti.h"
#include "shell/shareddialogs.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace motrivo {
namespace {

using namespace FieldTables;

// The combos offer their lists and take any text; their list selection goes
// as they take the focus.
constexpr const char* kVehicleTypes =
    "Autobus|Autocarro|Autovettura|Camper|Ciclomotore|Furgoncino|Furgone|Imbarcazione|Mezzo agricolo|Motocarro|"
    "Motociclo|Motoscafo|Natante|Rimorchio|Roulotte|Scooter|Trattore|Veicolo edile|Yacht";
// The lists for the Alimentazione and Stato veicolo combos.
constexpr const char* kFuels = "Benzina|Diesel|Elettricità|GPL|Ibrida|Metano";
constexpr const char* kConditions = "Ottimo|Buono|Discreto|Utilizzabile|Precario|Da rottamare";

// The frames top to bottom, each with its controls in Tab order, which is
// also the Enter chain; the for-sale box ends the Tab order.
constexpr EditorField Vehicle[] = {
    {.control = "txtVeicolo", .caption = "Tipo veicolo:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kVehicleTypes},
    {.control = "txtMarca", .caption = "Marca:", .rule = Registry},
    {.control = "txtModello", .caption = "Modello:", .rule = Registry},
    NextLine,
    {"txtColore", "Colore:"},
    {.control = "txtAlimentazione", .caption = "Alimentazione:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kFuels},
    {.control = "txtTarga", .caption = "Targa:", .rule = Registry, .typing = UpperOnKey},
    NextLine,
    {"txtImpianti", "Impianti e accessori:"},
    {.control = "txtTelaio", .caption = "Telaio:", .rule = Registry},
};

// Km al litro takes the Digits rule and, on leaving, passes through NormalizeKmPerLitre; the other
// technical fields take any text.
constexpr EditorField Technical[] = {
    {"txtImmatricolazione", "Data immatricolazione:"},
    {"txtCilindrata", "Cilindrata:"},
    {"txtCavalli", "Cavalli fiscali / kW:"},
    {"txtDataAcq", "Data acquisto:"},
    {"txtPrezzoAcq", "Prezzo acquisto:"},
    NextLine,
    {"txtTelepass", "Apparato Telepass:"},
    {"txtPosti", "Numero posti:"},
    {"txtPeso", "Peso massimo (in t):"},
    {"txtViacard", "Tessera Viacard:"},
    {.control = "txtLitro", .caption = "Km al litro:", .rule = Digits, .onLeave = &NormalizeKmPerLitre},
    NextLine,
    {"txtUso", "Destinazione ed uso:"},
    {"txtPneumatici", "Pneumatici:"},
    {"txtAssi", "Numero assi:"},
    {"txtAmbientale", "Compatibilità ambientale:"},
};

// Its one line break puts the long document caption on a line of its own, above insurance,
// accidents and condition.
constexpr EditorField Documents[] = {
    {"txtOfficina", "Estremi Libretto di circolazione e Certificato di proprietà:"},
    NextLine,
    {"txtCompagnia", "Compagnia assicurazione:"},
    {"txtIncidenti", "Incidenti subiti:"},
    {.control = "txtStato", .caption = "Stato veicolo:", .kind = Combo, .typing = ClearListOnFocus,
     .items = kConditions},
};

// Here the fiscal code is trimmed and upper-cased when a key is released, where the tyre editor
// limits it to alphanumerics and upper-cases on each key.
constexpr EditorField Owner[] = {
    // The customer picker writes surname and first name whole; the save cuts them.
    {.control = "txtConducente", .caption = "Proprietario o responsabile:", .limit = TypingOnly},
    {.control = "txtCodFisc", .caption = "Codice fiscale:", .typing = TrimOnRelease | UpperOnRelease},
    {"txtRecapito", "Telefono preferenziale:"},
    NextLine,
    {"txtNote", "Note:"},
    {.control = "chkDisponibile", .caption = "Veicolo in vendita", .kind = Check,
     .hint = "Spunta questa casella per annotare che il veicolo è stato messo in vendita."},
};
// impAutomezzo sits beside the owner, not beside the plate as in the tyre editor, and its handler
// opens the customer picker.
constexpr EditorButton OwnerButtons[] = {
    {.name = "impAutomezzo", .beside = "txtConducente", .icon = "importa",
     .hint = "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti.",
     .kind = ButtonKind::Picture},
    {.name = "btnCodFisc", .beside = "txtCodFisc", .icon = "controlla", .hint = "Controlla il codice fiscale."},
};

constexpr EditorFrame Frames[] = {
    {"automezzi", Vehicle},
    {"pneumatici", Technical},
    {"emblema_scheda", Documents},
    {"clienti", Owner, OwnerButtons},
};

// Only the vehicle's type, make, model and plate are required; the owner may stay empty, unlike in
// the tyre editor.
constexpr RequiredField Required[] = {
    {"txtVeicolo", "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
    {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
    {"txtModello", "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
    {"txtTarga", "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
};

// Attachments, print, preview and PDF appear here and not in the tyre editor; cmdAllega is an
// Attachments step, and cmdDisponibili is the one Own step, wired in this file's constructor.
constexpr ColumnCommand Column[] = {
    EditorCommands::Nuovo,
    {ColumnStep::Attachments, {"cmdAllega", "file", "Allega file", "Allega file alla scheda corrente."}},
    EditorCommands::Salva,
    EditorCommands::Trova,
    EditorCommands::Stampa,
    EditorCommands::Anteprima,
    EditorCommands::Pdf,
    {ColumnStep::Own,
     {"cmdDisponibili", "euro", "In vendita", "Visualizza il riepilogo dei veicoli in vendita."}},
    EditorCommands::Esporta,
    EditorCommands::Guida,
    EditorCommands::Esci,
    EditorCommands::Duplica,
};

// FlottaArchive is the same register read by FlottaExport and by the for-sale list.
constexpr EditorConfig Config{
    .form = "frmFlotta", .title = "Parco Automezzi", .archive = FlottaArchive, .layout = &TSchedaAutomezzo,
    .callerTag = "flotta", .decoration = "automezzi", .frames = Frames, .required = Required, .commands = {},
    .helpTitle = "Applicazione Parco Automezzi.", .helpTopic = "flotta", .clearListsOnShow = true,
    .column = Column,
};
// The build stops when ControlsNameFields returns false for these tables against
// TSchedaAutomezzoFields.
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaAutomezzoFields));

}  // namespace

// Runs on leaving Km al litro: text that IsAllDigits accepts is kept as it is, anything else is
// replaced by "0".
QString NormalizeKmPerLitre(const QString& text)
{
    return IsAllDigits(text) ? text : QStringLiteral("0");
}

// Each row pairs a caption with parts taken from a control's text (Ctl) or fixed text (Lit), under
// the title SCHEDA AUTOMEZZO; make and model print joined by one space, date and price by "  -
// Prezzo: ", and Automezzo.pdf is the file name given for PDF output.
const RecordPrintConfig& AutomezzoPrint()
{
    // Weight, use, axles, the document references, the for-sale flag and
    // the attachments are left out of the sheet.
    static const RecordPrintConfig config{
        QStringLiteral("SCHEDA AUTOMEZZO"),
        {
            {QStringLiteral("Tipo veicolo:"), {Ctl("txtVeicolo")}},
            {QStringLiteral("Marca e modello:"), {Ctl("txtMarca"), Lit(" "), Ctl("txtModello")}},
            {QStringLiteral("Colore:"), {Ctl("txtColore")}},
            {QStringLiteral("Alimentazione:"), {Ctl("txtAlimentazione")}},
            {QStringLiteral("Targa:"), {Ctl("txtTarga")}},
            {QStringLiteral("Impianti e accessori:"), {Ctl("txtImpianti")}},
            {QStringLiteral("Telaio:"), {Ctl("txtTelaio")}},
            {QStringLiteral("Data immatricolazione:"), {Ctl("txtImmatricolazione")}},
            {QStringLiteral("Cilindrata:"), {Ctl("txtCilindrata")}},
            {QStringLiteral("Cavalli fiscali / kW:"), {Ctl("txtCavalli")}},
            {QStringLiteral("Data acquisto:"), {Ctl("txtDataAcq"), Lit("  -  Prezzo: "), Ctl("txtPrezzoAcq")}},
            {QStringLiteral("Apparato Telepass:"), {Ctl("txtTelepass")}},
            {QStringLiteral("Numero posti:"), {Ctl("txtPosti")}},
            {QStringLiteral("Tessera Viacard:"), {Ctl("txtViacard")}},
            {QStringLiteral("Km al litro:"), {Ctl("txtLitro")}},
            {QStringLiteral("Pneumatici:"), {Ctl("txtPneumatici")}},
            {QStringLiteral("Compatibilit\u00E0 ambientale:"), {Ctl("txtAmbientale")}},
            {QStringLiteral("Compagnia assicurazione:"), {Ctl("txtCompagnia")}},
            {QStringLiteral("Incidenti subiti:"), {Ctl("txtIncidenti")}},
            {QStringLiteral("Stato veicolo:"), {Ctl("txtStato")}},
            {QStringLiteral("Proprietario o responsabile:"), {Ctl("txtConducente")}},
            {QStringLiteral("Codice fiscale:"), {Ctl("txtCodFisc")}},
            {QStringLiteral("Telefono preferenziale:"), {Ctl("txtRecapito")}},
            {QStringLiteral("Note:"), {Ctl("txtNote")}},
        },
        QStringLiteral("Automezzo.pdf"),
    };
    return config;
}

// Only the Own command and the two owner buttons need connecting here.
TfrmFlotta::TfrmFlotta(QWidget* parent)
    : RecordEditor(Config, parent)
{
    connect(button("cmdDisponibili"), &QAbstractButton::clicked, this, &TfrmFlotta::cmdDisponibiliClick);
    connect(button("impAutomezzo"), &QAbstractButton::clicked, this, &TfrmFlotta::impAutomezzoClick);
    connect(button("btnCodFisc"), &QAbstractButton::clicked, this, &TfrmFlotta::btnCodFiscClick);
}

void TfrmFlotta::cmdDisponibiliClick()
{
    // Opens the for-sale list, whose picks load a vehicle into the fleet editor.
    OpenDisponibili(this);
}

// Here the import is the customer picker: the vehicle's owner.
void TfrmFlotta::impAutomezzoClick()
{
    OpenTrovaClienti(this, callerTag());
}

void TfrmFlotta::btnCodFiscClick()
{
    // As in the tyre editor, the check receives the trimmed code while the field keeps its text.
    OpenFiscalCodeCheck(this, Trim(field<QLineEdit>("txtCodFisc")->text()));
}

void TfrmFlotta::exportArchive()
{
    // Exports the whole fleet register through the static FlottaExport definition.
    RunExport(this, FlottaExport());
}

void TfrmFlotta::search()
{
    // The search hook opens the fleet picker with this editor's callerTag().
    OpenTrovaFlotta(this, callerTag());
}

const RecordPrintConfig* TfrmFlotta::recordPrint() const
{
    // Returns the address of a function-local static, which stays valid for the whole run.
    return &AutomezzoPrint();
}

}  // namespace motrivo
