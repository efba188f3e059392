#include "preventivibrevi.h"

#include "dativeicolo.h"
#include "exppreventivi.h"
#include "stampapreventivi.h"
#include "trovapreventivi.h"

#include "common/controls.h"
#include "common/issuerblock.h"
#include "common/messages.h"
#include "common/numerazionedoc.h"
#include "common/priceddocument.h"
#include "common/schedadocumento.h"
#include "common/text.h"
#include "registries/trovaclienti.h"
#include "shell/shareddialogs.h"
#include "warehouse/importamagazzinodoc.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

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
constexpr PricedTables Tables(Quote);

// The toolbar's pictures, group after group as Toolbar shows them.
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
constexpr std::span<const PictureCommand> Pictures(Commands);
static_assert(Pictures.size() == 11);
constexpr ToolGroup Toolbar[] = {
    {"shpNuovo", Pictures.subspan(0, 4)}, {"shpStampa", Pictures.subspan(4, 3)}, {"shpRecord"},
    {"shpNumerazione", Pictures.subspan(7, 2)}, {"shpEsci", Pictures.subspan(9, 2)},
};
// Around lblPosizione, in the order first, previous, next, last.
constexpr PictureCommand Arrows[4] = {{"cmdPrimo", "primo", nullptr, "Visualizza il primo preventivo in archivio."},
    {"cmdIndietro", "indietro", nullptr, "Visualizza il preventivo precedente in archivio."},
    {"cmdAvanti", "avanti", nullptr, "Visualizza il preventivo successivo in archivio."},
    {"cmdUltimo", "ultimo", nullptr, "Visualizza l'ultimo preventivo in archivio."}};

constexpr HiddenLabel Hidden[] = {
    {"lblInizio", "1"},
    {"memVeicolo", "", true},
    {"memMarca", "", true},
    {"memColore", "", true},
    {"memImmatricolazione", "", true},
    {"memAlimentazione", "", true},
    {"memTarga", "", true},
};

static_assert(DocumentNamesFields(Tables.fields(), Tables.required(), Tables.lines().columns, PricedTables::kLines,
                                  TSchedaDocumentoFields));

// Grouped by what they configure: the window and its archive, the
// numbering, the header, the commands, the lines, the priced document.
const DocumentConfig Config{
    .form = "frmPreventiviBrevi", .title = "Emissione Preventivi", .layout = TSchedaDocumento,
    .fileLabel = nullptr, .callerTag = "preventivi_pb",
    .numbering = "Numerazione Preventivi Brevi", .startLabel = "lblInizio",
    .numberField = "txtNumFatt", .dateField = "txtData", .ready = "Pronto per archiviare una nuova scheda...",
    .fields = Tables.fields(), .sections = PricedTables::sections(), .buttons = Tables.buttons(),
    .stamps = PricedTables::stamps(), .tabOrder = Tables.tabOrder(), .required = Tables.required(),
    .toolbar = Toolbar, .arrows = Arrows, .lines = Tables.lines(),
    .hidden = Hidden, .helpTitle = "Emissione di preventivi.", .helpTopic = "preventivi",
    .archive = kQuoteArchive, .aside = PricedTables::aside(), .kept = PricedTables::kept(),
    .firstFocus = "txtCliente", .calculate = "cmdCalcola", .issuerBlock = true,
    .lineTag = "pre_art_", .panelWidth = 995, .panelHeight = 692,
};

// A code of digits only is a VAT number, and goes to its check.
void OpenCodeCheck(QWidget* owner, const QString& code)
{
    if (!code.isEmpty() && IsAllDigits(code))
        OpenVatNumberCheck(owner, code);
    else
        OpenFiscalCodeCheck(owner, code);
}

struct OwnCommand {
    const char* name;
    void (TfrmPreventiviBrevi::*slot)();
};
constexpr OwnCommand OwnCommands[] = {
    {"btnFocus", &TfrmPreventiviBrevi::btnFocusClick},
    {"btnCancDitta", &TfrmPreventiviBrevi::btnCancDittaClick},
    {"btnCodFiscDitta", &TfrmPreventiviBrevi::btnCodFiscDittaClick},
    {"btnCodFiscCliente", &TfrmPreventiviBrevi::btnCodFiscClienteClick},
    {"btnIvaDitta", &TfrmPreventiviBrevi::btnIvaDittaClick},
    {"btnIvaCliente", &TfrmPreventiviBrevi::btnIvaClienteClick},
    {"btnLogo", &TfrmPreventiviBrevi::btnLogoClick},
    {"impCliente", &TfrmPreventiviBrevi::impClienteClick},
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

TfrmPreventiviBrevi::TfrmPreventiviBrevi(QWidget* parent)
    : DocumentEditor(Config, parent),
      m_numFatt(field<QLineEdit>("txtNumFatt")),
      m_codFiscDitta(field<QLineEdit>("txtCodFiscDitta")),
      m_codFiscCliente(field<QLineEdit>("txtCodFiscCliente")),
      m_ivaDitta(field<QLineEdit>("txtIvaDitta")),
      m_ivaCliente(field<QLineEdit>("txtIvaCliente"))
{
    for (std::size_t i = 0; i < m_issuer.size(); ++i)
        m_issuer[i] = field(IssuerEntries[i].control);
    for (int n = 1; n <= PricedTables::kLines; ++n) {
        const LineControls& l = line(n);
        LineRow& row = m_rows[std::size_t(n - 1)];
        row = {qobject_cast<QLineEdit*>(l.cells.front())};
        // Quantity and discount centred, price and amount to the right.
        static constexpr Qt::Alignment Align[] = {Qt::AlignCenter, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight,
                                                  Qt::AlignCenter};
        for (std::size_t c = 0; c < std::size(Align); ++c)
            qobject_cast<QLineEdit*>(l.cells.at(c))->setAlignment(Align[c]);
        qobject_cast<QLabel*>(l.cells.at(5))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const OwnCommand& c : OwnCommands)
        connect(button(c.name), &QAbstractButton::clicked, this, c.slot);
}

void TfrmPreventiviBrevi::btnFocusClick()
{
    m_numFatt->setText(Trim(m_numFatt->text()));
}

void TfrmPreventiviBrevi::btnCancDittaClick()
{
    for (QWidget* w : m_issuer)
        SetWidgetText(w, QString());
    m_issuer.front()->setFocus(Qt::OtherFocusReason);
}

void TfrmPreventiviBrevi::btnCodFiscDittaClick()
{
    OpenCodeCheck(this, Trim(m_codFiscDitta->text()));
}

void TfrmPreventiviBrevi::btnCodFiscClienteClick()
{
    OpenCodeCheck(this, Trim(m_codFiscCliente->text()));
}

void TfrmPreventiviBrevi::btnIvaDittaClick()
{
    OpenVatNumberCheck(this, Trim(m_ivaDitta->text()));
}

void TfrmPreventiviBrevi::btnIvaClienteClick()
{
    OpenVatNumberCheck(this, Trim(m_ivaCliente->text()));
}

void TfrmPreventiviBrevi::btnLogoClick()
{
    OpenLogo(this);
}

void TfrmPreventiviBrevi::impClienteClick()
{
    OpenTrovaClienti(this, QLatin1String(config().callerTag));
}

void TfrmPreventiviBrevi::cmdTrovaClick()
{
    OpenTrovaPreventivi(this, QLatin1String(config().callerTag));
}

void TfrmPreventiviBrevi::cmdSospeseClick()
{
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
    RunExport(this, PreventiviExport());
}

void TfrmPreventiviBrevi::cmdNumerazioneClick()
{
    OpenNumerazioneDoc(this, QLatin1String(config().callerTag));
}

void TfrmPreventiviBrevi::cmdDatiComputerClick()
{
    OpenDatiVeicolo(this, QLatin1String(config().callerTag));
}

void TfrmPreventiviBrevi::impMagClick(int line)
{
    OpenImportaMagazzinoDoc(this, lineTag(line), m_rows.at(std::size_t(line - 1)).quant->text());
}

}  // namespace motrivo
