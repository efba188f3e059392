/*
 * Configures the article search over the warehouse archive and the picker window built on it.
 * ArticleSearch holds what every article search shares: the archive, the layout, the ten criteria
 * and the print title. Config adds the two pick targets. "magazzino" loads the article into the
 * warehouse editor, and "depositopne" copies six fields into named controls of the tyre-storage
 * editor.
 */
#include "trovamagazzino.h"

#include "core/schedaarticolo.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

const CriterionSpec SearchCriteria[] = {
    {"Codice", "Codice articolo:"},
    {"Tipologia", "Tipologia:"},
    {"Marca", "Marca:"},
    {"Modello", "Modello:"},
    {"Descrizione", "Descrizione:"},
    {"Accessori", "Accessori:"},
    {"Fornitore", "Fornitore:"},
    {"Documento", "Estremi documento di acquisto:"},
    {"Collocazione", "Collocazione in magazzino:"},
    {"Note", "Note:"},
};

// Each pair maps a control of the tyre-storage editor to the article field copied into it.
const ControlWrite TyreStorage[] = {
    {"txtMarca", "Marca"},       {"txtModello", "Modello"}, {"txtConsumo", "Consumo"},
    {"txtAderenza", "Aderenza"}, {"txtRumore", "Rumore"},   {"txtOnde", "Onde"},
};

const PickTarget Targets[] = {
    {"magazzino", kTfrmMagazzino, {}, true},
    {"depositopne", kTfrmDepositoPne, TyreStorage},
};

}  // namespace

ListConfig ArticleSearch(const QString& formName, const QString& caption, std::span<const LinePart> line)
{
    // No targets are set here, so each window that uses this search decides what a pick does.
    return ListConfig{
        .formName = formName,
        .caption = caption,
        .fileName = QLatin1String(MagazzinoArchive),
        .layout = &TSchedaArticolo(),
        .criteria = SearchCriteria,
        .line = line,
        .printTitle = QStringLiteral("Riepilogo articoli in magazzino"),
    };
}

const ListConfig& TfrmTrovaMagazzino::Config()
{
    // The targets are added to a copy inside the lambda, which initialises the static once.
    static const ListConfig config = [] {
        ListConfig c = ArticleSearch(QStringLiteral("frmTrovaMagazzino"), QStringLiteral(" Trova articoli in magazzino"),
                                     ArticleLine);
        c.targets = Targets;
        return c;
    }();
    return config;
}

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaMagazzino(QWidget* owner, const QString& callerTag)
{
    // The caller tag picks which of the two targets a click uses.
    OpenListWindow<TfrmTrovaMagazzino>(owner, callerTag);
}

}  // namespace motrivo
