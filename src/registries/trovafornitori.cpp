#include "trovafornitori.h"

#include "schede.h"

namespace motrivo {
namespace {

const CriterionSpec kCriteria[] = {
    {"Ditta", "Denominazione Ditta:"},
    {"Titolare", "Titolare o responsabile:"},
    {"PartitaIva", "Partita IVA:"},
    {"CodFisc", "Codice fiscale:"},
    {"IndirizzoRes", "Via / Piazza e numero civico:"},
    {"ComuneRes", "Citt\u00E0:"},
    {"Articoli", "Articoli forniti:"},
    {"Offerte", "Offerte e sconti:"},
    {"Questioni", "Questioni in sospeso:"},
    {"Note", "Note:"},
};

constexpr auto kLine = SupplierLine("Note");

const ControlWrite kMagazzino[] = {
    {"txtFornitore", "Ditta"},
    {"txtRecapiti", "Recapito"},
    {"txtOrdine", "Ordine"},
};
const ControlWrite kAttrezzature[] = {
    {"txtDitta", "Ditta"},
    {"txtTitolare", "Titolare"},
    {"txtRecapito", "Recapito"},
    {"txtPagamento", "Pagamento"},
};

const PickTarget kTargets[] = {
    {"fornitori", "TfrmFornitori", {}, true},
    {"magazzino", "TfrmMagazzino", kMagazzino},
    {"attrezzature", "TfrmAttrezzature", kAttrezzature},
};

}  // namespace

const ListConfig& TfrmTrovaFornitori::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaFornitori"),
        .caption = QStringLiteral(" Trova fornitori in archivio"),
        .fileName = QLatin1String(FornitoriArchive),
        .layout = &TSchedaFornitore(),
        .criteria = kCriteria,
        .line = kLine,
        .countPrefix = QStringLiteral("Il presente riepilogo contiene "),
        .printTitle = QStringLiteral("Riepilogo fornitori"),
        .targets = kTargets,
    };
    return config;
}

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaFornitori(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaFornitori>(owner, callerTag);
}

}  // namespace motrivo
