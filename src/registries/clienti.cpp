#include "clienti.h"

#include "registryblocks.h"
#include "registryoutputs.h"
#include "ricontatta.h"
#include "trovaclienti.h"
#include "schede.h"

#include "common/controls.h"
#include "common/exportwindow.h"
#include "common/seam.h"
#include "vehicles/trovaflotta.h"

#include <QAbstractButton>

namespace motrivo {
namespace {

using namespace FieldTables;

constexpr const char* HelpText =
    "L'applicazione Anagrafica Clienti velocizza la compilazione delle schede di lavoro, dei preventivi, dei "
    "documenti di trasporto e delle fatture proforma, perché i dati del cliente possono essere importati "
    "dall'archivio; può essere usata anche come una completa rubrica elettronica, con l'invio di e-mail e il "
    "controllo del codice fiscale, della partita IVA, del numero di carta di credito e dell'IBAN."
    "\r\n\r\n"
    "Nella scheda si annotano cognome, nome, denominazione della ditta, data e comune di nascita, residenza, il "
    "codice destinatario assegnato dal Sistema di Interscambio per la fatturazione elettronica, i telefoni di "
    "casa, ufficio e cellulare, l'indirizzo e-mail e quello di posta certificata, il telefono preferenziale, "
    "il codice fiscale, la partita IVA, il numero di carta di credito con la sua scadenza e l'IBAN."
    "\r\n\r\n"
    "La scheda contiene anche i dati del veicolo del cliente (tipo, marca e modello, telaio, data di "
    "immatricolazione, alimentazione e targa); il campo \"Note\" accoglie qualsiasi altra informazione."
    "\r\n\r\n"
    "Per inserire una scheda in archivio fare clic su Nuovo, compilare i campi che interessano e premere "
    "Salva. Per modificarne una, visualizzarla con le frecce di scorrimento o con la ricerca, apportare le "
    "modifiche e premere Salva."
    "\r\n\r\n"
    "Le questioni in sospeso con il cliente si annotano nel relativo campo; mettendo il segno di spunta sulla "
    "casella Da ricontattare il cliente entra nell'elenco dei clienti da richiamare, che si visualizza con "
    "il pulsante omonimo."
    "\r\n\r\n"
    "Il pulsante Duplica serve a registrare più schede dello stesso cliente, una per ogni veicolo, così da "
    "scegliere il veicolo giusto quando si compilano i documenti: visualizzare la scheda già registrata, "
    "fare clic su Duplica, inserire i nuovi dati e premere Salva."
    "\r\n\r\n"
    "La ricerca combina uno o più filtri: ad esempio tutti i clienti con un certo tipo di veicolo, tutti "
    "quelli residenti nello stesso comune o quelli con determinate questioni in sospeso."
    "\r\n\r\n"
    "A ogni scheda si possono allegare fino a tre file di qualsiasi genere, ad esempio la copia digitale di "
    "un documento d'identità, ciascuno con la sua descrizione; il file si apre in qualsiasi momento con il "
    "pulsante Apri della finestra degli allegati."
    "\r\n\r\n"
    "Appositi pulsanti controllano il codice fiscale, il numero di carta di credito, l'IBAN e la partita IVA "
    "(se la partita IVA è esatta viene indicato l'Ufficio provinciale che l'ha rilasciata); il pulsante "
    "accanto al campo \"E-mail\" apre il programma di posta del computer con l'indirizzo già compilato."
    "\r\n\r\n"
    "Ogni scheda può essere stampata o salvata in un file PDF, e l'intero archivio può essere esportato in "
    "un file di Microsoft Excel.";

// The province lists: upper-cased as typed and on leaving, list selection
// dropped as they take the focus.
constexpr TypingRules Province = UpperOnKey | UpperOnLeave | TrimOnLeave | ClearListOnFocus;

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
    {.control = "txtProvRes", .caption = "Prov.", .kind = Combo, .rule = Registry, .typing = Province,
     .items = ProvinceCodes},
    NextLine,
    {.control = "txtComuneRes", .caption = "Comune di residenza:", .rule = Registry},
    {.control = "txtCapRes", .caption = "CAP:", .rule = Digits, .typing = UpperOnKey},
    {"txtDataNasc", "Data di nascita:"},
    {"txtComuneNasc", "Comune di nascita:"},
    {.control = "txtProvNasc", .caption = "Prov.", .kind = Combo, .typing = Province, .items = ProvinceCodes},
};

constexpr EditorField Contacts[] = {
    {"txtTelCasa", "Tel. casa:"},
    {"txtTelUff", "Tel. ufficio:"},
    {"txtTelCel", "Tel. cellulare:"},
    NextLine,
    {.control = "txtPec", .caption = "Indirizzo PEC:", .rule = Registry, .typing = UpperOnKey},
    {.control = "txtEmail", .caption = "E-mail:", .typing = TrimOnRelease | TrimOnLeave},
};

constexpr auto Payment = PaymentFields(Registry, UpperOnKey);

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
constexpr EditorButton VehicleButtons[] = {
    {.name = "impAutomezzo", .beside = "txtTarga", .icon = "importa", .hint = "Importa i dati dal parco automezzi.",
     .kind = ButtonKind::Picture},
};

constexpr EditorField Notes[] = {
    {"txtQuestioni", "Questioni in sospeso:"},
    {.control = "chkRicontatta", .caption = "Da ricontattare", .kind = Check,
     .hint = "Annota che il cliente è da ricontattare per questioni in sospeso."},
    NextLine,
    {"txtNote", "Note:"},
    {.control = "txtCodiceDest", .caption = "Codice Destinatario:", .rule = Description, .typing = UpperOnKey},
};

constexpr EditorFrame Frames[] = {
    {"clienti", Person},
    {"email", Contacts, EmailButton},
    PaymentFrame(Payment),
    {"automezzi", Vehicle, VehicleButtons},
    {"ricontatta", Notes},
};

constexpr RequiredField Required[] = {
    {"txtCognome", "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
    {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
};

constexpr PictureCommand Commands[] = {
    {"cmdRicontatta", "ricontatta", "Da ricontattare", "Visualizza l'elenco dei clienti da ricontattare."},
};

constexpr EditorConfig Config{
    .form = "frmClienti", .title = "Anagrafica Clienti", .archive = ClientiArchive, .layout = &TSchedaCliente,
    .callerTag = "clienti", .decoration = "clienti", .frames = Frames, .required = Required, .commands = Commands,
    .helpTitle = "Applicazione Anagrafica Clienti.", .helpText = HelpText,
};
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaClienteFields));

}  // namespace

TfrmClienti::TfrmClienti(QWidget* parent)
    : RegistryEditor(Config, parent)
{
    connect(button("cmdRicontatta"), &QAbstractButton::clicked, this, [this] { OpenRicontatta(this); });
    connect(button("impAutomezzo"), &QAbstractButton::clicked, this, &TfrmClienti::impAutomezzoClick);
}

// The vehicle picker writes the chosen fleet vehicle into this editor.
void TfrmClienti::impAutomezzoClick()
{
    TfrmTrovaFlotta picker(this);
    SetControlText(&picker, QStringLiteral("lblMemory"), callerTag());
    RunModal(&picker);
}

void TfrmClienti::search()
{
    OpenTrovaClienti(this, callerTag());
}

void TfrmClienti::exportArchive()
{
    RunExport(this, ClientiExport(TSchedaCliente()));
}

const RecordPrintConfig* TfrmClienti::recordPrint() const
{
    return &ClientePrint();
}

}  // namespace motrivo
