/*
 * Sets up the quote editor from the shared priced-document tables and connects its own commands.
 * Quote holds the quote's wording, and Tables turns it into the toolbar and the rest. Config adds
 * the window, archive, numbering, hidden labels and help. The constructor hands Config to
 * PricedEditor and then connects each button named in OwnCommands to its slot. Each slot opens a
 * search, list, print, export, numbering or vehicle dialog, passing the editor's caller tag
 * "preventivi_pb" where that dialog takes one.
 */
#include "preventivibrevi.h"

#include "dativeicolo.h"
#include "exppreventivi.h"
#include "stampapreventivi.h"
#include "trovapreventivi.h"

#include "core/messages.h"
#include "designs/numerazionedoc.h"
#include "designs/priceddocument.h"
#include "core/schedadocumento.h"

#include <QAbstractButton>

namespace motrivo {
namespace {

// What the quote says in its own words; the rest of its header and lines
// is every priced document's.
constexpr PricedDocument Quote{
    .numberCaption = "Preventivo n.",
    .numberRequired = "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.",
    .dateRequired = "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.",
    .totalCaption = "TOTALE PREVENTIVO:",
    .settledCaption = "In sospeso",
    .settledHint = "Contrassegna come preventivo in sospeso.",
    .customerHint = "Importa i dati del cliente e del veicolo dall'archivio anagrafico.",
    .blockButton = "cmdDatiComputer",
    .blockCaption = "Dati veicolo",
    .blockHint = "Apri la finestra per l'inserimento dei dati del veicolo.",
};
// Built at compile time from Quote, so Toolbar and the static_assert below can use it as a
// constant.
constexpr PricedTables Tables(Quote);

// The toolbar's pictures, group after group as the toolbar shows them.
constexpr PictureCommand Commands[] = {
    {"cmdNuovo", "nuovo", "Nuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
    {"cmdSalva", "salva", "Salva", "Salva o aggiorna il preventivo corrente."},
    {"cmdTrova", "trova", "Trova", "Trova un preventivo in archivio."},
    {"cmdSospese", "euro", "In sospeso", "Visualizza il riepilogo dei preventivi in sospeso."},
    {"cmdAnteprima", "anteprima", "Anteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
    {"cmdStampa", "stampa", "Stampa", "Stampa il preventivo corrente."},
    {"cmdPDF", "pdf", "PDF", "Esporta il preventivo corrente in formato PDF."},
    {"cmdNumerazione", "versione", "Numerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
    {"cmdEsporta", "esporta", "Esporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "esci", "Esci", "Esci da questa schermata di lavoro."},
};
constexpr auto Toolbar = PricedTables::toolbar(Commands);
// Around lblPosizione, in the order first, previous, next, last.
constexpr PictureCommand Arrows[4] = {{"cmdPrimo", "primo", nullptr, "Visualizza il primo preventivo in archivio."},
    {"cmdIndietro", "indietro", nullptr, "Visualizza il preventivo precedente in archivio."},
    {"cmdAvanti", "avanti", nullptr, "Visualizza il preventivo successivo in archivio."},
    {"cmdUltimo", "ultimo", nullptr, "Visualizza l'ultimo preventivo in archivio."}};

// lblInizio starts at "1". The six mem labels start empty and follow the order of the vehicle
// dialog's fields, memVeicolo to memTarga.
constexpr HiddenLabel Hidden[] = {
    {"lblInizio", "1"},
    {"memVeicolo", "", true},
    {"memMarca", "", true},
    {"memColore", "", true},
    {"memImmatricolazione", "", true},
    {"memAlimentazione", "", true},
    {"memTarga", "", true},
};

// The build stops unless Tables.namesFieldsOf holds for the document layout's fields.
static_assert(Tables.namesFieldsOf(TSchedaDocumentoFields));

// The quote's own part of the editor's configuration: the window, its
// archive and numbering, its commands and hidden labels, its help.
const DocumentConfig Config = Tables.configure({
    .form = "frmPreventiviBrevi", .title = "Emissione Preventivi", .layout = TSchedaDocumento,
    .fileLabel = nullptr, .callerTag = "preventivi_pb", .numbering = "Numerazione Preventivi Brevi",
    .ready = "Pronto per archiviare una nuova scheda...", .toolbar = Toolbar, .arrows = Arrows,
    .hidden = Hidden, .helpTitle = "Emissione di preventivi.", .helpTopic = "preventivi", .archive = kQuoteArchive,
    .lineTag = "pre_art_",
});

// Pairs a button name with the member slot its click runs.
struct OwnCommand {
    const char* name;
    void (TfrmPreventiviBrevi::*slot)();
};
// Of the toolbar's pictures, cmdNuovo, cmdSalva, cmdGuida, cmdEsci and the arrows get no
// connection in this file. cmdDatiComputer is Quote's blockButton, not a toolbar entry.
constexpr OwnCommand OwnCommands[] = {
    {"cmdTrova", &TfrmPreventiviBrevi::cmdTrovaClick},
    {"cmdSospese", &TfrmPreventiviBrevi::cmdSospeseClick},
    {"cmdStampa", &TfrmPreventiviBrevi::cmdStampaClick},
    {"cmdAnteprima", &TfrmPreventiviBrevi::cmdAnteprimaClick},
    {"cmdPDF", &TfrmPreventiviBrevi::cmdPDFClick},
    {"cmdEsporta", &TfrmPreventiviBrevi::cmdEsportaClick},
    {"cmdNumerazione", &TfrmPreventiviBrevi::cmdNumerazioneClick},
    {"cmdDatiComputer", &TfrmPreventiviBrevi::cmdDatiComputerClick},
};

}  // namespace

TfrmPreventiviBrevi::TfrmPreventiviBrevi(QWidget* parent) : PricedEditor(Config, parent)
{
    // The buttons are looked up by name after PricedEditor's constructor has run with Config.
    for (const OwnCommand& c : OwnCommands)
        connect(button(c.name), &QAbstractButton::clicked, this, c.slot);
}

void TfrmPreventiviBrevi::cmdTrovaClick()
{
    // The tag passed is "preventivi_pb", the same tag the search's pick target carries.
    OpenTrovaPreventivi(this, QLatin1String(config().callerTag));
}

void TfrmPreventiviBrevi::cmdSospeseClick()
{
    // The pending list takes no caller tag.
    OpenSospesi(this);
}

void TfrmPreventiviBrevi::cmdStampaClick()
{
    OpenDocumentPrint<TfrmStampaPrev_PB>(this);
}

void TfrmPreventiviBrevi::cmdAnteprimaClick()
{
    OpenDocumentPrint<TfrmAnteprimaPrev_PB>(this);
}

void TfrmPreventiviBrevi::cmdPDFClick()
{
    OpenDocumentPrint<TfrmCrea_PDF_Prev_PB>(this);
}

void TfrmPreventiviBrevi::cmdEsportaClick()
{
    // Uses the definition built on the first call to PreventiviExport.
    RunExport(this, PreventiviExport());
}

void TfrmPreventiviBrevi::cmdNumerazioneClick()
{
    OpenNumerazioneDoc(this, QLatin1String(config().callerTag));
}

void TfrmPreventiviBrevi::cmdDatiComputerClick()
{
    // The button's name speaks of a computer, but it opens the vehicle data dialog, with the
    // quote's tag.
    OpenDatiVeicolo(this, QLatin1String(config().callerTag));
}

}  // namespace motrivo
