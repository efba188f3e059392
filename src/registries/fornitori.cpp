#include "fornitori.h"

#include "registryblocks.h"
#include "registryoutputs.h"
#include "ricontatta.h"
#include "trovafornitori.h"
#include "schede.h"

#include "common/exportwindow.h"

#include <QAbstractButton>

namespace motrivo {
namespace {

using namespace FieldTables;

constexpr const char* HelpText =
    "L'applicazione Anagrafica Fornitori è utile per velocizzare la compilazione delle schede del Magazzino "
    "Autoricambi grazie alla possibilità di importare i dati, ma può essere usata anche come una completa "
    "rubrica elettronica dotata di funzioni avanzate quali l'invio di e-mail al fornitore, il controllo della "
    "validità del codice fiscale, della partita IVA, del numero di carta di credito e del codice IBAN."
    "\r\n\r\n"
    "Nell'archivio anagrafico è possibile annotare la denominazione della Ditta fornitrice, il nome del "
    "titolare o responsabile, l'indirizzo dell'azienda, le modalità di pagamento concordate, i recapiti "
    "telefonici di casa, ufficio, cellulare e fax, l'indirizzo e-mail, il recapito preferenziale dove il "
    "fornitore desidera essere contattato, il codice fiscale, il numero di partita IVA, il numero di carta di "
    "credito con relativa data di scadenza e l'IBAN bancario."
    "\r\n\r\n"
    "Le schede dei fornitori consentono, inoltre, di registrare le informazioni relative agli articoli che si "
    "acquistano abitualmente da ognuno di loro, gli sconti praticati e le modalità di ordine merce. Il campo "
    "\"Note\" può essere sfruttato per memorizzare ulteriori informazioni di qualsiasi genere relative al "
    "fornitore."
    "\r\n\r\n"
    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo che "
    "interessano e premere il pulsante Salva. Per modificare una scheda esistente, bisogna visualizzarla nella "
    "schermata di lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, apportare le "
    "modifiche desiderate e premere Salva."
    "\r\n\r\n"
    "Se esistono importanti questioni in sospeso con il fornitore, è possibile prenderne nota nel relativo "
    "campo di testo. Mettendo il segno di spunta sulla casella Da ricontattare, si inserisce la scheda in un "
    "elenco contenente tutti i fornitori con questioni in sospeso che vogliono essere richiamati, ad esempio, "
    "nel momento in cui il problema è stato risolto o quando ci sono novità. Per visualizzare tale elenco, "
    "basta fare clic sul pulsante Da ricontattare."
    "\r\n\r\n"
    "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative allo stesso "
    "fornitore perché, ad esempio, lo stesso fornisce diverse tipologie di articoli e si vuole creare una "
    "scheda per ciascuna categoria merceologica. Per duplicare la scheda di un fornitore, basta visualizzare "
    "quella già registrata in archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva."
    "\r\n\r\n"
    "Per trovare le schede dei fornitori in archivio è possibile utilizzare uno o più filtri di ricerca "
    "contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti i fornitori a cui è stato abbinato un "
    "certo tipo di articolo, oppure di quelli che hanno determinate questioni in sospeso e per i quali è stata "
    "registrata una certa parola o espressione distintiva nel campo \"Note\"."
    "\r\n\r\n"
    "La funzione Allega file consente di abbinare alla scheda di ciascun fornitore fino a tre file di "
    "qualsiasi genere che potrebbero contenere, ad esempio, la copia digitale del contratto di fornitura "
    "stipulato con la ditta. Il contenuto di ogni allegato può essere descritto nell'apposito campo di testo e "
    "il file può essere aperto in qualsiasi momento premendo il pulsante Apri."
    "\r\n\r\n"
    "Appositi pulsanti consentono di controllare la validità del codice fiscale del fornitore, del numero di "
    "carta di credito, dell'IBAN bancario e del numero di partita IVA. Se il numero di partita IVA è esatto, "
    "il software indicherà quale Ufficio provinciale lo ha rilasciato. Il campo \"E-mail\" è affiancato da un "
    "pulsante che permette di lanciare l'applicazione presente sul proprio computer per la gestione della "
    "posta elettronica compilando in automatico la casella dell'indirizzo del destinatario."
    "\r\n\r\n"
    "La scheda di ogni singolo fornitore può essere stampata su carta o salvata in un file PDF, mentre "
    "l'intero archivio può essere esportato in un file di Microsoft Excel.";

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

constexpr EditorField Contacts[] = {
    {"txtTelCasa", "Tel. casa:"},
    {"txtTelUff", "Tel. ufficio:"},
    {"txtTelCel", "Tel. cellulare:"},
    NextLine,
    {"txtFax", "Fax:"},
    {.control = "txtEmail", .caption = "E-mail:", .typing = TrimOnRelease | TrimOnLeave},
};

constexpr auto Payment = PaymentFields(None, UpperOnRelease | TrimOnRelease);

constexpr EditorField Goods[] = {
    {"txtArticoli", "Articoli forniti:"},
    NextLine,
    {"txtOfferte", "Offerte e sconti:"},
    {"txtOrdine", "Modalità di ordine merce:"},
};

constexpr EditorField Notes[] = {
    {"txtQuestioni", "Questioni in sospeso:"},
    {.control = "chkRicontatta", .caption = "Da ricontattare", .kind = Check,
     .hint = "Annota che il Fornitore è da ricontattare per questioni in sospeso."},
    NextLine,
    {"txtNote", "Note:"},
};

constexpr EditorFrame Frames[] = {
    {"fornitori", Company},
    {"email", Contacts, EmailButton},
    PaymentFrame(Payment),
    {"magazzino", Goods},
    {"ricontatta", Notes},
};

constexpr RequiredField Required[] = {
    {"txtDitta", "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice."},
};

constexpr PictureCommand Commands[] = {
    {"cmdRicontatta", "ricontatta", "Da ricontattare", "Visualizza l'elenco dei Fornitori da ricontattare."},
};

constexpr EditorConfig Config{
    .form = "frmFornitori", .title = "Anagrafica Fornitori", .archive = FornitoriArchive,
    .layout = &TSchedaFornitore, .callerTag = "fornitori", .decoration = "fornitori", .frames = Frames,
    .required = Required, .commands = Commands, .helpTitle = "Anagrafica Fornitori.", .helpText = HelpText,
    .clearListsOnShow = true,
};
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaFornitoreFields));

}  // namespace

TfrmFornitori::TfrmFornitori(QWidget* parent)
    : RegistryEditor(Config, parent)
{
    connect(button("cmdRicontatta"), &QAbstractButton::clicked, this, [this] { OpenRicontattaFor(this); });
}

void TfrmFornitori::search()
{
    OpenTrovaFornitori(this, callerTag());
}

void TfrmFornitori::exportArchive()
{
    RunExport(this, FornitoriExport(TSchedaFornitore()));
}

const RecordPrintConfig* TfrmFornitori::recordPrint() const
{
    return &FornitorePrint();
}

}  // namespace motrivo
