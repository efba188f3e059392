/*
 * Builds the maintenance schedule's Excel exports as ExportDefinition values made fresh on each
 * call, since each captures a date or a path. Chronological gives the imminent, daily and monthly
 * grids their common part: the year archive of the given date, the shared columns plus a computed
 * key column and sorting by that key. Each public builder then adds only its row filter.
 * ScadenzarioExport takes the archive path as given, with the shared columns alone and no key or
 * sort.
 */
#include "expscadenze.h"

#include "scadenzario.h"
#include "core/schedascadenza.h"

#include "ui/seam.h"
#include "core/text.h"
#include "core/yearrule.h"

namespace motrivo {
namespace {

// The grid holds the ricambi, cost, mechanic and both flags open to a last
// correction before exporting.
const QVector<ExportColumn> kColumns = {
    {"colData", "Data scadenza", 150, true, "Data scadenza", 150, "Data"},
    {"colOraApp", "Ora appuntamento", 150, true, "Ora appuntamento", 150, "Ora"},
    {"colConducente", "Proprietario o responsabile", 250, true, "Proprietario o responsabile", 250, "Conducente"},
    {"colCodFisc", "Codice fiscale", 180, true, "Codice fiscale", 200, "CodFisc"},
    {"colRecapito", "Recapito preferenziale", 250, true, "Recapito preferenziale", 250, "Recapito"},
    {"colVeicolo", "Tipo veicolo", 250, true, "Tipo veicolo", 250, "Veicolo"},
    {"colMarca", "Marca", 250, true, "Marca", 250, "Marca"},
    {"colModello", "Modello", 250, true, "Modello", 250, "Modello"},
    {"colColore", "Colore", 200, true, "Colore", 200, "Colore"},
    {"colAlimentazione", "Alimentazione", 200, true, "Alimentazione", 200, "Alimentazione"},
    {"colTarga", "Targa", 200, true, "Targa", 200, "Targa"},
    {"colManutenzione", "Tipo manutenzione", 250, true, "Tipo manutenzione", 250, "Manutenzione"},
    {"colDettagli", "Dettagli intervento", 300, true, "Dettagli intervento", 300, "Dettagli"},
    {"colOfficina", "Ricambi sostituiti", 300, false, "Ricambi sostituiti", 300, "Officina"},
    {"colCosto", "Costo intervento", 180, false, "Costo intervento", 200, "Costo"},
    {"colContatto", "Meccanico esecutore", 250, false, "Meccanico esecutore", 250, "Contatto"},
    {"colDaConfermare", "Appuntamento da confermare", 200, false, "Appuntamento da confermare", 250, "DaConfermare"},
    {"colEffettuata", "Manutenzione effettuata", 200, false, "Manutenzione effettuata", 250, "Effettuata"},
    {"colNote", "Note", 300, true, "Note", 300, "Note"},
};

// MMDDhhmm: the month by its place in the date, then the day, hour and
// minutes as stored. No year: a grid reads one year archive.
QString AppointmentKey(const Record& record)
{
    // Every part is trimmed before joining, so spaces stored around a value do not shift the key.
    const auto text = [&record](const char* field) { return Trim(record.value(QLatin1String(field))); };
    // With month 03 from the date, Giorno 07, OreApp 09 and MinutiApp 30 the key is 03070930; the
    // parts are joined as they are, with no separator.
    return Mid(text("Data"), 4, 2) + text("Giorno") + text("OreApp") + text("MinutiApp");
}

QString YearOf(const QDate& date)
{
    // QString::mid takes four characters from index 6, so this relies on DateText placing a
    // four-digit year there, as a day/month/year text does.
    return DateText(date).mid(6, 4);
}

QString YearArchive(const QDate& date)
{
    // The archive file is picked by the date's year, so a date in another year reads another file.
    return YearArchivePath(ProgramFolder(), YearOf(date), QLatin1String(ScadenzarioExtension));
}

// The three chronological grids: the common columns, the sort key last and
// the rows ordered by it; an archive with nothing to list shows no row.
ExportDefinition Chronological(const char* name, const char* caption, const QDate& date, const char* file,
                               const char* sheet)
{
    ExportDefinition d;
    d.name = QLatin1String(name);
    d.caption = QLatin1String(caption);
    d.layout = &TSchedaScadenza();
    // The lambda keeps its own copy of the date and works the path out when it is called, not when
    // the definition is built.
    d.archivePath = [date] { return YearArchive(date); };
    d.fileName = QLatin1String(file);
    d.sheetName = QLatin1String(sheet);
    d.columns = kColumns;
    // The key column is editable, has no stored field and is filled by AppointmentKey for each
    // record; appended after the copy, it comes last and the shared kColumns stays unchanged.
    d.columns.append({.grid = "colCodice", .header = "Codice univoco", .gridWidth = 150, .readOnly = false,
                      .title = "Codice univoco", .titleWidth = 150, .field = nullptr,
                      .computed = &AppointmentKey});
    d.sortColumn = "colCodice";
    d.blankRowsWhenEmpty = false;
    d.helpTitle = QStringLiteral("Visualizzazione scadenze.");
    d.helpParagraphs = {
        QStringLiteral("Per visualizzare l'elenco delle scadenze imminenti \u00E8 sufficiente fare clic sul pulsante "
                       "OK nell'ambiente dello Scadenzario Manutenzioni. Tale pulsante diventa attivo solo se sono "
                       "presenti scadenze imminenti in archivio."),
        QStringLiteral("Si osservi che la lista delle scadenze imminenti tiene conto del numero di giorni di "
                       "preavviso indicato dall'utente per ciascuna scadenza. Questo significa che tale lista "
                       "potrebbe visualizzare anche scadenze non proprio prossime se l'utente ha deciso di essere "
                       "avvisato con notevole anticipo."),
        QStringLiteral("In calce al calendario sono presenti due pulsanti che consentono di richiamare le scadenze "
                       "relative al giorno o al mese selezionato."),
        QStringLiteral("Le scadenze in elenco sono ordinate in base alla data e all'ora e la loro disposizione "
                       "cronologica avviene indipendentemente dall'ordine con cui l'utente le ha archiviate."),
        QStringLiteral("E' possibile esportare la lista delle scadenze in un foglio di Microsoft Excel. A tal fine, "
                       "basta fare clic sulla relativa icona e salvare il file che viene generato in tempo reale."),
    };
    return d;
}

}  // namespace

// A date or notice that does not read makes the whole grid unreadable
// rather than quietly shorter.
ExportDefinition ImminentiExport(const QDate& today)
{
    ExportDefinition d = Chronological("Imminenti", " Scadenze imminenti", today, "Scadenze_Imminenti.xls",
                                       "Scadenze imminenti");
    // today is captured by value and passed with kAppointmentFields to DueImminent, which judges
    // each record.
    d.filter = [today](const Record& r) { return DueImminent(r, kAppointmentFields, today); };
    return d;
}

ExportDefinition GiornaliereExport(const QDate& day)
{
    ExportDefinition d = Chronological("Giornaliere", " Scadenze del giorno", day, "Scadenze_Giornaliere.xls",
                                       "Scadenze del giorno");
    // The day's text is made once when the filter is built; a record matches only when its trimmed
    // Data equals that text exactly, so a date written any other way is left out.
    d.filter = [date = DateText(day)](const Record& r) { return Trim(r.value(QStringLiteral("Data"))) == date; };
    return d;
}

// The month by its name, in any case, and the year as stored.
ExportDefinition MensiliExport(const QDate& day)
{
    ExportDefinition d =
        Chronological("Mensili", " Scadenze del mese", day, "Scadenze_Mensili.xls", "Scadenze del mese");
    // The year text comes from YearOf, so a record's trimmed Anno must hold the same four
    // characters to match.
    d.filter = [month = day.month(), year = YearOf(day)](const Record& r) {
        return MonthNumber(r.value(QStringLiteral("Mese"))) == month && Trim(r.value(QStringLiteral("Anno"))) == year;
    };
    return d;
}

ExportDefinition ScadenzarioExport(const QString& path)
{
    ExportDefinition d;
    d.name = QStringLiteral("Scadenzario");
    d.caption = QStringLiteral(" Esporta archivio Scadenzario Manutenzioni");
    d.layout = &TSchedaScadenza();
    // The path is taken as given, whatever year it belongs to; no date enters this export.
    d.archivePath = [path] { return path; };
    d.fileName = QStringLiteral("Scadenzario_Manutenzioni.xls");
    d.sheetName = QStringLiteral("Scadenzario Manutenzioni");
    d.columns = kColumns;
    d.blankRowsWhenEmpty = false;
    d.helpTitle = QStringLiteral("Esportazione archivio scadenzario manutenzioni in Microsoft Excel.");
    d.helpIntro = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare tutte le schede dello scadenzario manutenzioni "
        "registrate in un anno solare in un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con "
        "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, Open Office, Libre Office o "
        "Microsoft Office).");
    return d;
}

}  // namespace motrivo
