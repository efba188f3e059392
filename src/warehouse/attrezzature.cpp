/*
 * Configures the equipment editor as tables: four frames of fields with one button, five required
 * fields and three picture commands, all gathered into Config and handed to RecordEditor. A
 * static_assert checks at compile time that the controls name fields of TSchedaAttrezzatura. The
 * constructor then adds what the tables cannot: the calendar date field, alignments and button
 * connections. search, exportArchive and recordPrint hand the editor's commands to the equipment
 * search, export and print definitions.
 */
#include "attrezzature.h"

#include "attrezzatureoutputs.h"
#include "scadenze.h"
#include "scadute.h"
#include "core/schedaattrezzatura.h"
#include "trovaattrezzature.h"
#include "valoretotale.h"

#include "ui/calendario.h"
#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "core/numbers.h"
#include "core/text.h"
#include "registries/trovafornitori.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace motrivo {
namespace {

using namespace FieldTables;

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

// The constructor also turns txtDataSca into a calendar date field.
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
// Its click is connected in the constructor and opens the supplier search with this editor's tag.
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

// txtEuro and txtPreavviso are required even though a blank record already shows "0,00" and "0" in
// them.
constexpr RequiredField Required[] = {
    {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice attrezzatura."},
    {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca e il modello dell'attrezzatura."},
    {"txtEuro", "Attenzione: per salvare la scheda è necessario indicare il valore in euro dell'attrezzatura."},
    {"txtDataSca",
     "Attenzione: per salvare la scheda è necessario indicare la data di scadenza della prossima revisione."},
    {"txtPreavviso",
     "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso sulla data della revisione."},
};

// Each name matches a button connected in the constructor: cmdScadenze opens TfrmScadenze,
// cmdScadute opens TfrmScadute and cmdCapitale opens TfrmValoreTotale.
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
    .helpTopic = "attrezzature", .previewCommand = false, .pdfCommand = false,
};
// Compilation stops unless ControlsNameFields accepts the frame and required controls against
// TSchedaAttrezzaturaFields.
static_assert(ControlsNameFields(Frames, Required, {}, TSchedaAttrezzaturaFields));

}  // namespace

// Forwards to NormalizeAmountText with four decimals and BlankAmount::Zero, which together give
// the stored form described at the declaration.
QString NormalizeEquipmentValue(const QString& text)
{
    return NormalizeAmountText(text, 4, BlankAmount::Zero);
}

// Only an all-blank text changes: "  " becomes "0", while " 12 " comes back untrimmed.
QString NormalizeNoticeDays(const QString& text)
{
    return Trim(text).isEmpty() ? QStringLiteral("0") : text;
}

TfrmAttrezzature::TfrmAttrezzature(QWidget* parent)
    : RecordEditor(Config, parent)
{
    // The key attrezzature_data and PickerEnter::OpensPicker are passed to MakePickerDateField for
    // the revision date.
    MakePickerDateField(field<QLineEdit>("txtDataSca"), QStringLiteral("attrezzature_data"), PickerEnter::OpensPicker);
    const std::pair<const char*, Qt::Alignment> alignments[] = {
        {"txtEuro", Qt::AlignRight},
        {"txtDataAcq", Qt::AlignHCenter},
        {"txtDataSca", Qt::AlignHCenter},
        {"txtPreavviso", Qt::AlignHCenter},
    };
    // AlignVCenter is ORed in so that each edit keeps its text vertically centred whatever its
    // horizontal alignment.
    for (const auto& [control, alignment] : alignments)
        field<QLineEdit>(control)->setAlignment(alignment | Qt::AlignVCenter);
    // callerTag() is passed so that the supplier search knows which window called it.
    connect(button("impFornitore"), &QAbstractButton::clicked, this,
            [this] { OpenTrovaFornitori(this, callerTag()); });
    // Each list opens with this editor as its owner and no caller tag.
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

// Points at the static inside AttrezzaturaPrint, so the pointer stays valid for the whole program.
const RecordPrintConfig* TfrmAttrezzature::recordPrint() const
{
    return &AttrezzaturaPrint();
}

}  // namespace motrivo
