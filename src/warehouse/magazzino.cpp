#include "magazzino.h"

#include "datipneumatici.h"
#include "giacenza.h"
#include "magazzinooutputs.h"
#include "schedaarticolo.h"
#include "sottoscorta.h"
#include "trovamagazzino.h"

#include "common/controls.h"
#include "common/help.h"
#include "common/ini.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/seam.h"
#include "common/text.h"
#include "registries/trovafornitori.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QShowEvent>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <utility>

namespace motrivo {
namespace {

using namespace EditorTables;

constexpr const char* HelpText =
    "L'applicazione Magazzino Autoricambi archivia i prodotti e i servizi che l'officina vende o utilizza, "
    "cos\u00EC che possano essere richiamati nei preventivi, nelle schede di lavoro, nei documenti di trasporto "
    "e nelle fatture proforma; fornisce inoltre l'elenco della merce in esaurimento e gli inventari parziali o "
    "totali con il valore del magazzino."
    "\r\n\r\n"
    "Ogni scheda contiene il codice dell'articolo, la tipologia, la marca e il modello, la descrizione, gli "
    "accessori, i dati del fornitore e dell'acquisto, la giacenza, il costo, il valore, il prezzo con e senza "
    "IVA, la collocazione in magazzino, le note e, per gli pneumatici, i dati dell'etichetta europea."
    "\r\n\r\n"
    "Per inserire una scheda fare clic su Nuovo, compilare i campi e premere Salva; per modificarla, "
    "visualizzarla con le frecce di scorrimento o con la ricerca, apportare le modifiche e premere Salva. Ogni "
    "scheda pu\u00F2 essere stampata o salvata in un file PDF."
    "\r\n\r\n"
    "La giacenza si aggiorna con i pulsanti + e - posti accanto al campo; viene inoltre scaricata "
    "automaticamente quando un articolo viene importato in una scheda di lavoro, in un preventivo, in un "
    "documento di trasporto o in una fattura proforma scegliendo di aggiornare il magazzino."
    "\r\n\r\n"
    "Il pulsante Calcola ricava il prezzo IVA inclusa dal prezzo e dall'aliquota indicata; il pulsante "
    "Scorpora ricava il prezzo senza IVA dal prezzo lordo; il pulsante Calcola valore moltiplica il costo per "
    "la giacenza. Al salvataggio il prezzo con IVA e il valore vengono sempre ricalcolati."
    "\r\n\r\n"
    "Nel campo Avviso sottoscorta si indica il numero di pezzi al di sotto del quale l'articolo \u00E8 da "
    "riordinare; il pulsante Sottoscorta mostra l'elenco dei materiali in esaurimento."
    "\r\n\r\n"
    "Il campo \"Tipologia\" abbina l'articolo a una categoria merceologica ed \u00E8 la chiave degli "
    "inventari parziali: scrivere la stessa tipologia in tutti gli articoli della stessa categoria."
    "\r\n\r\n"
    "Il campo \"Note\" pu\u00F2 accogliere qualsiasi informazione utile a ritrovare l'articolo con la ricerca."
    "\r\n\r\n"
    "La ricerca trova le schede che contengono una parte di testo in uno o pi\u00F9 campi contemporaneamente; "
    "l'elenco dei risultati pu\u00F2 essere stampato."
    "\r\n\r\n"
    "Il pulsante Cerca sul Web avvia una ricerca su Internet con la marca e il modello dell'articolo."
    "\r\n\r\n"
    "A ogni articolo si possono allegare fino a tre file di qualsiasi genere, ciascuno con la sua descrizione."
    "\r\n\r\n"
    "Il pulsante Esporta archivio esporta tutte le schede del magazzino in un foglio di lavoro di Microsoft "
    "Excel.";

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
const QString kSearchEngine = QStringLiteral("https://www.google.com");

const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

QString Money(const QString& text)
{
    return NormalizeAmountText(text, 4, BlankAmount::Zero);
}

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

void ClickCalcola(RecordEditor& e) { static_cast<TfrmMagazzino&>(e).btnCalcolaClick(); }
void ClickScorpora(RecordEditor& e) { static_cast<TfrmMagazzino&>(e).btnScorporaClick(); }
void ClickValore(RecordEditor& e) { static_cast<TfrmMagazzino&>(e).btnValoreClick(); }
void ClickWeb(RecordEditor& e) { static_cast<TfrmMagazzino&>(e).cmdWebClick(); }
void ClickAggiungi(RecordEditor& e) { OpenGiacenza(&e, true); }
void ClickSottrai(RecordEditor& e) { OpenGiacenza(&e, false); }
void ClickPneumatici(RecordEditor& e) { OpenDatiPneumatici(&e); }
void ClickSottoscorta(RecordEditor& e) { OpenSottoscorta(&e); }
void ClickFornitore(RecordEditor& e) { OpenTrovaFornitori(&e, e.callerTag()); }
void Search(RecordEditor& e) { OpenTrovaMagazzino(&e, e.callerTag()); }
bool PrepareSave(RecordEditor& e) { return static_cast<TfrmMagazzino&>(e).prepareSave(); }

constexpr const char* SectionIcons[] = {"magazzino", "fornitori", "euro", "nome"};

// The controls in Tab order, which is also the Enter chain.
constexpr EditorField Fields[] = {
    {"txtCodice", "Codice articolo:", 1, 1},
    {"txtTipologia", "Tipologia:", 1, 1},
    {"txtMarca", "Marca:", 1, 2},
    {"txtModello", "Modello:", 1, 2},
    {"txtDescrizione", "Descrizione:", 1, 3, Edit, Registry},
    {"txtAccessori", "Accessori:", 1, 3},
    {"txtFornitore", "Fornitore:", 2, 1},
    {"txtRecapiti", "Recapito preferenziale:", 2, 1},
    {"txtData", "Data di acquisto:", 2, 2},
    {"txtDocumento", "Estremi documento di acquisto:", 2, 2},
    {"txtOrdine", "Modalit\u00E0 di ordine merce:", 2, 3},
    {"txtGiacenza", "Giacenza:", 3, 1, Edit, Digits},
    {"txtSottoscorta", "Avviso sottoscorta n.", 3, 1, Edit, Digits},
    {"txtCosto", "Costo:", 3, 2, Edit, Amount},
    {"txtValore", "Valore (costo x giacenza):", 3, 2, Edit, Amount},
    {"txtPrezzo", "Prezzo:", 3, 3, Edit, Amount},
    {"txtPercIva", "Perc. IVA:", 3, 3, Combo, Amount, ClearListOnFocus | NoMaxLength},
    {"txtPrezzo_con_Iva", "Prezzo con IVA:", 3, 3, Edit, Amount},
    {"txtCollocazione", "Collocazione in magazzino:", 4, 1},
    {"txtNote", "Note:", 4, 2},
};

constexpr FieldRule Rules[] = {
    {"txtGiacenza", "0", &Whole},     {"txtSottoscorta", "0", &Whole}, {"txtCosto", "0,00", &Money},
    {"txtValore", "0,00", &Money},    {"txtPrezzo", "0,00", &Money},   {"txtPercIva", "", &Rate},
    {"txtPrezzo_con_Iva", "0,00", &Money},
};

// The tyre label goes with a duplicate; the folder fields do not.
constexpr HiddenField Hidden[] = {
    {"memConsumo", true}, {"memAderenza", true}, {"memRumore", true}, {"memOnde", true},
    {"lblCartella", false}, {"lblCartellaDesc", false},
};

// The words that stand after a field, as a unit does.
constexpr std::pair<const char*, const char*> AfterField[] = {
    {"txtSottoscorta", "pezzi rimasti."},
    {"txtPercIva", "%"},
};

constexpr RequiredField Required[] = {
    {"txtCodice", "Attenzione: per salvare la scheda \u00E8 necessario indicare il codice articolo."},
};

constexpr EditorButton Buttons[] = {
    {"cmdWeb", "web", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.", nullptr,
     &ClickWeb},
    {"cmdSottoscorta", "magazzino", "Visualizza l'elenco dei materiali in esaurimento.", nullptr, &ClickSottoscorta},
    {"impFornitore", "importa", "Importa i dati dall'archivio anagrafico dei Fornitori.", "txtRecapiti",
     &ClickFornitore},
    {"btnPneumatici", "pneumatici", "Indica i dati relativi agli pneumatici.", "txtModello", &ClickPneumatici,
     "Dati pneumatici"},
    {"btnAggiungi", "", "Aggiorna la giacenza aggiungendo una certa quantit\u00E0.", "txtGiacenza", &ClickAggiungi,
     "+"},
    {"btnSottrai", "", "Aggiorna la giacenza sottraendo una certa quantit\u00E0.", "txtGiacenza", &ClickSottrai, "-"},
    {"btnValore", "", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.",
     "txtValore", &ClickValore, "Calcola valore"},
    {"btnCalcola", "",
     "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.", "txtPrezzo_con_Iva",
     &ClickCalcola, "Calcola"},
    {"btnScorpora", "",
     "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base all'aliquota IVA indicata.",
     "txtPrezzo_con_Iva", &ClickScorpora, "Scorpora"},
};

constexpr EditorConfig Config{
    .form = "frmMagazzino", .title = "Magazzino Autoricambi", .archive = MagazzinoArchive,
    .layout = &TSchedaArticolo, .callerTag = "magazzino", .fields = Fields, .required = Required,
    .buttons = Buttons, .sectionIcons = SectionIcons,
    .decoration = "magazzino", .helpTitle = "Applicazione Magazzino Autoricambi.", .helpText = HelpText,
    .recordPrint = &ArticoloPrint, .exportDefinition = &MagazzinoExport, .search = &Search,
    .fieldRules = Rules, .hidden = Hidden, .previewCommand = false, .accessFailure = MsgType::Warning,
    .beforeSave = &PrepareSave,
};

// The text of a field, or its zero text when blank.
QString Filled(const QWidget* editor, const char* control, const QString& zero)
{
    const QString text = ControlText(editor, QLatin1String(control));
    return Trim(text).isEmpty() ? zero : text;
}

// A price calculation that cannot read its texts: the warning, then the
// three prices start again from zero.
void ResetPrices(QWidget* editor, const QString& warning)
{
    MessageDlg(MsgType::Warning, warning);
    const std::pair<const char*, QString> zeros[] = {
        {"txtPrezzo", kZeroAmount}, {"txtPercIva", kZero}, {"txtPrezzo_con_Iva", kZeroAmount}};
    for (const auto& [control, zero] : zeros)
        SetControlText(editor, QLatin1String(control), zero);
    Control(editor, QStringLiteral("txtPrezzo_con_Iva"))->setFocus(Qt::OtherFocusReason);
}

// A computed number in the general format, rounded to 2 decimals and
// completed as an amount. A division by a rate of -100 has no result: it
// is refused like a text that does not read, never shown as a price of 0.
std::optional<QString> TwoDecimals(long double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return NormalizeAmountText(FormatGeneral(value), 2);
}

// The row of boxes a field sits in, searched from the frame's layout.
QBoxLayout* LineHolding(QLayout* layout, QWidget* field)
{
    if (layout->indexOf(field) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout())
            if (QBoxLayout* found = LineHolding(inner, field))
                return found;
    return nullptr;
}

}  // namespace

std::optional<QString> PriceWithVat(const QString& price, const QString& rate)
{
    double p = 0;
    double r = 0;
    if (!ParseNumber(price, &p) || !ParseNumber(rate, &r))
        return std::nullopt;
    const long double vat = static_cast<long double>(p) * r / 100;
    return TwoDecimals(p + vat);
}

std::optional<QString> PriceWithoutVat(const QString& priceWithVat, const QString& rate)
{
    double pi = 0;
    double r = 0;
    if (!ParseNumber(priceWithVat, &pi) || !ParseNumber(rate, &r))
        return std::nullopt;
    return TwoDecimals(static_cast<long double>(pi) * 100 / (static_cast<long double>(r) + 100));
}

std::optional<QString> StockValue(const QString& cost, const QString& stock)
{
    double c = 0;
    double g = 0;
    if (!ParseNumber(cost, &c) || !ParseNumber(stock, &g))
        return std::nullopt;
    return TwoDecimals(static_cast<long double>(c) * g);
}

QString WebSearchCommand(const QString& make, const QString& model)
{
    QUrl url(kSearchEngine + QStringLiteral("/search"));
    QUrlQuery query;
    // Encoded in full, so that "&", "+" or "#" in a make stay part of it.
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(make + u' ' + model)));
    url.setQuery(query);
    return u'"' + url.toString(QUrl::FullyEncoded) + u'"';
}

QStringList VatRates(const QString& iniPath)
{
    static const char* const defaults[] = {"22,00", "10,00", "5,00"};
    IniFile ini;
    try {
        ini = IniFile::load(iniPath);
    } catch (const IniError&) {
        // An unreadable file offers the defaults, as a missing one does.
    }
    QStringList rates;
    for (int i = 0; i < 3; ++i) {
        const QString rate = Trim(ini.value(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i + 1)));
        rates << ((rate.isEmpty() || rate == kZeroAmount) ? QLatin1String(defaults[i]) : rate);
    }
    return rates;
}

TfrmMagazzino::TfrmMagazzino(QWidget* parent)
    : RecordEditor(Config, parent)
{
    for (int i = 1; i <= 3; ++i) {
        auto* rate = new QLabel(this);
        rate->setObjectName(QStringLiteral("memIva") + TwoDigits(i));
        rate->hide();
    }
    for (const auto& [control, text] : AfterField) {
        QWidget* field = Control(this, QLatin1String(control));
        auto* label = new QLabel(QString::fromUtf8(text), field->parentWidget());
        label->setObjectName(QStringLiteral("lblDopo") + QLatin1String(control).mid(3));
        if (QBoxLayout* line = LineHolding(field->parentWidget()->layout(), field))
            line->insertWidget(line->indexOf(field) + 1, label);
    }
}

void TfrmMagazzino::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        const QStringList rates = VatRates(ProgramFolder() + QStringLiteral("Quintaris.ini"));
        for (int i = 0; i < rates.size(); ++i)
            SetControlText(this, QStringLiteral("memIva") + TwoDigits(i + 1), rates[i]);
        auto* combo = ControlAs<QComboBox>(this, QStringLiteral("txtPercIva"));
        combo->clear();
        combo->addItems(rates);
        combo->setCurrentIndex(-1);
    }
    RecordEditor::showEvent(event);
}

void TfrmMagazzino::btnCalcolaClick()
{
    const QString price = Filled(this, "txtPrezzo", kZeroAmount);
    const QString rate = Filled(this, "txtPercIva", kZero);
    SetControlText(this, QStringLiteral("txtPrezzo"), price);
    SetControlText(this, QStringLiteral("txtPercIva"), rate);
    SetControlText(this, QStringLiteral("txtPrezzo_con_Iva"), Filled(this, "txtPrezzo_con_Iva", kZeroAmount));
    if (const auto gross = PriceWithVat(price, rate)) {
        SetControlText(this, QStringLiteral("txtPrezzo_con_Iva"), *gross);
        return;
    }
    ResetPrices(this, kPriceWarning);
}

void TfrmMagazzino::btnScorporaClick()
{
    const QString rate = Filled(this, "txtPercIva", kZero);
    const QString gross = Filled(this, "txtPrezzo_con_Iva", kZeroAmount);
    SetControlText(this, QStringLiteral("txtPercIva"), rate);
    SetControlText(this, QStringLiteral("txtPrezzo_con_Iva"), gross);
    double r = 0;
    if (const auto net = PriceWithoutVat(gross, rate); net && ParseNumber(rate, &r)) {
        SetControlText(this, QStringLiteral("txtPrezzo"), *net);
        SetControlText(this, QStringLiteral("txtPercIva"), FormatGeneral(r));
        return;
    }
    ResetPrices(this, kNetPriceWarning);
}

void TfrmMagazzino::btnValoreClick()
{
    const QString cost = Filled(this, "txtCosto", kZeroAmount);
    const QString stock = Filled(this, "txtGiacenza", kZero);
    const auto value = StockValue(cost, stock);
    SetControlText(this, QStringLiteral("txtCosto"), value ? cost : kZeroAmount);
    SetControlText(this, QStringLiteral("txtGiacenza"), value ? stock : kZero);
    SetControlText(this, QStringLiteral("txtValore"), value.value_or(kZeroAmount));
}

void TfrmMagazzino::cmdWebClick()
{
    const QString make = Trim(ControlText(this, QStringLiteral("txtMarca")));
    if (make.isEmpty()) {
        MessageDlg(MsgType::Warning, kMakeRequired);
        Control(this, QStringLiteral("txtMarca"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    TMisc::Open(WebSearchCommand(make, Trim(ControlText(this, QStringLiteral("txtModello")))));
}

bool TfrmMagazzino::prepareSave()
{
    // Everything is worked out before any field changes, so that a save
    // that cannot compute its price or value writes nothing and leaves the
    // window as it was.
    double stock = 0;
    double minimum = 0;
    if (!ParseNumber(Filled(this, "txtGiacenza", kZero), &stock)
        || !ParseNumber(Filled(this, "txtSottoscorta", kZero), &minimum)) {
        MessageDlg(MsgType::Warning, MsgArchiveAccess);
        return false;
    }
    // Fractional stock (left by a withdrawal) is kept in whole pieces.
    const QString wholeStock = FormatGeneral(RoundHalfUp(stock, 0));
    const QString rate = Filled(this, "txtPercIva", kZero);
    const QString price = Filled(this, "txtPrezzo", kZeroAmount);
    const QString cost = Filled(this, "txtCosto", kZeroAmount);
    const auto gross = PriceWithVat(price, rate);
    if (!gross) {
        MessageDlg(MsgType::Warning, kSavePriceWarning);
        Control(this, QStringLiteral("txtPrezzo"))->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const auto value = StockValue(cost, wholeStock);
    if (!value) {
        MessageDlg(MsgType::Warning, kSaveValueWarning);
        Control(this, QStringLiteral("txtCosto"))->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const std::pair<const char*, QString> results[] = {
        {"txtGiacenza", wholeStock}, {"txtSottoscorta", FormatGeneral(RoundHalfUp(minimum, 0))},
        {"txtPercIva", rate},        {"txtPrezzo", price},
        {"txtCosto", cost},          {"txtPrezzo_con_Iva", *gross},
        {"txtValore", *value},
    };
    for (const auto& [control, text] : results)
        SetControlText(this, QLatin1String(control), text);
    return true;
}

}  // namespace motrivo
