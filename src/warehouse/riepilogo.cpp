/*
 * Builds the goods inventory from one fixed SummaryConfig: the article archive in the program
 * folder, a nine-part line per article and a single value total. The category comes from the
 * owner's txtTipologia control. prepare stores that category in lower case, or an empty string
 * when it is blank. accepts then keeps every record while that string is empty, and otherwise
 * keeps the records whose trimmed Tipologia contains it.
 */
#include "riepilogo.h"

#include "menuriepilogo.h"
#include "core/schedaarticolo.h"

#include "ui/controls.h"
#include "ui/seam.h"
#include "core/text.h"

#include <array>

namespace motrivo {
namespace {

constexpr std::array<LinePart, 9> InventoryLine = {
    LineColumn("Codice", 30),   LineLabel("  "),            LineColumn("Marca", "Modello", 40),
    LineLabel("  Costo: \u20AC "), LineColumn("Costo", 12), LineLabel("  Giacenza: "),
    LineColumn("Giacenza", 12), LineLabel("  Valore: \u20AC "), LineTail("Valore"),
};

// One total: it sums the Valore field and shows it in lblTotale.
constexpr SummaryTotal Totals[] = {{"Valore", "infValore", "Valore totale:", "lblTotale", "VALORE TOTALE: "}};

const SummaryConfig Config{
    .formName = "frmRiepilogo",
    .title = "Inventario Merce",
    .layout = TSchedaArticolo,
    .line = InventoryLine,
    .totals = Totals,
    .criterionCaption = "Tipologia selezionata:",
    .noCriterion = "Tutti gli articoli in magazzino.",
    .totalPrefix = "\u20AC ",
    .printButton = "Stampa inventario",
    .printTitle = "Inventario merce - Tipologia: ",
    .separator = "--------------------------",
    .countDesign = "Il presente inventario contiene 0 articoli.",
    .countPrefix = "Il presente inventario contiene ",
    .countSuffix = " articoli.",
};

}  // namespace

// The Tipologia column is looked up once, so accepts reads each record by position.
TfrmRiepilogo::TfrmRiepilogo(QWidget* owner)
    : SummaryWindow(Config, owner),
      m_tipologia(TSchedaArticolo().indexOf(QStringLiteral("Tipologia")))
{
}

QString TfrmRiepilogo::criterion() const
{
    // Read from the parent widget, so the category is the one currently typed in the owner window.
    return ControlText(parentWidget(), QStringLiteral("txtTipologia"));
}

QString TfrmRiepilogo::archivePath() const
{
    return ProgramFolder() + QLatin1String(MagazzinoArchive);
}

void TfrmRiepilogo::prepare()
{
    // Blankness is judged on the trimmed text, but the lowered string is built from the untrimmed
    // criterion.
    m_lowered = Trim(criterion()).isEmpty() ? QString() : LowerAZ(criterion());
}

bool TfrmRiepilogo::accepts(const Record& record)
{
    // An empty m_lowered stands for no category, so every record passes; prepare must have run for
    // a typed category to apply.
    return m_lowered.isEmpty() || ContainsFolded(Trim(record.value(m_tipologia)), m_lowered);
}

void TfrmRiepilogo::showHelp()
{
    ShowInventoryHelp(this);
}

}  // namespace motrivo
