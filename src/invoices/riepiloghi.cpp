/*
 * Configures the shared summary window three times for the invoice editor's year archive and
 * supplies the record filter it applies. prepare fixes the trimmed year and the lower-cased chosen
 * period name that accepts compares each record's date with. accepts also notes whether any dated
 * record was read, and filled writes the heading only after a complete read that met one. The
 * monthly and quarterly summaries take the year from their own selection and the annual one from
 * the editor's lblAnno. The archive path always comes from the editor's lblFile.
 */
#include "riepiloghi.h"

#include "fatture.h"

#include "ui/controls.h"
#include "ui/help.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "documents/pricedlists.h"

namespace motrivo {
namespace {

constexpr std::array<LinePart, 10> InvoiceLine = PricedDocumentLine("Fatt. n. ");

// The periods offered, in their order; a record's period name is the item
// its month falls in, lower-cased.
constexpr const char* Months[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                  "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
// A quarter's item names its three months, so periodOf maps month m to Quarters[(m - 1) / 3]: "05"
// gives index 1, "aprile, maggio, giugno", which is compared with the chosen item lower-cased the
// same way.
constexpr const char* Quarters[] = {"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO",
                                    "LUGLIO, AGOSTO, SETTEMBRE", "OTTOBRE, NOVEMBRE, DICEMBRE"};
constexpr SummarySelection MonthChoice{Months, "Selezionare un mese dell'anno e premere Visualizza."};
constexpr SummarySelection QuarterChoice{Quarters, "Selezionare un trimestre dell'anno e premere Visualizza."};

// Each caption in the print padded to fourteen characters.
constexpr SummaryTotal Totals[] = {
    {"TotImponibile", "titImponibile", "Imponibile:", "lblTotImponibile", "Imponibile:   "},
    {"TotImposta", "titImposta", "Imposta:", "lblTotImposta", "Imposta:      "},
    {"TotEsente", "titEsente", "Esente:", "lblTotEsente", "Esente:       "},
    {"TotFattura", "titTotale", "TOTALE:", "lblTotale", "TOTALE:       "},
};

// The three differ in name, caption, design heading and period choice.
constexpr SummaryConfig Summary(const char* form, const char* title, const char* design,
                                const SummarySelection* selection)
{
    // Every field but the form name, title, design heading and period choice is the same for all
    // three summaries.
    return {
        .formName = form,
        .title = title,
        .layout = TSchedaDocumento,
        .line = InvoiceLine,
        .totals = Totals,
        .criterionCaption = "Tipologia riepilogo:",
        .noCriterion = design,
        .totalPrefix = "\u20AC ",
        .printButton = "Stampa riepilogo",
        .printTitle = "Tipologia riepilogo: ",
        .separator = "--------------------------",
        .sorted = false,
        .countDesign = "Il presente riepilogo contiene 0 fatture.",
        .countPrefix = "Il presente riepilogo contiene ",
        .countSuffix = " fatture proforma.",
        .selection = selection,
        .markedTotals = true,
        .itemWidth = 1400,
    };
}

constexpr SummaryConfig Monthly = Summary("frmRiepMensile", "Riepilogo mensile fatture proforma emesse",
                                          "Fatture emesse nel mese.", &MonthChoice);
constexpr SummaryConfig Quarterly = Summary("frmRiepTrimestrale", "Riepilogo trimestrale fatture proforma emesse",
                                            "Fatture emesse nel trimestre.", &QuarterChoice);
// The annual summary has no period selection: year() reads the editor's year instead, and accepts
// skips the period test.
constexpr SummaryConfig Annual = Summary("frmRiepAnnuale", "Riepilogo annuale fatture proforma emesse",
                                         "Fatture proforma emesse nell'anno solare.", nullptr);

}  // namespace

InvoiceSummary::InvoiceSummary(const SummaryConfig& config, Period period, TfrmFatture& editor)
    : SummaryWindow(config, &editor),
      m_period(period),
      m_editor(editor),
      m_data(TSchedaDocumento().indexOf(QStringLiteral("Data")))
{
}

QString InvoiceSummary::archivePath() const
{
    return Trim(ControlText(&m_editor, QStringLiteral("lblFile")));
}

// The monthly and quarterly summaries compare with the year the editor
// wrote into them when they opened; the annual one asks the editor itself.
QString InvoiceSummary::year() const
{
    return Trim(m_period == Period::Year ? ControlText(&m_editor, QStringLiteral("lblAnno")) : selectedYear());
}

void InvoiceSummary::prepare()
{
    // Kept for the whole run, so accepts compares with fixed texts instead of reading the controls
    // again for each record. Clearing m_dated keeps a dated record from an earlier run from
    // writing this run's heading.
    m_year = year();
    m_chosen = LowerAZ(chosenItem());
    m_dated = false;
}

QString InvoiceSummary::periodOf(const QString& month) const
{
    bool ok = false;
    // Only a two-digit month text counts: "03" gives 3, while "3" or "003" gives 0 and the text is
    // returned as it stands for the comparison.
    const int m = month.size() == 2 && IsAllDigits(month) ? month.toInt(&ok) : 0;
    if (!ok || m < 1 || m > 12)
        return month;
    // For "11": Months[10] gives "novembre", and Quarters[10 / 3] = Quarters[3] gives "ottobre,
    // novembre, dicembre".
    return LowerAZ(QString::fromUtf8(m_period == Period::Month ? Months[m - 1] : Quarters[(m - 1) / 3]));
}

// Month and year are read by position and compared as texts: a date
// written 1/3/2024 or 15/03/24 belongs to no period of 2024.
bool InvoiceSummary::accepts(const Record& record)
{
    const QString date = record.value(m_data);
    if (Trim(date).isEmpty())
        return false;
    // Set before the period and year tests, so a dated invoice of another month or year still lets
    // filled write the heading.
    m_dated = true;
    const DateTextParts parts = DatePartsOf(date);
    if (m_period != Period::Year && Trim(periodOf(parts.month)) != m_chosen)
        return false;
    return Trim(parts.year) == m_year;
}

// The heading names the period once a dated invoice was read, listed or not.
void InvoiceSummary::filled(bool complete)
{
    // An unfinished read, or one that met no dated invoice, leaves the heading unchanged.
    if (!complete || !m_dated)
        return;
    switch (m_period) {
    case Period::Month:
        setHeading(QStringLiteral("Fatture proforma emesse nel mese di ") + m_chosen + u' ' + m_year);
        break;
    case Period::Quarter:
        setHeading(QStringLiteral("Fatture proforma emesse nel trimestre di ") + m_chosen + u' ' + m_year);
        break;
    case Period::Year:
        setHeading(QStringLiteral("Fatture proforma emesse nell'anno ") + m_year);
        break;
    }
}

void InvoiceSummary::showHelp()
{
    ShowHelp(this, QStringLiteral("Riepiloghi fatture proforma emesse."), HelpText("riepfatture"));
}

TfrmRiepMensile::TfrmRiepMensile(TfrmFatture& editor) : InvoiceSummary(Monthly, Period::Month, editor) {}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(TfrmFatture& editor) : InvoiceSummary(Quarterly, Period::Quarter, editor)
{
}

TfrmRiepAnnuale::TfrmRiepAnnuale(TfrmFatture& editor) : InvoiceSummary(Annual, Period::Year, editor) {}

std::unique_ptr<QDialog> MakeRiepMensile(TfrmFatture& editor)
{
    return std::make_unique<TfrmRiepMensile>(editor);
}

std::unique_ptr<QDialog> MakeRiepTrimestrale(TfrmFatture& editor)
{
    return std::make_unique<TfrmRiepTrimestrale>(editor);
}

std::unique_ptr<QDialog> MakeRiepAnnuale(TfrmFatture& editor)
{
    return std::make_unique<TfrmRiepAnnuale>(editor);
}

}  // namespace motrivo
