/*
 * Holds the tyre search and TyreList, which builds the due and overdue tyre lists. Both read
 * PneumaticiArchive through TSchedaPneumatico's layout and show TyreLine. The search adds criteria
 * and a count prefix, while each list gets a filter and turns the count label off. The search
 * answers only the tag depositopne, and the lists send every pick to the tyre-storage editor.
 */
#include "trovapneumatici.h"

#include "core/schedapneumatico.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

// Each criterion names a record field and its prompt; the vehicle's make and model are searched as
// the one field MarcaVeicolo.
const CriterionSpec SearchCriteria[] = {
    {"Marca", "Marca pneumatico:"},
    {"Modello", "Modello pneumatico:"},
    {"Stagionalita", "Stagionalità:"},
    {"Posizione", "Posizione sul veicolo:"},
    {"TipoInt", "Tipo intervento:"},
    {"Proprietario", "Proprietario veicolo:"},
    {"MarcaVeicolo", "Marca e modello veicolo:"},
    {"Targa", "Targa veicolo:"},
    {"Ubicazione", "Ubicazione pneumatico in magazzino:"},
    {"Note", "Note:"},
};

const PickTarget SearchTargets[] = {{"depositopne", kTfrmDepositoPne, {}, true}};
// The lists have no caller tag: their pick always goes to the editor.
const PickTarget EditorTargets[] = {{"", kTfrmDepositoPne, {}, true}};

}  // namespace

// The filter is moved into the config. The caption gets a leading space, so the title "Riepilogo"
// shows as " Riepilogo", while the print keeps the title unchanged.
ListConfig TyreList(const char* formName, const QString& title, std::function<bool(const Record&)> filter)
{
    return ListConfig{
        .formName = QLatin1String(formName),
        .caption = QStringLiteral(" ") + title,
        .fileName = QLatin1String(PneumaticiArchive),
        .layout = &TSchedaPneumatico(),
        .line = TyreLine,
        .countLabel = false,
        .printTitle = title,
        .filter = std::move(filter),
        .targets = EditorTargets,
    };
}

const ListConfig& TfrmTrovaPneumatici::Config()
{
    // Built once on the first call and shared by every TfrmTrovaPneumatici.
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaPneumatici"),
        .caption = QStringLiteral(" Trova pneumatici in archivio"),
        .fileName = QLatin1String(PneumaticiArchive),
        .layout = &TSchedaPneumatico(),
        .criteria = SearchCriteria,
        .line = TyreLine,
        .countPrefix = QStringLiteral("Il presente riepilogo contiene "),
        .printTitle = QStringLiteral("Riepilogo pneumatici in archivio"),
        .targets = SearchTargets,
    };
    return config;
}

TfrmTrovaPneumatici::TfrmTrovaPneumatici(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaPneumatici(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaPneumatici>(owner, callerTag);
}

}  // namespace motrivo
