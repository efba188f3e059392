/*
 * Defines the schedule search and three lists, each of which keeps records by one flag. All of
 * them take their archive from EditorArchivePath instead of a fixed file name and share
 * ScheduleLine. ScheduleList builds each list's config with a FlagIs filter over TSchedaScadenza,
 * and the three list Config methods call it with their flag and kYes or kNo. Each Config is built
 * once, on its first call.
 */
#include "trovascadenzario.h"

#include "core/schedascadenza.h"

#include "ui/controls.h"
#include "designs/documenteditor.h"
#include "core/text.h"
#include "ui/windownames.h"

namespace motrivo {
namespace {

// The prompts give the formats the date and time are typed in: dd/mm/yyyy and hh:mm.
const CriterionSpec SearchCriteria[] = {
    {"Data", "Data scadenza (gg/mm/aaaa):"},
    {"Ora", "Ora appuntamento (hh:mm):"},
    {"Conducente", "Proprietario o responsabile:"},
    {"CodFisc", "Codice fiscale:"},
    {"Manutenzione", "Tipo manutenzione:"},
    {"Targa", "Targa veicolo:"},
    {"Marca", "Marca:"},
    {"Modello", "Modello:"},
    {"Dettagli", "Dettagli intervento:"},
    {"Note", "Note:"},
};

// The search answers the editor's own tag only, capital S and all.
const PickTarget SearchTargets[] = {{"Scadenzario", kTfrmScadenzario, {}, true}};
// The lists have no caller tag: their pick always goes to the editor.
const PickTarget EditorTargets[] = {{"", kTfrmScadenzario, {}, true}};

// A list of the records whose flag, trimmed, is exactly `value`.
ListConfig ScheduleList(const char* formName, const QString& title, const char* flag, const QString& value)
{
    // No fileName is set because archivePath supplies the archive; the count label is off for
    // every list built here.
    return ListConfig{
        .formName = QLatin1String(formName),
        .caption = QStringLiteral(" ") + title,
        .layout = &TSchedaScadenza(),
        .line = ScheduleLine,
        .countLabel = false,
        .printTitle = title,
        .filter = FlagIs(TSchedaScadenza(), flag, value),
        .targets = EditorTargets,
        .archivePath = EditorArchivePath,
    };
}

}  // namespace

const ListConfig& TfrmTrovaScadenzario::Config()
{
    // Unlike the tyre and vehicle searches, this one sets no countPrefix.
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaScadenzario"),
        .caption = QStringLiteral(" Trova scadenze manutenzioni in archivio"),
        .layout = &TSchedaScadenza(),
        .criteria = SearchCriteria,
        .line = ScheduleLine,
        .printTitle = QStringLiteral("Riepilogo scadenze manutenzioni"),
        .targets = SearchTargets,
        .archivePath = EditorArchivePath,
    };
    return config;
}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

const ListConfig& TfrmConfermati::Config()
{
    // Keeps records whose Effettuata flag, trimmed, equals kNo.
    static const ListConfig config =
        ScheduleList("frmConfermati", QStringLiteral("Riepilogo manutenzioni da effettuare"), "Effettuata", kNo);
    return config;
}

TfrmConfermati::TfrmConfermati(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

const ListConfig& TfrmNonConfermati::Config()
{
    // Keeps records whose Effettuata flag equals kYes.
    static const ListConfig config =
        ScheduleList("frmNonConfermati", QStringLiteral("Riepilogo manutenzioni effettuate"), "Effettuata", kYes);
    return config;
}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

const ListConfig& TfrmDaConfermare::Config()
{
    // Keeps records whose DaConfermare flag equals kYes.
    static const ListConfig config =
        ScheduleList("frmDaConfermare", QStringLiteral("Riepilogo appuntamenti da confermare"), "DaConfermare", kYes);
    return config;
}

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaScadenzario(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaScadenzario>(owner, callerTag);
}

}  // namespace motrivo
