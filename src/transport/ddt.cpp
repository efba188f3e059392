#include "ddt.h"

#include "datitrasporto.h"
#include "expddt.h"
#include "stampaddt.h"
#include "trovaddt.h"

#include "designs/numerazionedoc.h"

#include "designs/priceddocument.h"
#include "core/schedadocumento.h"

#include <QAbstractButton>

namespace motrivo {
namespace {

// What the DDT says in its own words and the few rules of its own: a
// number of letters and digits, a date of ten characters; the rest of its
// header and lines is every priced document's.
constexpr PricedDocument Transport{
    .numberCaption = "DDT n.",
    .numberRequired = "Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto.",
    .dateRequired = "Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto.",
    .totalCaption = "TOTALE DDT:",
    .settledCaption = "Consegnato",
    .settledHint = "Contrassegna come Documento di Trasporto consegnato.",
    .customerHint = "Importa i dati del cliente dall'archivio anagrafico.",
    .blockButton = "cmdDatiTrasporto",
    .blockCaption = "Dati trasporto",
    .blockHint = "Apri la finestra per l'inserimento dei dati del trasporto.",
    .numberLength = 10,
    .numberRule = KeyRule::Alphanumeric,
    .numberTyping = TypingRule::UpperOnKey,
    .dateLength = 10,
};
constexpr PricedTables Tables(Transport);

// The toolbar's pictures, group after group as the toolbar shows them.
constexpr PictureCommand Commands[] = {
    {"cmdNuovo", "nuovo", "Nuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
    {"cmdSalva", "salva", "Salva", "Salva o aggiorna il Documento di Trasporto corrente."},
    {"cmdTrova", "trova", "Trova", "Trova un Documento di Trasporto in archivio."},
    {"cmdSospese", "automezzi", "Non consegnati",
     "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
    {"cmdAnteprima", "anteprima", "Anteprima",
     "Visualizza l'anteprima di stampa del Documento di Trasporto corrente."},
    {"cmdStampa", "stampa", "Stampa", "Stampa il Documento di Trasporto corrente."},
    {"cmdPDF", "pdf", "PDF", "Esporta il Documento di Trasporto corrente in formato PDF."},
    {"cmdNumerazione", "versione", "Numerazione",
     "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto."},
    {"cmdEsporta", "esporta", "Esporta", "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "esci", "Esci", "Esci da questa schermata di lavoro."},
};
constexpr auto Toolbar = PricedTables::toolbar(Commands);
// Around lblPosizione, in the order first, previous, next, last.
constexpr PictureCommand Arrows[4] = {
    {"cmdPrimo", "primo", nullptr, "Visualizza il primo Documento di Trasporto in archivio."},
    {"cmdIndietro", "indietro", nullptr, "Visualizza il Documento di Trasporto precedente in archivio."},
    {"cmdAvanti", "avanti", nullptr, "Visualizza il Documento di Trasporto successivo in archivio."},
    {"cmdUltimo", "ultimo", nullptr, "Visualizza l'ultimo Documento di Trasporto in archivio."}};

// The transport block, in the order of its record fields: the dialog of
// cmdDatiTrasporto reads and writes it through hiddenBlock().
constexpr HiddenLabel Hidden[] = {
    {"lblFile"},
    {"lblInizio", "1"},
    {"memVettore", "", true},
    {"memDestinazione", "", true},
    {"memCausale", "", true},
    {"memAspetto", "", true},
    {"memOraPartenza", "", true},
    {"memOraConsegna", "", true},
    {"memPorto", "", true},
};

// A key released in the price of line 2 or the discount of line 10 cuts
// what stands there to the field's width.
constexpr ReleaseCut Cuts[] = {{2, "txtPrezzo", 10}, {10, "txtPercSconto", 6}};

static_assert(Tables.namesFieldsOf(TSchedaDDTFields));

// The DDT's own part of the editor's configuration: the window, its year
// archive and numbering, its commands and hidden labels, its help, its
// picked date, line tags and cuts, and where Tab reaches the first page.
const DocumentConfig Config = Tables.configure({
    .form = "frmDDT", .title = "Archivio Documenti di Trasporto", .layout = TSchedaDDT, .fileLabel = "lblFile",
    .callerTag = "ddt", .numbering = "Numerazione Documenti di Trasporto",
    .ready = "Pronto per archiviare una nuova scheda...", .toolbar = Toolbar, .arrows = Arrows, .hidden = Hidden,
    .helpTitle = "Applicazione Emissione DDT.", .helpTopic = "ddt", .datePicker = "dataddt", .lineTag = "ddt_art_",
    .releaseCuts = Cuts, .firstPageAfter = "txtIban",
});

struct OwnCommand {
    const char* name;
    void (TfrmDDT::*slot)();
};
constexpr OwnCommand OwnCommands[] = {
    {"cmdDatiTrasporto", &TfrmDDT::cmdDatiTrasportoClick},
    {"cmdNumerazione", &TfrmDDT::cmdNumerazioneClick},
    {"cmdTrova", &TfrmDDT::cmdTrovaClick},
    {"cmdSospese", &TfrmDDT::cmdSospeseClick},
    {"cmdAnteprima", &TfrmDDT::cmdAnteprimaClick},
    {"cmdStampa", &TfrmDDT::cmdStampaClick},
    {"cmdPDF", &TfrmDDT::cmdPDFClick},
    {"cmdEsporta", &TfrmDDT::cmdEsportaClick},
};

}  // namespace

TfrmDDT::TfrmDDT(QWidget* parent) : PricedEditor(Config, parent)
{
    for (const OwnCommand& c : OwnCommands)
        connect(button(c.name), &QAbstractButton::clicked, this, c.slot);
}

void TfrmDDT::cmdDatiTrasportoClick()
{
    OpenDatiTrasporto(this, QLatin1String(config().callerTag));
}

void TfrmDDT::cmdNumerazioneClick()
{
    OpenNumerazioneDoc(this, QLatin1String(config().callerTag));
}

void TfrmDDT::cmdTrovaClick()
{
    OpenTrovaDDT(this, QLatin1String(config().callerTag));
}

void TfrmDDT::cmdSospeseClick()
{
    OpenSospesiDDT(this);
}

void TfrmDDT::cmdAnteprimaClick()
{
    OpenDocumentPrint<TfrmAnteprimaDDT>(this);
}

void TfrmDDT::cmdStampaClick()
{
    OpenDocumentPrint<TfrmStampaDDT>(this);
}

void TfrmDDT::cmdPDFClick()
{
    OpenDocumentPrint<TfrmCrea_PDF_DDT>(this);
}

void TfrmDDT::cmdEsportaClick()
{
    RunExport(this, DDTExport(this));
}

}  // namespace motrivo
