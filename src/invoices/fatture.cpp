/*
 * Builds the proforma-invoice editor on the shared priced editor. Constant tables describe its
 * captions, toolbar, navigation arrows, hidden transport labels and line cut, and Tables.configure
 * folds them into the one Config the constructor passes to PricedEditor. The commands that open
 * the invoice's own dialogs are rows of OpenerTable. The constructor wires each row's button to
 * open, except the per-line impMag pictures, which arrive through impMagClick with their line
 * number. open asks makeDialog for the row's dialog, writes the caller tag and the row's prefill
 * into it, then runs it modally.
 */
#include "fatture.h"

#include "datifattura.h"
#include "expfatture.h"
#include "importadocumenti.h"
#include "riepiloghi.h"
#include "stampafatture.h"
#include "trovafatture.h"

#include "ui/controls.h"
#include "designs/priceddocument.h"
#include "core/record.h"
#include "core/schedadocumento.h"
#include "ui/seam.h"
#include "core/text.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace motrivo {
namespace {

// The invoice's captions, refusals and hints; unlike the quote's and the
// DDT's, its description takes every character.
constexpr PricedDocument Invoice{
    .numberCaption = "Proforma n.",
    .numberRequired = "Attenzione: per salvare la scheda è necessario indicare il numero della fattura.",
    .dateRequired = "Attenzione: per salvare la scheda è necessario indicare la data della fattura.",
    .totalCaption = "TOTALE:",
    .settledCaption = "Saldata",
    .settledHint = "Contrassegna come fattura saldata.",
    .customerHint = "Importa i dati del cliente dall'archivio anagrafico.",
    .blockButton = "cmdDatiComputer",
    .blockCaption = "Altre informazioni",
    .blockHint = "Apri la finestra per l'inserimento dei dati del trasporto.",
    .descriptionRule = KeyRule::None,
    .customerCaption = "Cognome e nome o ragione sociale Cliente:",
};
// Derived from Invoice at compile time; the static_assert further down checks it against the
// document layout, and configure builds Config from it.
constexpr PricedTables Tables(Invoice);

// The toolbar's pictures, group after group as Toolbar shows them.
constexpr PictureCommand Commands[] = {
    {"cmdNuovo", "nuovo", "Nuovo", "Predispone la schermata per l'emissione di una nuova fattura proforma."},
    {"cmdSalva", "salva", "Salva", "Salva o aggiorna la fattura proforma corrente."},
    {"cmdTrova", "trova", "Trova", "Trova una fattura proforma in archivio."},
    {"cmdSospese", "euro", "Non saldate", "Visualizza il riepilogo delle fatture proforma non saldate."},
    {"cmdImpOrdine", "preventivi", "Preventivo", "Importa i dati dall'archivio dei preventivi."},
    {"cmdImpDDT", "ddt", "DDT", "Importa i dati dall'archivio dei DDT."},
    {"cmdAnteprima", "anteprima", "Anteprima",
     "Visualizza l'anteprima di stampa della fattura proforma corrente."},
    {"cmdStampa", "stampa", "Stampa", "Stampa la fattura proforma corrente."},
    {"cmdPDF", "pdf", "PDF", "Esporta la fattura proforma corrente in formato PDF."},
    {"cmdNumerazione", "versione", "Numeri", "Imposta il numero iniziale per la numerazione delle fatture proforma."},
    {"cmdEsporta", "esporta", "Esporta", "Esporta le fatture proforma in archivio in un file di Microsoft Excel."},
    {"cmdRiepMensile", "calendario", "Mese", "Visualizza il riepilogo mensile delle fatture proforma emesse."},
    {"cmdRiepTrimestrale", "calendario", "Trimestre",
     "Visualizza il riepilogo trimestrale delle fatture proforma emesse."},
    {"cmdRiepAnnuale", "calendario", "Anno", "Visualizza il riepilogo annuale delle fatture proforma emesse."},
    {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "esci", "Esci", "Esci da questa schermata di lavoro."},
};
constexpr std::span<const PictureCommand> Pictures(Commands);
// Toolbar slices Pictures by fixed offsets: 0-3 new to unpaid, 4-5 the two imports, 6-8 printing,
// 9-10 numbering and export, 11-13 summaries, 14-15 help and exit. Adding or removing a command
// fails this check, so every later offset must be revisited.
static_assert(Pictures.size() == 16);
constexpr ToolGroup Toolbar[] = {
    {"shpNuovo", Pictures.subspan(0, 4)},       {"shpImporta", Pictures.subspan(4, 2)},
    {"shpStampa", Pictures.subspan(6, 3)},      {"shpRecord"},
    {"shpNumerazione", Pictures.subspan(9, 2)}, {"shpRiepiloghi", Pictures.subspan(11, 3)},
    {"shpEsci", Pictures.subspan(14, 2)},
};
// Around lblPosizione, in the order first, previous, next, last.
constexpr PictureCommand Arrows[4] = {
    {"cmdPrimo", "primo", nullptr, "Visualizza la prima fattura proforma in archivio."},
    {"cmdIndietro", "indietro", nullptr, "Visualizza la fattura proforma precedente in archivio."},
    {"cmdAvanti", "avanti", nullptr, "Visualizza la fattura proforma successiva in archivio."},
    {"cmdUltimo", "ultimo", nullptr, "Visualizza l'ultima fattura proforma in archivio."},
};

// The six record labels hold the transport data: destination, carrier,
// appearance of the goods, carriage, reason and number of packages.
constexpr HiddenLabel Hidden[] = {
    {"lblFile"},
    {"lblAnno"},
    {"lblInizio", "1"},
    {"lblSolare", "ANNO"},
    {"memVeicolo", "", true},
    {"memMarca", "", true},
    {"memColore", "", true},
    {"memImmatricolazione", "", true},
    {"memAlimentazione", "", true},
    {"memTarga", "", true},
};

// Only the price of line 2 is cut as keys are released in it.
constexpr ReleaseCut Cuts[] = {{2, "txtPrezzo", 10}};

// The build stops here when Tables.namesFieldsOf rejects the TSchedaDocumento fields, so a change
// on either side is caught before run time.
static_assert(Tables.namesFieldsOf(TSchedaDocumentoFields));

// The invoice's own part of the editor's configuration: the window, its
// year archive and numbering, its commands and hidden labels, its help, the
// year written after the number, its line tag and cut, and the first page's
// lines in the Tab order after the document block, before the VAT rate.
const DocumentConfig Config = Tables.configure({
    .form = "frmFatture", .title = "Emissione fatture proforma", .layout = TSchedaDocumento,
    .fileLabel = "lblFile", .callerTag = "fatture", .numbering = "Numerazione Fatture",
    .ready = "Pronto per archiviare una nuova scheda...", .toolbar = Toolbar, .arrows = Arrows, .hidden = Hidden,
    .helpTitle = "Applicazione Emissione fatture proforma.", .helpTopic = "fatture",
    .yearSuffixEntry = "Indicazione Anno Solare", .yearSuffixLabel = "lblSolare", .saveFocusesSink = false,
    .lineTag = "fat_art_", .releaseCuts = Cuts, .firstPageAfter = "txtIban",
});

// The caller tag most openers write into their dialog's lblMemory; the same text as Config's
// callerTag.
constexpr const char* kTag = "fatture";
// Not a real control name but the marker of the line pictures' row: the constructor skips it when
// wiring buttons, and impMagClick looks it up.
constexpr const char* kLineImport = "impMag";
// makeDialog takes the first row whose dialog class matches, so each class should appear once. A
// null tag leaves lblMemory untouched; the impMag row has none because its LineQuantity prefill
// writes the line's own tag there.
constexpr InvoiceOpener OpenerTable[] = {
    {"cmdNumerazione", "TfrmNumerazioneFat", kTag, InvoicePrefill::NumberingCaption, MakeNumerazioneFat},
    {"cmdDatiComputer", "TfrmDatiFattura", kTag, InvoicePrefill::TransportData, MakeDatiFattura},
    {"cmdImpOrdine", "TfrmImportaPreventivi", kTag, InvoicePrefill::None, MakeImportaPreventivi},
    {"cmdImpDDT", "TfrmImportaDDT", kTag, InvoicePrefill::None, MakeImportaDDT},
    {kLineImport, "TfrmImportaMagazzino", nullptr, InvoicePrefill::LineQuantity, MakeImportaMagazzino},
    {"cmdTrova", "TfrmTrovaFatture", kTag, InvoicePrefill::None, MakeTrovaFatture},
    {"cmdSospese", "TfrmSospese", nullptr, InvoicePrefill::None, MakeSospese},
    {"cmdRiepMensile", "TfrmRiepMensile", nullptr, InvoicePrefill::Year, MakeRiepMensile},
    {"cmdRiepTrimestrale", "TfrmRiepTrimestrale", nullptr, InvoicePrefill::Year, MakeRiepTrimestrale},
    {"cmdRiepAnnuale", "TfrmRiepAnnuale", nullptr, InvoicePrefill::None, MakeRiepAnnuale},
    {"cmdEsporta", "TfrmExpFatture", nullptr, InvoicePrefill::None, MakeExpFatture},
    {"cmdStampa", "TfrmStampaFat", nullptr, InvoicePrefill::None, &MakeDocumentPrint<TfrmStampaFat>},
    {"cmdAnteprima", "TfrmAnteprimaFat", nullptr, InvoicePrefill::None, &MakeDocumentPrint<TfrmAnteprimaFat>},
    {"cmdPDF", "TfrmCrea_PDF_Fat", nullptr, InvoicePrefill::None, &MakeDocumentPrint<TfrmCrea_PDF_Fat>},
};

}  // namespace

// The rows live in static storage, so the row references captured by the constructor's lambdas
// stay valid for as long as any editor exists.
const std::span<const InvoiceOpener> TfrmFatture::Openers = OpenerTable;

TfrmFatture::TfrmFatture(QWidget* parent) : PricedEditor(Config, parent)
{
    for (const char* name : {"txtNumFatt", "txtData", "txtPercIva"})
        field<QLineEdit>(name)->setAlignment(Qt::AlignCenter);
    // Each row with a real control gets one click connection; o is bound to a row of the static
    // table, not to a copy, so capturing it by reference outlives this loop.
    for (const InvoiceOpener& o : Openers)
        if (qstrcmp(o.control, kLineImport) != 0)
            connect(button(o.control), &QAbstractButton::clicked, this, [this, &o] { open(o); });
}

void TfrmFatture::ShowInvoiceRecord(const Record& record)
{
    fillForm(record);
}

// Scans the table for the impMag row and opens it with the clicked line's number.
void TfrmFatture::impMagClick(int line)
{
    for (const InvoiceOpener& o : Openers)
        if (qstrcmp(o.control, kLineImport) == 0)
            open(o, line);
}

// A linear search by class name. Because it is virtual, a subclass can return another dialog for a
// name, or nullptr to turn a command into a no-op.
std::unique_ptr<QDialog> TfrmFatture::makeDialog(const QString& dialog)
{
    for (const InvoiceOpener& o : Openers)
        if (dialog == QLatin1String(o.dialog) && o.make)
            return o.make(*this);
    return nullptr;
}

// Nothing is prepared, calculated or saved first and nothing is done after:
// whatever the dialog writes into the editor is on screen when it returns.
void TfrmFatture::open(const InvoiceOpener& opener, int line)
{
    // With no dialog the command does nothing, and not even the caller tag is written.
    const std::unique_ptr<QDialog> dialog = makeDialog(QLatin1String(opener.dialog));
    if (!dialog)
        return;
    const QString memory = QStringLiteral("lblMemory");
    // This is written before the prefill, which in the LineQuantity case writes the line's tag
    // into the same label.
    if (opener.tag)
        SetControlText(dialog.get(), memory, QLatin1String(opener.tag));
    switch (opener.prefill) {
    case InvoicePrefill::None:
        break;
    case InvoicePrefill::NumberingCaption:
        dialog->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione fatture"));
        break;
    // Pairs the hidden block's texts with DatiFattura's fields by index. For example, text 0 goes
    // to txtVeicolo (the destination) and text 5 goes to txtTarga (the number of packages). A
    // shorter list leaves the remaining fields empty, because value returns an empty string past
    // the end.
    case InvoicePrefill::TransportData: {
        const QStringList texts = hiddenBlock();
        for (std::size_t i = 0; i < DatiFattura.fields.size(); ++i)
            SetControlText(dialog.get(), QLatin1String(DatiFattura.fields[i].edit), texts.value(qsizetype(i)));
        break;
    }
    case InvoicePrefill::Year:
        SetControlText(dialog.get(), QStringLiteral("lblAnno"), Trim(hiddenLabel("lblAnno")->text()));
        break;
    case InvoicePrefill::LineQuantity: {
        // The line's tag goes into lblMemory, the label that the other rows fill with kTag.
        SetControlText(dialog.get(), memory, lineTag(line));
        // The quantity is the line's first cell; a blank one leaves the dialog's own txtQuant as
        // it was.
        const QString quantity = Trim(qobject_cast<QLineEdit*>(this->line(line).cells.front())->text());
        if (!quantity.isEmpty())
            SetControlText(dialog.get(), QStringLiteral("txtQuant"), quantity);
        break;
    }
    }
    // Blocks until the dialog closes; the unique_ptr then destroys it as open returns.
    RunModal(dialog.get());
}

}  // namespace motrivo
