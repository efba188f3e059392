/*
 * Builds the warehouse article editor by handing RecordEditor declarative tables of frames,
 * buttons, and required and hidden fields, then wires the price, value, stock, supplier and
 * web-search buttons. The VAT combo and the hidden memIva labels are refilled from the ini file
 * whenever the program shows the window. Saving has two steps. First, prepareSave normalises the
 * fields and recomputes the price with VAT and the stock value. Then storeRecord either appends
 * through the base or rewrites an existing position inside one RecordFile::update, merging the
 * stored stock with m_shownStock and m_stockEdit through KeepStoredStock. recordShown resets that
 * pair from the record it is given, and storeRecord calls it after each successful store.
 */
#include "magazzino.h"

#include "datipneumatici.h"
#include "giacenza.h"
#include "magazzinooutputs.h"
#include "core/schedaarticolo.h"
#include "sottoscorta.h"
#include "trovamagazzino.h"

#include "ui/controls.h"
#include "ui/desktop.h"
#include "designs/exportwindow.h"
#include "core/archive.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "ui/seam.h"
#include "core/text.h"
#include "registries/trovafornitori.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <utility>

namespace motrivo {
namespace {

using namespace FieldTables;

// The zero texts that blank integer and amount fields take before they are read or written back.
const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

// Leave rule of the cost, value and both price fields, whose blank text in the table is "0,00".
QString Money(const QString& text)
{
    return NormalizeAmountText(text, 4, BlankAmount::Zero);
}

// Leave rule of the stock and low-stock fields, with kZero as its fallback text.
QString Whole(const QString& text)
{
    return NormalizeIntegerText(text, kZero);
}

// A rate is left blank when blank and emptied when it does not read.
QString Rate(const QString& text)
{
    double v = 0;
    if (Trim(text).isEmpty())
        return text;
    return ParseNumber(text, &v) ? NormalizeAmountText(text, 2) : QString();
}

// The frames top to bottom, each with its controls in Tab order, which is
// also the Enter chain.
constexpr EditorField Article[] = {
    {"txtCodice", "Codice articolo:"},
    {"txtTipologia", "Tipologia:"},
    NextLine,
    {"txtMarca", "Marca:"},
    {"txtModello", "Modello:"},
    NextLine,
    {.control = "txtDescrizione", .caption = "Descrizione:", .rule = Registry},
    {"txtAccessori", "Accessori:"},
};
// The tyre-data button sits beside the model field, and the constructor connects it to the
// tyre-label dialog.
constexpr EditorButton ArticleButtons[] = {
    {.name = "btnPneumatici", .beside = "txtModello", .icon = "pneumatici", .caption = "Dati pneumatici",
     .hint = "Indica i dati relativi agli pneumatici."},
};

constexpr EditorField Purchase[] = {
    {"txtFornitore", "Fornitore:"},
    {"txtRecapiti", "Recapito preferenziale:"},
    NextLine,
    {"txtData", "Data di acquisto:"},
    {"txtDocumento", "Estremi documento di acquisto:"},
    NextLine,
    {"txtOrdine", "Modalit\u00E0 di ordine merce:"},
};
// A picture button beside the contacts field; the constructor connects it to the supplier picker
// with this editor's caller tag.
constexpr EditorButton PurchaseButtons[] = {
    {.name = "impFornitore", .beside = "txtRecapiti", .icon = "importa",
     .hint = "Importa i dati dall'archivio anagrafico dei Fornitori.", .kind = ButtonKind::Picture},
};

// Each stock or price field carries the blank text that its leave rule, the calculations and
// prepareSave fall back to. The VAT rate is a combo with no length limit, and showEvent fills its
// list.
constexpr EditorField StockAndPrices[] = {
    {.control = "txtGiacenza", .caption = "Giacenza:", .rule = Digits, .blank = "0", .onLeave = &Whole},
    {.control = "txtSottoscorta", .caption = "Avviso sottoscorta n.", .rule = Digits, .suffix = "pezzi rimasti.",
     .blank = "0", .onLeave = &Whole},
    NextLine,
    {.control = "txtCosto", .caption = "Costo:", .rule = Amount, .blank = "0,00", .onLeave = &Money},
    {.control = "txtValore", .caption = "Valore (costo x giacenza):", .rule = Amount, .blank = "0,00",
     .onLeave = &Money},
    NextLine,
    {.control = "txtPrezzo", .caption = "Prezzo:", .rule = Amount, .blank = "0,00", .onLeave = &Money},
    {.control = "txtPercIva", .caption = "Perc. IVA:", .kind = Combo, .rule = Amount, .typing = ClearListOnFocus,
     .limit = Unlimited, .suffix = "%", .onLeave = &Rate},
    {.control = "txtPrezzo_con_Iva", .caption = "Prezzo con IVA:", .rule = Amount, .blank = "0,00",
     .onLeave = &Money},
};
// Both + and - sit beside the stock and open the stock dialog, adding or subtracting. Calcola and
// Scorpora share the VAT-inclusive price field, working in opposite directions.
constexpr EditorButton StockAndPricesButtons[] = {
    {.name = "btnAggiungi", .beside = "txtGiacenza", .caption = "+",
     .hint = "Aggiorna la giacenza aggiungendo una certa quantit\u00E0."},
    {.name = "btnSottrai", .beside = "txtGiacenza", .caption = "-",
     .hint = "Aggiorna la giacenza sottraendo una certa quantit\u00E0."},
    {.name = "btnValore", .beside = "txtValore", .caption = "Calcola valore",
     .hint = "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
    {.name = "btnCalcola", .beside = "txtPrezzo_con_Iva", .caption = "Calcola",
     .hint = "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
    {.name = "btnScorpora", .beside = "txtPrezzo_con_Iva", .caption = "Scorpora",
     .hint = "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA "
             "indicata."},
};

constexpr EditorField Location[] = {
    {"txtCollocazione", "Collocazione in magazzino:"},
    NextLine,
    {"txtNote", "Note:"},
};

// Frames in display order, each pairing a field table with its button table; the location frame
// has no buttons.
constexpr EditorFrame Frames[] = {
    {"magazzino", Article, ArticleButtons},
    {"fornitori", Purchase, PurchaseButtons},
    {"euro", StockAndPrices, StockAndPricesButtons},
    {"collocazione", Location},
};

// The only required field is the article code, with the message shown when it is missing.
constexpr RequiredField Required[] = {
    {"txtCodice", "Attenzione: per salvare la scheda \u00E8 necessario indicare il codice articolo."},
};

// The tyre label goes with a duplicate; the folder fields do not.
constexpr HiddenField Hidden[] = {
    {"memConsumo", true}, {"memAderenza", true}, {"memRumore", true}, {"memOnde", true},
    {"lblCartella", false}, {"lblCartellaDesc", false},
};

// Web search and the low-stock list; the constructor wires both to their handlers.
constexpr PictureCommand Commands[] = {
    {"cmdWeb", "web", "Cerca sul Web",
     "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
    {"cmdSottoscorta", "magazzino", "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
};

// The archive and TSchedaArticolo layout the editor works on, the tag passed to the finder and
// pickers, no preview command, and a warning-level message when the archive cannot be reached.
constexpr EditorConfig Config{
    .form = "frmMagazzino", .title = "Magazzino Autoricambi", .archive = MagazzinoArchive,
    .layout = &TSchedaArticolo, .callerTag = "magazzino", .decoration = "magazzino", .frames = Frames,
    .required = Required, .commands = Commands, .helpTitle = "Applicazione Magazzino Autoricambi.",
    .helpTopic = "magazzino", .hidden = Hidden, .previewCommand = false,
    .accessFailure = MsgType::Warning,
};
// The build fails when ControlsNameFields rejects the control names of the frame, required and
// hidden tables against TSchedaArticoloFields, so a renamed layout field is caught at compile
// time.
static_assert(ControlsNameFields(Frames, Required, Hidden, TSchedaArticoloFields));

// Warnings for Calcola, Scorpora and the two save checks. After each one, the code resets the
// prices or moves focus to the field at fault.
const QString kPriceWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere "
    "il pulsante Calcola.");
const QString kNetPriceWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima "
    "di premere il pulsante Scorpora.");
const QString kSavePriceWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di salvare "
    "la scheda.");
const QString kSaveValueWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di salvare la "
    "scheda.");
const QString kMakeRequired = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario compilare il campo relativo alla "
    "marca dell'articolo.");
// Base of the search address; WebSearchUrl appends /search and the query.
const QString kSearchEngine = QStringLiteral("https://www.google.com");

// The text of a field, or its zero text when blank.
QString Filled(const QWidget* field, const QString& zero)
{
    // Only the trimmed text is tested, so " 5 " comes back with its spaces while all-space text
    // counts as blank.
    const QString text = WidgetText(field);
    return Trim(text).isEmpty() ? zero : text;
}

}  // namespace

QUrl WebSearchUrl(const QString& make, const QString& model)
{
    QUrl url(kSearchEngine + QStringLiteral("/search"));
    // One query item, q, holds make and model joined by a space; an empty model leaves a trailing
    // space after the make.
    QUrlQuery query;
    // Encoded in full, so that "&", "+" or "#" in a make stay part of it.
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(make + u' ' + model)));
    url.setQuery(query);
    return url;
}

QStringList VatRates(const QString& iniPath)
{
    // Fallback by position: when entry i+1 is missing, empty or "0,00", defaults[i] takes its
    // place.
    static const char* const defaults[] = {"22,00", "10,00", "5,00"};
    IniFile ini;
    try {
        ini = IniFile::load(iniPath);
    } catch (const IniError&) {
        // An unreadable file offers the defaults, as a missing one does.
    }
    QStringList rates;
    // Always exactly three rates, Aliquota 1 to Aliquota 3. For example, " 4,00 " gives "4,00" and
    // "0,00" gives "5,00" for entry 3, while "0" is not kZeroAmount and is kept as it is.
    for (int i = 0; i < 3; ++i) {
        const QString rate = Trim(ini.value(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i + 1)));
        rates << ((rate.isEmpty() || rate == kZeroAmount) ? QLatin1String(defaults[i]) : rate);
    }
    return rates;
}

TfrmMagazzino::TfrmMagazzino(QWidget* parent)
    : RecordEditor(Config, parent),
      m_marca(field<QLineEdit>("txtMarca")),
      m_modello(field<QLineEdit>("txtModello")),
      m_giacenza(field<QLineEdit>("txtGiacenza")),
      m_sottoscorta(field<QLineEdit>("txtSottoscorta")),
      m_costo(field<QLineEdit>("txtCosto")),
      m_valore(field<QLineEdit>("txtValore")),
      m_prezzo(field<QLineEdit>("txtPrezzo")),
      m_percIva(field<QComboBox>("txtPercIva")),
      m_prezzoIva(field<QLineEdit>("txtPrezzo_con_Iva"))
{
    // Three hidden labels that carry the offered rates; showEvent sets their text.
    for (int i = 0; i < int(m_rates.size()); ++i) {
        m_rates[i] = new QLabel(this);
        m_rates[i]->setObjectName(QStringLiteral("memIva") + TwoDigits(i + 1));
        m_rates[i]->hide();
    }
    connect(button("btnCalcola"), &QAbstractButton::clicked, this, &TfrmMagazzino::btnCalcolaClick);
    connect(button("btnScorpora"), &QAbstractButton::clicked, this, &TfrmMagazzino::btnScorporaClick);
    connect(button("btnValore"), &QAbstractButton::clicked, this, &TfrmMagazzino::btnValoreClick);
    connect(button("cmdWeb"), &QAbstractButton::clicked, this, &TfrmMagazzino::cmdWebClick);
    // What the user does to the stock, and only that, makes it a count of
    // theirs that a save stores as it stands.
    connect(m_giacenza, &QLineEdit::textEdited, this, [this] { m_stockEdit = StockEdit{.counted = true}; });
    // The stock dialog's current stock typed is a count too; its quantity is
    // a change, applied when the save runs to the stock stored by then.
    for (const auto& [name, adding] : {std::pair{"btnAggiungi", true}, std::pair{"btnSottrai", false}})
        connect(button(name), &QAbstractButton::clicked, this, [this, adding] {
            // When the dialog gives back no edit, the pending stock edit stays as it was.
            if (const std::optional<StockEdit> applied = OpenGiacenza(this, adding)) {
                // A count absorbs every change: once counted, change is zeroed and later
                // quantities are dropped. Otherwise quantities accumulate; a change of 5 followed
                // by one of -2 leaves 3 to apply to the stored stock at save.
                m_stockEdit.counted = m_stockEdit.counted || applied->counted;
                m_stockEdit.change = m_stockEdit.counted ? 0 : m_stockEdit.change + applied->change;
            }
        });
    connect(button("btnPneumatici"), &QAbstractButton::clicked, this, [this] { OpenDatiPneumatici(this); });
    connect(button("cmdSottoscorta"), &QAbstractButton::clicked, this, [this] { OpenSottoscorta(this); });
    // The supplier picker gets the same caller tag that search passes to the article finder.
    connect(button("impFornitore"), &QAbstractButton::clicked, this,
            [this] { OpenTrovaFornitori(this, callerTag()); });
}

void TfrmMagazzino::search()
{
    OpenTrovaMagazzino(this, callerTag());
}

void TfrmMagazzino::exportArchive()
{
    RunExport(this, MagazzinoExport());
}

const RecordPrintConfig* TfrmMagazzino::recordPrint() const
{
    return &ArticoloPrint();
}

void TfrmMagazzino::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, such as un-minimising. Only a show that the
    // program requests rereads the ini file, so ini edits appear on the next open.
    if (!event->spontaneous()) {
        const QStringList rates = VatRates(ProgramFolder() + QStringLiteral("Quintaris.ini"));
        for (int i = 0; i < int(m_rates.size()); ++i)
            m_rates[i]->setText(rates[i]);
        m_percIva->clear();
        m_percIva->addItems(rates);
        // After the refill, no list entry is selected.
        m_percIva->setCurrentIndex(-1);
    }
    RecordEditor::showEvent(event);
}

void TfrmMagazzino::resetPrices(const QString& warning)
{
    MessageDlg(MsgType::Warning, warning);
    SetWidgetText(m_prezzo, kZeroAmount);
    SetWidgetText(m_percIva, kZero);
    SetWidgetText(m_prezzoIva, kZeroAmount);
    // Focus goes to the VAT-inclusive price after both Calcola and Scorpora fail.
    m_prezzoIva->setFocus(Qt::OtherFocusReason);
}

void TfrmMagazzino::btnCalcolaClick()
{
    const QString price = Filled(m_prezzo, kZeroAmount);
    const QString rate = Filled(m_percIva, kZero);
    // Blank fields are written back as their zero texts before the calculation, so even a failure
    // leaves them filled until resetPrices zeroes all three.
    SetWidgetText(m_prezzo, price);
    SetWidgetText(m_percIva, rate);
    SetWidgetText(m_prezzoIva, Filled(m_prezzoIva, kZeroAmount));
    if (const auto gross = PriceWithVat(price, rate)) {
        SetWidgetText(m_prezzoIva, *gross);
        return;
    }
    resetPrices(kPriceWarning);
}

void TfrmMagazzino::btnScorporaClick()
{
    const QString rate = Filled(m_percIva, kZero);
    const QString gross = Filled(m_prezzoIva, kZeroAmount);
    SetWidgetText(m_percIva, rate);
    SetWidgetText(m_prezzoIva, gross);
    double r = 0;
    // The rate is parsed a second time only so it can be written back in general format; the net
    // price and that parse must both succeed.
    if (const auto net = PriceWithoutVat(gross, rate); net && ParseNumber(rate, &r)) {
        SetWidgetText(m_prezzo, *net);
        SetWidgetText(m_percIva, FormatGeneral(r));
        return;
    }
    resetPrices(kNetPriceWarning);
}

// Unlike the price buttons, this shows no warning: a cost or stock that does not read sets cost,
// stock and value all to their zero texts.
void TfrmMagazzino::btnValoreClick()
{
    const QString cost = Filled(m_costo, kZeroAmount);
    const QString stock = Filled(m_giacenza, kZero);
    const auto value = StockValue(cost, stock);
    SetWidgetText(m_costo, value ? cost : kZeroAmount);
    SetWidgetText(m_giacenza, value ? stock : kZero);
    SetWidgetText(m_valore, value.value_or(kZeroAmount));
}

void TfrmMagazzino::cmdWebClick()
{
    // Both texts are trimmed. Only the make is required, and an empty model still searches.
    const QString make = Trim(m_marca->text());
    if (make.isEmpty()) {
        MessageDlg(MsgType::Warning, kMakeRequired);
        m_marca->setFocus(Qt::OtherFocusReason);
        return;
    }
    TMisc::Open(WebSearchUrl(make, Trim(m_modello->text())));
}

bool TfrmMagazzino::prepareSave()
{
    // Everything is worked out before any field changes, so that a save
    // that cannot compute its price or value writes nothing and leaves the
    // window as it was.
    double stock = 0;
    double minimum = 0;
    // A stock or minimum that does not read brings the generic archive-access warning, and focus
    // does not move.
    if (!ParseNumber(Filled(m_giacenza, kZero), &stock) || !ParseNumber(Filled(m_sottoscorta, kZero), &minimum)) {
        MessageDlg(MsgType::Warning, MsgArchiveAccess);
        return false;
    }
    // Fractional stock (left by a withdrawal) is kept in whole pieces.
    const QString wholeStock = FormatGeneral(RoundHalfUp(stock, 0));
    const QString rate = Filled(m_percIva, kZero);
    const QString price = Filled(m_prezzo, kZeroAmount);
    const QString cost = Filled(m_costo, kZeroAmount);
    // The price with VAT is always recomputed from the price and rate, so a gross price typed by
    // hand is replaced on save.
    const auto gross = PriceWithVat(price, rate);
    if (!gross) {
        MessageDlg(MsgType::Warning, kSavePriceWarning);
        m_prezzo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The value uses the rounded stock: a stock read as 2.5 becomes 3 (half up), and the value is
    // cost times 3.
    const auto value = StockValue(cost, wholeStock);
    if (!value) {
        MessageDlg(MsgType::Warning, kSaveValueWarning);
        m_costo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The low-stock minimum is rounded to whole pieces the same way as the stock.
    const std::pair<QWidget*, QString> results[] = {
        {m_giacenza, wholeStock}, {m_sottoscorta, FormatGeneral(RoundHalfUp(minimum, 0))},
        {m_percIva, rate},        {m_prezzo, price},
        {m_costo, cost},          {m_prezzoIva, *gross},
        {m_valore, *value},
    };
    for (const auto& [field, text] : results)
        SetWidgetText(field, text);
    return true;
}

void TfrmMagazzino::recordShown(const Record& record)
{
    // The stock text as read; KeepStoredStock compares it with the stored stock to find another
    // desk's change.
    m_shownStock = record.value("Giacenza");
    // No user edits yet for the record now shown.
    m_stockEdit = StockEdit{};
}

int TfrmMagazzino::storeRecord(int position, const Record& record)
{
    // A position of 0 or less goes to the base without the stock merge. On success, recordShown
    // receives the record round-tripped through the layout, so the shown stock is what the layout
    // stores.
    if (position <= 0) {
        const int appended = RecordEditor::storeRecord(position, record);
        if (appended > 0)
            recordShown(layout().decode(layout().encode(record)));
        return appended;
    }
    Record saving = record;
    bool valueFits = true;
    const bool written = ArchiveGuard(config().accessFailure, [&] {
        // Reading, merging and rewriting all happen inside one update, so the stored stock cannot
        // change between the read and the write.
        RecordFile(archivePath(), layout().size()).update(position, [&](QByteArray& bytes) {
            // KeepStoredStock sets the stock in saving from the stored bytes, the stock shown and
            // the user's edits. When it answers false, the callback returns false and the bytes
            // stay as they were stored.
            valueFits = KeepStoredStock(saving, layout().decode(bytes), m_shownStock, m_stockEdit);
            if (valueFits) {
                bytes = layout().encode(saving);
                // Decoding the encoded bytes gives saving exactly as the file now holds it, so the
                // fields refreshed below match the file.
                saving = layout().decode(bytes);
            }
            return valueFits;
        });
    });
    if (!valueFits) {
        MessageDlg(MsgType::Warning, kSaveValueWarning);
        m_costo->setFocus(Qt::OtherFocusReason);
    }
    // Either failure returns 0; success returns the position written.
    if (!written || !valueFits)
        return 0;
    // The editor shows what was stored, and that is now the stock shown.
    SetWidgetText(m_giacenza, saving.value("Giacenza"));
    SetWidgetText(m_valore, saving.value("Valore"));
    recordShown(saving);
    return position;
}

}  // namespace motrivo
