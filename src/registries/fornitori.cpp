#include "fornitori.h"

#include "registryblocks.h"
#include "registryoutputs.h"
#include "ricontatta.h"
#include "trovafornitori.h"
#include "schede.h"

namespace motrivo {
namespace {

using namespace EditorTables;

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

// The pictures of the frames, top to bottom.
constexpr const char* SectionIcons[] = {"fornitori", "email", "controlla", "magazzino", "ricontatta"};

// The controls in Tab order: the frames before and after the fiscal and
// payment frame that both registries share.
constexpr EditorField CompanyAndContacts[] = {
    {"txtDitta", "Denominazione Ditta:", 1, 1},
    {"txtTitolare", "Titolare o responsabile:", 1, 1},
    {"txtRecapito", "Recapito preferenziale:", 1, 2},
    {"txtIndirizzoRes", "Via / Piazza e numero civico:", 1, 2},
    // No length limit: the save keeps the first two characters.
    {"txtProvRes", "Prov.", 1, 2, Combo, None, UpperTrimOnRelease | UpperTrimOnLeave | NoMaxLength, ProvinceCodes},
    {"txtComuneRes", "Città:", 1, 3},
    {"txtCapRes", "CAP:", 1, 3},
    {"txtPagamento", "Modalità di pagamento:", 1, 3},
    {"txtTelCasa", "Tel. casa:", 2, 1},
    {"txtTelUff", "Tel. ufficio:", 2, 1},
    {"txtTelCel", "Tel. cellulare:", 2, 1},
    {"txtFax", "Fax:", 2, 2},
    {"txtEmail", "E-mail:", 2, 2, Edit, None, TrimOnRelease | TrimOnLeave},
};

constexpr EditorField GoodsAndNotes[] = {
    {"txtArticoli", "Articoli forniti:", 4, 1},
    {"txtOfferte", "Offerte e sconti:", 4, 2},
    {"txtOrdine", "Modalità di ordine merce:", 4, 2},
    {"txtQuestioni", "Questioni in sospeso:", 5, 1},
    {"chkRicontatta", "Da ricontattare", 5, 1, Check, None, 0, nullptr,
     "Annota che il Fornitore è da ricontattare per questioni in sospeso."},
    {"txtNote", "Note:", 5, 2},
};

constexpr auto Fields =
    Join(Join(std::to_array(CompanyAndContacts), PaymentFields(None, UpperTrimOnRelease)), std::to_array(GoodsAndNotes));

constexpr RequiredField Required[] = {
    {"txtDitta", "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice."},
};

void CallBackList(RecordEditor& editor);

constexpr auto Buttons = RegistryButtons("Visualizza l'elenco dei Fornitori da ricontattare.", &CallBackList);

void Search(RecordEditor& editor)
{
    OpenTrovaFornitori(&editor, editor.callerTag());
}

void CallBackList(RecordEditor& editor)
{
    OpenRicontattaFor(&editor);
}

ExportDefinition Export()
{
    return FornitoriExport(TSchedaFornitore());
}

constexpr EditorConfig Config{
    .form = "frmFornitori", .title = "Anagrafica Fornitori", .archive = FornitoriArchive,
    .layout = &TSchedaFornitore, .callerTag = "fornitori", .fields = Fields, .required = Required, .buttons = Buttons,
    .sectionIcons = SectionIcons,
    .decoration = "fornitori", .helpTitle = "Anagrafica Fornitori.", .helpText = HelpText,
    .clearListsOnShow = true, .recordPrint = &FornitorePrint, .exportDefinition = &Export, .search = &Search,
};

}  // namespace

TfrmFornitori::TfrmFornitori(QWidget* parent)
    : RecordEditor(Config, parent)
{
}

}  // namespace motrivo
