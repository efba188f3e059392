/*
 * Describes the supplier registry editor with the same tables as the customer editor: frames in
 * Tab order, required fields, the call-back command and an EditorConfig over FornitoriArchive and
 * the TSchedaFornitore layout. There is no vehicle frame, and a goods frame takes its place.
 * Unlike the customer config, this one sets clearListsOnShow. The constructor wires only the
 * call-back button, and the shared base connects the rest.
 */
#include "fornitori.h"

#include "registryblocks.h"
#include "registryoutputs.h"
#include "ricontatta.h"
#include "trovafornitori.h"
#include "core/schede.h"

#include "designs/exportwindow.h"

#include <QAbstractButton>

namespace motrivo {
namespace {

using namespace FieldTables;

// The frames top to bottom, each with its controls in Tab order, which is
// also the Enter chain.
constexpr EditorField Company[] = {
    {"txtDitta", "Denominazione Ditta:"},
    {"txtTitolare", "Titolare o responsabile:"},
    NextLine,
    {"txtRecapito", "Recapito preferenziale:"},
    {"txtIndirizzoRes", "Via / Piazza e numero civico:"},
    // No length limit: the save keeps the first two characters.
    {.control = "txtProvRes", .caption = "Prov.", .kind = Combo,
     .typing = UpperOnRelease | TrimOnRelease | UpperOnLeave | TrimOnLeave, .limit = Unlimited,
     .items = ProvinceCodes},
    NextLine,
    {"txtComuneRes", "Città:"},
    {"txtCapRes", "CAP:"},
    {"txtPagamento", "Modalità di pagamento:"},
};

// Here a fax number takes the place of the customer's PEC field. The e-mail is only trimmed, so
// its case is kept.
constexpr EditorField Contacts[] = {
    {"txtTelCasa", "Tel. casa:"},
    {"txtTelUff", "Tel. ufficio:"},
    {"txtTelCel", "Tel. cellulare:"},
    NextLine,
    {"txtFax", "Fax:"},
    {.control = "txtEmail", .caption = "E-mail:", .typing = TrimOnRelease | TrimOnLeave},
};

// The fiscal code and the IBAN get no key rule here. They are upper-cased and trimmed when a key
// is released rather than per key press.
constexpr auto Payment = PaymentFields(None, UpperOnRelease | TrimOnRelease);

constexpr EditorField Goods[] = {
    {"txtArticoli", "Articoli forniti:"},
    NextLine,
    {"txtOfferte", "Offerte e sconti:"},
    {"txtOrdine", "Modalità di ordine merce:"},
};

// Unlike the customer notes frame, this one has no Codice Destinatario field.
constexpr EditorField Notes[] = {
    {"txtQuestioni", "Questioni in sospeso:"},
    {.control = "chkRicontatta", .caption = "Da ricontattare", .kind = Check,
     .hint = "Annota che il Fornitore è da ricontattare per questioni in sospeso."},
    NextLine,
    {"txtNote", "Note:"},
};

// The payment frame is built by PaymentFrame, so the four check buttons the base constructor
// connects are present here as well.
constexpr EditorFrame Frames[] = {
    {"fornitori", Company},
    {"email", Contacts, EmailButton},
    PaymentFrame(Payment),
    {"magazzino", Goods},
    {"ricontatta", Notes},
};

// The company name is the only field that blocks a save.
constexpr RequiredField Required[] = {
    {"txtDitta", "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice."},
};

constexpr PictureCommand Commands[] = {
    {"cmdRicontatta", "ricontatta", "Da ricontattare", "Visualizza l'elenco dei Fornitori da ricontattare."},
};

// The callerTag "fornitori" is passed to the supplier search when the search command runs.
constexpr EditorConfig Config{
    .form = "frmFornitori", .title = "Anagrafica Fornitori", .archive = FornitoriArchive,
    .layout = &TSchedaFornitore, .callerTag = "fornitori", .decoration = "fornitori", .frames = Frames,
    .required = Required, .commands = Commands, .helpTitle = "Anagrafica Fornitori.",
    .helpTopic = "fornitori", .clearListsOnShow = true,
};
// The build fails if the supplier tables name a control that TSchedaFornitoreFields does not
// accept.
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaFornitoreFields));

}  // namespace

TfrmFornitori::TfrmFornitori(QWidget* parent)
    : RegistryEditor(Config, parent)
{
    // Opens the supplier call-back list rather than the customer one, with this editor as owner.
    connect(button("cmdRicontatta"), &QAbstractButton::clicked, this, [this] { OpenRicontattaFor(this); });
}

void TfrmFornitori::search()
{
    // The supplier search receives this editor's caller tag.
    OpenTrovaFornitori(this, callerTag());
}

void TfrmFornitori::exportArchive()
{
    // The export definition is rebuilt from the supplier layout on each export.
    RunExport(this, FornitoriExport(TSchedaFornitore()));
}

const RecordPrintConfig* TfrmFornitori::recordPrint() const
{
    // Returns a pointer to a function-local static, which stays valid for the rest of the run.
    return &FornitorePrint();
}

}  // namespace motrivo
