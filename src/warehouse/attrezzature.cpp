#include "attrezzature.h"

#include "attrezzatureoutputs.h"
#include "scadenze.h"
#include "scadute.h"
#include "schedaattrezzatura.h"
#include "trovaattrezzature.h"
#include "valoretotale.h"

#include "common/controls.h"
#include "common/exportwindow.h"
#include "common/numbers.h"
#include "common/text.h"
#include "registries/trovafornitori.h"
#include "shell/shareddialogs.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace motrivo {
namespace {

using namespace FieldTables;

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

// The frames top to bottom, each with its controls in Tab order, which is
// also the Enter chain. A blank record shows a value of "0,00" and no days
// of notice; leaving either edit (or saving while in it) puts its text in
// shape.
constexpr EditorField Identification[] = {
    {"txtCodice", "Codice attrezzatura:"},
    {"txtTipologia", "Tipologia:"},
    {.control = "txtEuro", .caption = "Valore in euro:", .rule = Amount, .blank = "0,00",
     .onLeave = &NormalizeEquipmentValue},
    NextLine,
    {"txtMarca", "Marca e modello:"},
    {"txtDescrizione", "Descrizione:"},
    NextLine,
    {"txtMatricola", "Matricola n."},
    {"txtAlimentazione", "Alimentazione:"},
    {"txtDimensioni", "Dimensioni:"},
};

constexpr EditorField UseAndPurchase[] = {
    {"txtUtilizzo", "Modalità di utilizzo:"},
    NextLine,
    {"txtDocumento", "Documento di acquisto:"},
    {"txtDataAcq", "Data di acquisto:"},
    NextLine,
    {"txtGaranzia", "Garanzia:"},
    {"txtPersona", "Persona di contatto:"},
    {"txtTelAss", "Tel. assistenza tecnica:"},
};

constexpr EditorField Inspection[] = {
    {.control = "txtDataSca", .caption = "Data prossima revisione:",
     .hint = "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    {.control = "txtPreavviso", .caption = "Giorni di preavviso:", .rule = Digits, .blank = "0",
     .onLeave = &NormalizeNoticeDays},
    {.control = "chkEffettuata", .caption = "Revisione effettuata", .kind = Check,
     .hint = "Spunta questa casella per indicare che la revisione è stata effettuata."},
};

constexpr EditorField Supplier[] = {
    {"txtDitta", "Ditta fornitrice:"},
    {"txtTitolare", "Titolare o responsabile:"},
    NextLine,
    {"txtRecapito", "Recapito preferenziale:"},
    {"txtPagamento", "Modalità di pagamento:"},
    NextLine,
    {"txtNote", "Note:"},
};
constexpr EditorButton SupplierButtons[] = {
    {.name = "impFornitore", .beside = "txtDitta", .icon = "importa",
     .hint = "Importa i dati dall'archivio anagrafico dei Fornitori.", .kind = ButtonKind::Picture},
};

constexpr EditorFrame Frames[] = {
    {"attrezzature", Identification},
    {"inventario", UseAndPurchase},
    {"calendario", Inspection},
    {"fornitori", Supplier, SupplierButtons},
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

constexpr PictureCommand Commands[] = {
    {"cmdScadenze", "scadenzario", "In scadenza",
     "Visualizza il riepilogo delle revisioni in scadenza o scadute e non effettuate."},
    {"cmdScadute", "calendario", "Scadute", "Visualizza il riepilogo delle revisioni scadute e non effettuate."},
    {"cmdCapitale", "euro", "Valore totale", "Calcola il valore totale delle attrezzature presenti nell'inventario."},
};

constexpr EditorConfig Config{
    .form = "frmAttrezzature", .title = "Inventario Attrezzature", .archive = AttrezzatureArchive,
    .layout = &TSchedaAttrezzatura, .callerTag = "attrezzature", .decoration = "attrezzature", .frames = Frames,
    .required = Required, .commands = Commands, .helpTitle = "Applicazione Inventario Attrezzature.",
    .helpText = HelpText, .previewCommand = false, .pdfCommand = false,
};
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaAttrezzaturaFields));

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
    MakePickerDateField(field<QLineEdit>("txtDataSca"), QStringLiteral("attrezzature_data"), PickerEnter::OpensPicker);
    const std::pair<const char*, Qt::Alignment> alignments[] = {
        {"txtEuro", Qt::AlignRight},
        {"txtDataAcq", Qt::AlignHCenter},
        {"txtDataSca", Qt::AlignHCenter},
        {"txtPreavviso", Qt::AlignHCenter},
    };
    for (const auto& [control, alignment] : alignments)
        field<QLineEdit>(control)->setAlignment(alignment | Qt::AlignVCenter);
    connect(button("impFornitore"), &QAbstractButton::clicked, this,
            [this] { OpenTrovaFornitori(this, callerTag()); });
    connect(button("cmdScadenze"), &QAbstractButton::clicked, this, [this] { OpenListWindow<TfrmScadenze>(this); });
    connect(button("cmdScadute"), &QAbstractButton::clicked, this, [this] { OpenListWindow<TfrmScadute>(this); });
    connect(button("cmdCapitale"), &QAbstractButton::clicked, this,
            [this] { OpenListWindow<TfrmValoreTotale>(this); });
}

void TfrmAttrezzature::search()
{
    OpenTrovaAttrezzature(this, callerTag());
}

void TfrmAttrezzature::exportArchive()
{
    RunExport(this, AttrezzatureExport());
}

const RecordPrintConfig* TfrmAttrezzature::recordPrint() const
{
    return &AttrezzaturaPrint();
}

}  // namespace motrivo
