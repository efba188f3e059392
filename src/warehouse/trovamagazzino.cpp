#include "trovamagazzino.h"

#include "schedaarticolo.h"

#include "common/windownames.h"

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

}  // namespace

const std::span<const CriterionSpec> ArticleCriteria = SearchCriteria;

namespace {

const ControlWrite TyreStorage[] = {
    {"txtMarca", "Marca"},       {"txtModello", "Modello"}, {"txtConsumo", "Consumo"},
    {"txtAderenza", "Aderenza"}, {"txtRumore", "Rumore"},   {"txtOnde", "Onde"},
};

const PickTarget Targets[] = {
    {"magazzino", kTfrmMagazzino, {}, true},
    {"depositopne", kTfrmDepositoPne, TyreStorage},
};

}  // namespace

const ListConfig& TfrmTrovaMagazzino::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaMagazzino"),
        .caption = QStringLiteral(" Trova articoli in magazzino"),
        .fileName = QLatin1String(MagazzinoArchive),
        .layout = &TSchedaArticolo(),
        .criteria = ArticleCriteria,
        .line = ArticleLine,
        .printTitle = QStringLiteral("Riepilogo articoli in magazzino"),
        .targets = Targets,
    };
    return config;
}

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaMagazzino(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaMagazzino>(owner, callerTag);
}

}  // namespace motrivo
