#include "attrezzature.h"

#include "attrezzatureoutputs.h"
#include "scadenze.h"
#include "scadute.h"
#include "schedaattrezzatura.h"
#include "trovaattrezzature.h"
#include "valoretotale.h"

#include "common/controls.h"
#include "common/numbers.h"
#include "common/text.h"
#include "registries/trovafornitori.h"
#include "shell/shareddialogs.h"

#include <QLineEdit>

namespace motrivo {
namespace {

using namespace EditorTables;

constexpr const char* HelpText =
    "L'applicazione Inventario Attrezzature conserva le schede tecniche degli strumenti di lavoro di cui "
    "l'officina è dotata: codice dell'attrezzatura, marca e modello, valore in euro, descrizione, numero di "
    "matricola, alimentazione, dimensioni, documento e data di acquisto, fornitore con il titolare e il "
    "recapito preferenziale, modalità di utilizzo, telefono dell'assistenza tecnica, persona di contatto, "
    "data di scadenza della revisione, stato della garanzia, stato dei pagamenti e qualsiasi altra nota."
    "\r\n\r\n"
    "I dati del Fornitore dell'attrezzatura possono essere importati dall'archivio dei fornitori facendo clic "
    "sul pulsante presente a destra del campo di testo riservato al nome della ditta fornitrice. Ciò permette "
    "di avere i dati della ditta sempre a portata di mano nel caso in cui dobbiamo contattarla per eseguire un "
    "pagamento a suo favore o per qualsiasi altro motivo."
    "\r\n\r\n"
    "L'utente può allegare a ciascuna scheda file esterni di qualsiasi genere che potrebbero contenere, a "
    "titolo di esempio, la documentazione riferita all'attrezzatura oppure una sua foto."
    "\r\n\r\n"
    "Il pulsante In scadenza visualizza l'elenco delle attrezzature la cui revisione sta per scadere. Per "
    "sfruttare tale funzione, l'utente deve indicare la data della prossima revisione e con quanti giorni di "
    "preavviso desidera essere informato. L'elenco che appare mostra il riepilogo delle revisioni in scadenza "
    "e di quelle scadute e non effettuate. Se si desidera visualizzare esclusivamente l'elenco delle revisioni "
    "scadute, bisogna servirsi del pulsante Scadute. La casella Revisione effettuata va spuntata se si vuole "
    "che la scheda dell'attrezzatura non compaia nei riepiloghi delle revisioni in scadenza o scadute. Tale "
    "funzione può essere utile se, ad esempio, una certa attrezzatura non ha più bisogno di essere revisionata "
    "oppure se la revisione è stata eseguita prima della data di scadenza e non si è ancora deciso quando si "
    "vorrà revisionare nuovamente la medesima attrezzatura."
    "\r\n\r\n"
    "Il pulsante Valore totale calcola il valore complessivo delle attrezzature presenti nell'inventario "
    "dell'officina, così da conoscere in ogni momento il capitale investito in attrezzature, ad esempio ai "
    "fini assicurativi."
    "\r\n\r\n"
    "Per inserire una nuova scheda in archivio, è sufficiente fare clic sul pulsante Nuovo, immettere i dati "
    "nelle caselle di testo e premere Salva. Per modificare una scheda esistente, basta richiamarla nella "
    "schermata di lavoro, cambiare i dati e premere Salva."
    "\r\n\r\n"
    "Il pulsante Duplica permette di creare una nuova scheda duplicandone una già presente in archivio. Tale "
    "funzione è particolarmente utile quando i dati da registrare sono simili a quelli di un'altra "
    "attrezzatura salvata in precedenza."
    "\r\n\r\n"
    "Le icone delle frecce permettono di scorrere i vari record dal primo all'ultimo e viceversa oppure di "
    "posizionarsi in testa o in coda all'archivio."
    "\r\n\r\n"
    "Il pulsante Trova consente di visualizzare una lista delle attrezzature presenti in archivio utilizzando "
    "diversi criteri di ricerca contemporaneamente e di richiamare i dati nella schermata di lavoro principale "
    "selezionando con un doppio clic la scheda di interesse. E' possibile, in questo modo, ottenere l'elenco "
    "di tutte le attrezzature appartenenti a una certa tipologia oppure di quelle acquistate da una stessa "
    "ditta fornitrice. I risultati di ricerca possono essere mandati in stampa."
    "\r\n\r\n"
    "La scheda di ciascuna attrezzatura può essere stampata su carta mentre l'intero inventario delle "
    "attrezzature può essere esportato in un file di Microsoft Excel.";

constexpr const char* CallerTag = "attrezzature";

// The pictures of the frames, top to bottom.
constexpr const char* SectionIcons[] = {"attrezzature", "inventario", "calendario", "fornitori"};

constexpr EditorField Fields[] = {
    {"txtCodice", "Codice attrezzatura:", 1, 1},
    {"txtTipologia", "Tipologia:", 1, 1},
    {"txtEuro", "Valore in euro:", 1, 1, Edit, Amount},
    {"txtMarca", "Marca e modello:", 1, 2},
    {"txtDescrizione", "Descrizione:", 1, 2},
    {"txtMatricola", "Matricola n.", 1, 3},
    {"txtAlimentazione", "Alimentazione:", 1, 3},
    {"txtDimensioni", "Dimensioni:", 1, 3},
    {"txtUtilizzo", "Modalità di utilizzo:", 2, 1},
    {"txtDocumento", "Documento di acquisto:", 2, 2},
    {"txtDataAcq", "Data di acquisto:", 2, 2},
    {"txtGaranzia", "Garanzia:", 2, 3},
    {"txtPersona", "Persona di contatto:", 2, 3},
    {"txtTelAss", "Tel. assistenza tecnica:", 2, 3},
    {"txtDataSca", "Data prossima revisione:", 3, 1, Edit, None, 0, nullptr,
     "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    {"txtPreavviso", "Giorni di preavviso:", 3, 1, Edit, Digits},
    {"chkEffettuata", "Revisione effettuata", 3, 1, Check, None, 0, nullptr,
     "Spunta questa casella per indicare che la revisione è stata effettuata."},
    {"txtDitta", "Ditta fornitrice:", 4, 1},
    {"txtTitolare", "Titolare o responsabile:", 4, 1},
    {"txtRecapito", "Recapito preferenziale:", 4, 2},
    {"txtPagamento", "Modalità di pagamento:", 4, 2},
    {"txtNote", "Note:", 4, 3},
};

// A blank record shows a value of "0,00" and no days of notice; leaving
// either edit (or saving) puts its text in shape.
constexpr FieldRule Rules[] = {
    {"txtEuro", "0,00", &NormalizeEquipmentValue},
    {"txtPreavviso", "0", &NormalizeNoticeDays},
};

constexpr RequiredField Required[] = {
    {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice attrezzatura."},
    {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca e il modello dell'attrezzatura."},
    {"txtEuro", "Attenzione: per salvare la scheda è necessario indicare il valore in euro dell'attrezzatura."},
    {"txtDataSca",
     "Attenzione: per salvare la scheda è necessario indicare la data di scadenza della prossima revisione."},
    {"txtPreavviso",
     "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso sulla data della revisione."},
};

// Clicking Salva leaves the focus where it was: the value or the notice
// being typed is put in shape as if it had been left, before it is stored.
bool ShapeBeforeSave(RecordEditor& editor)
{
    for (const FieldRule& rule : Rules)
        SetControlText(&editor, QLatin1String(rule.control), rule.onLeave(ControlText(&editor, QLatin1String(rule.control))));
    return true;
}

void ImpFornitoreClick(RecordEditor& editor)
{
    OpenTrovaFornitori(&editor, editor.callerTag());
}

template <class List>
void OpenList(RecordEditor& editor)
{
    OpenListWindow<List>(&editor);
}

constexpr EditorButton Buttons[] = {
    {"impFornitore", "importa", "Importa i dati dall'archivio anagrafico dei Fornitori.", "txtDitta",
     &ImpFornitoreClick},
    {"cmdScadenze", "scadenzario",
     "Visualizza il riepilogo delle revisioni in scadenza o scadute e non effettuate.", nullptr,
     &OpenList<TfrmScadenze>},
    {"cmdScadute", "calendario", "Visualizza il riepilogo delle revisioni scadute e non effettuate.", nullptr,
     &OpenList<TfrmScadute>},
    {"cmdCapitale", "euro", "Calcola il valore totale delle attrezzature presenti nell'inventario.", nullptr,
     &OpenList<TfrmValoreTotale>},
};

void Search(RecordEditor& editor)
{
    OpenTrovaAttrezzature(&editor, editor.callerTag());
}

constexpr EditorConfig Config{
    .form = "frmAttrezzature", .title = "Inventario Attrezzature", .archive = AttrezzatureArchive,
    .layout = &TSchedaAttrezzatura, .callerTag = CallerTag, .fields = Fields, .required = Required,
    .buttons = Buttons, .sectionIcons = SectionIcons, .decoration = "attrezzature",
    .helpTitle = "Applicazione Inventario Attrezzature.", .helpText = HelpText,
    .recordPrint = &AttrezzaturaPrint, .exportDefinition = &AttrezzatureExport, .search = &Search,
    .fieldRules = Rules, .previewCommand = false, .pdfCommand = false,
    .beforeSave = &ShapeBeforeSave,
};

}  // namespace

QString NormalizeEquipmentValue(const QString& text)
{
    return NormalizeAmountText(text, 4, BlankAmount::Zero);
}

QString NormalizeNoticeDays(const QString& text)
{
    return Trim(text).isEmpty() ? QStringLiteral("0") : text;
}

TfrmAttrezzature::TfrmAttrezzature(QWidget* parent)
    : RecordEditor(Config, parent)
{
    MakePickerDateField(ControlAs<QLineEdit>(this, QStringLiteral("txtDataSca")), QStringLiteral("attrezzature_data"),
                        PickerEnter::OpensPicker);
    const std::pair<const char*, Qt::Alignment> alignments[] = {
        {"txtEuro", Qt::AlignRight},
        {"txtDataAcq", Qt::AlignHCenter},
        {"txtDataSca", Qt::AlignHCenter},
        {"txtPreavviso", Qt::AlignHCenter},
    };
    for (const auto& [control, alignment] : alignments)
        ControlAs<QLineEdit>(this, QLatin1String(control))->setAlignment(alignment | Qt::AlignVCenter);
}

}  // namespace motrivo
