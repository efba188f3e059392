/*
 * Configures two list windows over the job-card archive: a search with ten criteria and an
 * unsorted list of the cards not yet handed back. Both take their archive from EditorArchivePath,
 * show each card as a JobCardLine, and send a picked card to kTfrmLavoro. Each Config keeps a
 * function-local static, so every window of that kind shares one ListConfig.
 */
#include "trovalavoro.h"

#include "core/schedalavoro.h"

#include "designs/documenteditor.h"
#include "core/text.h"
#include "ui/windownames.h"

namespace motrivo {
namespace {

const CriterionSpec SearchCriteria[] = {
    {"NumScheda", "Scheda di Lavoro n."},
    {"Data", "Data emissione (gg/mm/aaaa):"},
    {"Cliente", "Cliente:"},
    {"IndirizzoRes", "Indirizzo e citt\u00E0 di residenza:"},
    {"Marca", "Marca e modello veicolo:"},
    {"Targa", "Targa:"},
    {"Meccanico", "Meccanico esecutore:"},
    {"Stato", "Stato dei lavori:"},
    {"Lavori", "Lavori eseguiti:"},
    {"Annotazioni", "Annotazioni:"},
};

const PickTarget SearchTargets[] = {{"lavoro", kTfrmLavoro, {}, true}};
// The list's target carries an empty tag where the search's carries "lavoro", and
// OpenDaRiconsegnare passes no caller tag.
const PickTarget ListTarget[] = {{"", kTfrmLavoro, {}, true}};

bool NotHandedBack(const Record& record)
{
    // The column index is looked up on the first call and kept for every later record. The value
    // is trimmed and must equal "No" exactly, so "no" or an empty value counts as handed back.
    static const int flag = TSchedaLavoro().indexOf(QStringLiteral("Riconsegnato"));
    return Trim(record.value(flag)) == QStringLiteral("No");
}

}  // namespace

const ListConfig& TfrmTrovaLavoro::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaLavoro"),
        .caption = QStringLiteral(" Trova Schede di Lavoro in archivio"),
        .layout = &TSchedaLavoro(),
        .criteria = SearchCriteria,
        .line = JobCardLine,
        .printTitle = QStringLiteral("Riepilogo Schede di Lavoro emesse"),
        .targets = SearchTargets,
        .archivePath = EditorArchivePath,
    };
    return config;
}

const ListConfig& TfrmDaRiconsegnare::Config()
{
    // The list has no criteria, no count label and no sorting; NotHandedBack alone decides which
    // cards it shows.
    static const ListConfig config{
        .formName = QStringLiteral("frmDaRiconsegnare"),
        .caption = QStringLiteral(" Riepilogo veicoli non riconsegnati"),
        .layout = &TSchedaLavoro(),
        .line = JobCardLine,
        .countLabel = false,
        .printTitle = QStringLiteral("Riepilogo veicoli non riconsegnati"),
        .sorted = false,
        .filter = NotHandedBack,
        .targets = ListTarget,
        .archivePath = EditorArchivePath,
    };
    return config;
}

TfrmTrovaLavoro::TfrmTrovaLavoro(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

TfrmDaRiconsegnare::TfrmDaRiconsegnare(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaLavoro(QWidget* editor, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaLavoro>(editor, callerTag);
}

void OpenDaRiconsegnare(QWidget* editor)
{
    OpenListWindow<TfrmDaRiconsegnare>(editor);
}

}  // namespace motrivo
