/*
 * Configures the supplier picker: a list window over the supplier archive, searched by ten fields,
 * with one line per supplier of company, holder, telephone and notes. A pick goes to one of three
 * windows, chosen by the caller tag. Config builds the settings once and every picker shares them.
 * OpenTrovaFornitori opens a picker for a caller tag.
 */
#include "trovafornitori.h"

#include "core/schede.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

const CriterionSpec SearchCriteria[] = {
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

constexpr auto Line = SupplierLine("Note");

// The article editor's controls, each paired with the supplier field it receives on a pick.
const ControlWrite Magazzino[] = {
    {"txtFornitore", "Ditta"},
    {"txtRecapiti", "Recapito"},
    {"txtOrdine", "Ordine"},
};
const ControlWrite Attrezzature[] = {
    {"txtDitta", "Ditta"},
    {"txtTitolare", "Titolare"},
    {"txtRecapito", "Recapito"},
    {"txtPagamento", "Pagamento"},
};

// One row for each caller tag, with the window that tag selects and the control writes for that
// window; the supplier editor's row has no writes.
const PickTarget Targets[] = {
    {"fornitori", kTfrmFornitori, {}, true},
    {"magazzino", kTfrmMagazzino, Magazzino},
    {"attrezzature", kTfrmAttrezzature, Attrezzature},
};

}  // namespace

const ListConfig& TfrmTrovaFornitori::Config()
{
    // A function-local static is built on the first call, so every picker after it reads the same
    // settings.
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaFornitori"),
        .caption = QStringLiteral(" Trova fornitori in archivio"),
        .fileName = QLatin1String(FornitoriArchive),
        .layout = &TSchedaFornitore(),
        .criteria = SearchCriteria,
        .line = Line,
        .countPrefix = QStringLiteral("Il presente riepilogo contiene "),
        .printTitle = QStringLiteral("Riepilogo fornitori"),
        .targets = Targets,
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
