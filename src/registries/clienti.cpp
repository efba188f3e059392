#include "clienti.h"

#include "registryblocks.h"
#include "registryoutputs.h"
#include "ricontatta.h"
#include "trovaclienti.h"
#include "schede.h"

#include "common/controls.h"
#include "common/seam.h"
#include "vehicles/trovaflotta.h"

namespace motrivo {
namespace {

using namespace EditorTables;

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

void ImpAutomezzoClick(RecordEditor& editor);

// The province lists: upper-cased as typed and on leaving, list selection
// dropped as they take the focus.
constexpr unsigned Province = UpperOnKey | UpperTrimOnLeave | ClearListOnFocus;

// The pictures of the frames, top to bottom.
constexpr const char* SectionIcons[] = {"clienti", "email", "controlla", "automezzi", "ricontatta"};

// The controls in Tab order: the frames before and after the fiscal and
// payment frame that both registries share.
constexpr EditorField PersonAndContacts[] = {
    {"txtCognome", "Cognome:", 1, 1, Edit, Registry},
    {"txtNome", "Nome:", 1, 1, Edit, Registry},
    {"txtDitta", "Denominazione Ditta:", 1, 1, Edit, Registry},
    {"txtSesso", "Sesso:", 1, 2, Edit, None, UpperOnRelease},
    {"txtRecapito", "Telefono preferenziale:", 1, 2, Edit, Registry},
    {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 1, 2, Edit, Registry},
    {"txtProvRes", "Prov.", 1, 2, Combo, Registry, Province, ProvinceCodes},
    {"txtComuneRes", "Comune di residenza:", 1, 3, Edit, Registry},
    {"txtCapRes", "CAP:", 1, 3, Edit, Digits, UpperOnKey},
    {"txtDataNasc", "Data di nascita:", 1, 3},
    {"txtComuneNasc", "Comune di nascita:", 1, 3},
    {"txtProvNasc", "Prov.", 1, 3, Combo, None, Province, ProvinceCodes},
    {"txtTelCasa", "Tel. casa:", 2, 1},
    {"txtTelUff", "Tel. ufficio:", 2, 1},
    {"txtTelCel", "Tel. cellulare:", 2, 1},
    {"txtPec", "Indirizzo PEC:", 2, 2, Edit, Registry, UpperOnKey},
    {"txtEmail", "E-mail:", 2, 2, Edit, None, TrimOnRelease | TrimOnLeave},
};

constexpr EditorField VehicleAndNotes[] = {
    {"txtVeicolo", "Tipo veicolo:", 4, 1},
    // The vehicle picker writes make and model joined, which may be longer.
    {"txtMarca", "Marca e modello:", 4, 1, Edit, Registry, TypingLimitOnly},
    {"txtColore", "Telaio:", 4, 1, Edit, Registry},
    {"txtImmatricolazione", "Data immatricolazione:", 4, 2},
    {"txtAlimentazione", "Alimentazione:", 4, 2},
    {"txtTarga", "Targa:", 4, 2, Edit, Registry, UpperOnKey},
    {"txtQuestioni", "Questioni in sospeso:", 5, 1},
    {"chkRicontatta", "Da ricontattare", 5, 1, Check, None, 0, nullptr,
     "Annota che il cliente è da ricontattare per questioni in sospeso."},
    {"txtNote", "Note:", 5, 2},
    {"txtCodiceDest", "Codice Destinatario:", 5, 2, Edit, Description, UpperOnKey},
};

constexpr auto Fields =
    Join(Join(std::to_array(PersonAndContacts), PaymentFields(Registry, UpperOnKey)), std::to_array(VehicleAndNotes));

constexpr RequiredField Required[] = {
    {"txtCognome", "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
    {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
};

void CallBackList(RecordEditor& editor);

constexpr auto Buttons = Join(RegistryButtons("Visualizza l'elenco dei clienti da ricontattare.", &CallBackList),
                              std::array<EditorButton, 1>{{
                                  {"impAutomezzo", "importa", "Importa i dati dal parco automezzi.", "txtTarga",
                                   &ImpAutomezzoClick},
                              }});

void Search(RecordEditor& editor)
{
    OpenTrovaClienti(&editor, editor.callerTag());
}

void CallBackList(RecordEditor& editor)
{
    OpenRicontatta(&editor);
}

ExportDefinition Export()
{
    return ClientiExport(TSchedaCliente());
}

constexpr EditorConfig Config{
    .form = "frmClienti", .title = "Anagrafica Clienti", .archive = ClientiArchive,
    .layout = &TSchedaCliente, .callerTag = "clienti", .fields = Fields, .required = Required, .buttons = Buttons,
    .sectionIcons = SectionIcons,
    .decoration = "clienti", .helpTitle = "Applicazione Anagrafica Clienti.", .helpText = HelpText,
    .recordPrint = &ClientePrint, .exportDefinition = &Export, .search = &Search,
};

// The vehicle picker writes the chosen fleet vehicle into this editor.
void ImpAutomezzoClick(RecordEditor& editor)
{
    TfrmTrovaFlotta picker(&editor);
    SetControlText(&picker, QStringLiteral("lblMemory"), editor.callerTag());
    RunModal(&picker);
}

}  // namespace

TfrmClienti::TfrmClienti(QWidget* parent)
    : RecordEditor(Config, parent)
{
}

}  // namespace motrivo
