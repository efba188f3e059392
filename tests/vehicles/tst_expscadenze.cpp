// The schedule's four grids, opened from the schedule window as the user
// opens them: the file of each against its golden copy, which records each
// grid lists, their time order with the listing numbers kept, the archive
// each reads, an empty or unreadable archive, the cells open to a last
// correction, and the help.
#include "appointmentfixture.h"
#include "fixtures.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "core/messages.h"
#include "vehicles/scadenzario.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;
using namespace motrivo::test::appointment;

namespace {

// What the user saw of a grid: its window, and each row as the numbers in
// "N." and the texts of the other columns.
struct Grid {
    QString window;
    QString caption;
    int columns = -1;
    QStringList numbers;
    QList<QStringList> rows;

    // The texts of one named column, top to bottom.
    QStringList column(const TfrmExport* w, const char* name) const
    {
        QStringList texts;
        const int c = w->column(QLatin1String(name));
        for (const QStringList& row : rows)
            texts << row.value(c - 1);
        return texts;
    }
};

Grid Look(TfrmExport* w)
{
    Grid g;
    g.window = w->objectName();
    g.caption = w->windowTitle();
    g.columns = w->model()->columnCount();
    for (int r = 0; r < w->model()->rowCount(); ++r) {
        g.numbers << w->model()->data(w->model()->index(r, 0), Qt::DisplayRole).toString();
        QStringList row;
        for (int c = 1; c < g.columns; ++c)
            row << w->model()->cell(r, c);
        g.rows << row;
    }
    return g;
}

// The archive of the golden files, year 2024, looked at on 04/03/2024 with
// 05/03/2024 picked in the calendar. Listed by the imminent grid: 1, 2, 3
// and 5; by the day grid: 1 and 4; by the month grid: all but 5. Each grid
// numbers the records it lists in file order.
QByteArray GoldenArchive()
{
    return AppointmentImage(
               "05/03/2024", "09:00", "3",
               {{Conducente, " Rossi Mario "}, {CodFisc, "RSSMRA80A01H501U"}, {Recapito, "3331234567"},
                {Veicolo, "Autovettura"}, {Marca, " Fiat "}, {Modello, "Panda"}, {Colore, "Rosso"},
                {Alimentazione, "Benzina"}, {Targa, "AB123CD"}, {Manutenzione, "Tagliando"},
                {Dettagli, "Olio & filtri"}, {Officina, "Filtro <aria>"}, {Costo, "120,50"},
                {Contatto, "Bianchi"}, {Note, QString::fromUtf8("Nota \"urgente\" 5€")},
                {Effettuata, QString::fromUtf8("Sì")}})
           + AppointmentImage("04/03/2024", "15:30", "0",
                              {{Conducente, "Verdi Anna"}, {Mese, "MARZO"}, {Marca, "Lancia"},
                               {DaConfermare, QString::fromUtf8("Sì")}})
           + AppointmentImage("20/03/2024", "10:00", "30", {{Conducente, "Neri Luca"}, {Mese, "marzo"}})
           + AppointmentImage("05/03/2024", "08:15", "0", {{Conducente, "Gialli Ugo"}})
           + AppointmentImage("10/04/2024", "09:00", "60", {{Conducente, "Blu Rita"}})
           + AppointmentImage("03/03/2024", "11:00", "10", {{Conducente, "Viola Ines"}});
}

// The schedule window of a program folder of its own, shown on its start
// panel with the clock at `today`.
class ScheduleDesk {
public:
    explicit ScheduleDesk(const QDate& today)
    {
        m_seam = RecordingSeam::install(m_dir.path());
        m_seam->clock = QDateTime(today, QTime(8, 0));
    }
    ~ScheduleDesk() { ExpectScriptUsed(); }

    RecordingSeam* seam() const { return m_seam; }
    QString path(const QString& name) const { return m_seam->folder + name; }
    QString archive(int year) const { return path(QString::number(year) + QStringLiteral(".sca")); }
    TfrmScadenzario* window() const { return m_window.get(); }

    // The window shown by the main menu, the calendar on `picked`.
    void show(const QDate& picked = {})
    {
        m_window = std::make_unique<TfrmScadenzario>();
        m_window->show();
        if (picked.isValid())
            ControlAs<QCalendarWidget>(window(), QStringLiteral("calAppuntamenti"))->setSelectedDate(picked);
    }

    // The year typed over the proposed one, then Apri.
    void openYear(const QString& year)
    {
        ControlAs<QLineEdit>(window(), QStringLiteral("txtAnno"))->selectAll();
        Type(window(), QStringLiteral("txtAnno"), year);
        Click(window(), QStringLiteral("btnApri"));
    }

    // Clicks command; the grid it opens is looked at, then either closed
    // (no answers) or exported with the answers. The bytes of `file`
    // afterwards.
    QByteArray run(const QString& command, const QString& file, std::deque<MsgAnswer> answers = {},
                   const std::function<void(TfrmExport*)>& look = {})
    {
        const bool exporting = !answers.empty();
        m_seam->answers = std::move(answers);
        m_seam->onModal([&](QDialog* d) {
            auto* w = qobject_cast<TfrmExport*>(d);
            m_grid = Look(w);
            if (look)
                look(w);
            Click(d, exporting ? QStringLiteral("cmdEsporta") : QStringLiteral("cmdEsci"));
            return 0;
        });
        Click(window(), command);
        return ReadFile(path(file));
    }

    const Grid& grid() const { return m_grid; }

private:
    QTemporaryDir m_dir;
    RecordingSeam* m_seam;
    std::unique_ptr<TfrmScadenzario> m_window;
    Grid m_grid;
};

const QDate kMarch4(2024, 3, 4);
const QDate kMarch5(2024, 3, 5);

}  // namespace

class TestExpScadenze : public QObject {
    Q_OBJECT

private slots:
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("imminent") << "btnOK"
                                  << "frmExpImminenti"
                                  << " Scadenze imminenti"
                                  << "Scadenze_Imminenti.xls" << QStringList{"2", "1", "3", "4"};
        QTest::newRow("day") << "btnGiorno"
                             << "frmExpGiornaliere"
                             << " Scadenze del giorno"
                             << "Scadenze_Giornaliere.xls" << QStringList{"2", "1"};
        QTest::newRow("month") << "btnMese"
                               << "frmExpMensili"
                               << " Scadenze del mese"
                               << "Scadenze_Mensili.xls" << QStringList{"5", "2", "4", "1", "3"};
        QTest::newRow("whole year") << "cmdEsporta"
                                    << "frmExpScadenzario"
                                    << " Esporta archivio Scadenzario Manutenzioni"
                                    << "Scadenzario_Manutenzioni.xls" << QStringList{"1", "2", "3", "4", "5", "6"};
    }

    // Each grid of the golden archive against its file: 20 columns with the
    // sort key in time order, or 19 in file order; titles and widths of
    // their own; trimmed and escaped cells; the row numbers left out.
    void goldenFiles()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, file);
        QFETCH(QStringList, numbers);
        ScheduleDesk desk(kMarch4);
        WriteFile(desk.archive(2024), GoldenArchive());
        desk.show(kMarch5);
        if (command == "cmdEsporta")
            desk.openYear("2024");
        const QByteArray bytes = desk.run(command, file, {MsgAnswer::Yes, MsgAnswer::No});
        QCOMPARE(desk.grid().window, window);
        QCOMPARE(desk.grid().caption, caption);
        QCOMPARE(desk.grid().numbers, numbers);
        QCOMPARE(desk.grid().columns, command == "cmdEsporta" ? 20 : 21);
        QCOMPARE(desk.seam()->lastMessage().text, MsgExportDone);
        QVERIFY(desk.seam()->opened.isEmpty());
        const QString golden = QFINDTESTDATA(QStringLiteral("data/") + file);
        QVERIFY(!golden.isEmpty());
        QCOMPARE(bytes, ReadFile(golden));
        QCOMPARE(ReadFile(desk.archive(2024)), GoldenArchive());
    }

    // On 10/03/2026: listed from the first day of the notice to the due
    // day, whatever the flags; an appointment due today opens the grid.
    void imminentSelection_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QStringList>("listed");
        const QByteArray today = AppointmentImage("10/03/2026", "08:00", "0");
        QTest::newRow("due today, any notice")
            << today + AppointmentImage("10/03/2026", "18:00", "99") << QStringList{"10/03/2026", "10/03/2026"};
        QTest::newRow("in 3 days, notice 3") << today + AppointmentImage("13/03/2026", "09:00", "3")
                                             << QStringList{"10/03/2026", "13/03/2026"};
        QTest::newRow("in 3 days, notice 2")
            << today + AppointmentImage("13/03/2026", "09:00", "2") << QStringList{"10/03/2026"};
        QTest::newRow("yesterday, never done")
            << today + AppointmentImage("09/03/2026", "09:00", "30") << QStringList{"10/03/2026"};
        QTest::newRow("done inside its notice")
            << today + AppointmentImage("12/03/2026", "09:00", "5", {{Effettuata, QString::fromUtf8("Sì")}})
            << QStringList{"10/03/2026", "12/03/2026"};
        QTest::newRow("still to be confirmed")
            << AppointmentImage("11/03/2026", "09:00", "1", {{DaConfermare, QString::fromUtf8("Sì")}}) + today
            << QStringList{"10/03/2026", "11/03/2026"};
        QTest::newRow("padded notice")
            << today + AppointmentImage("12/03/2026", "09:00", " 2 ") << QStringList{"10/03/2026", "12/03/2026"};
    }

    void imminentSelection()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QStringList, listed);
        ScheduleDesk desk(QDate(2026, 3, 10));
        WriteFile(desk.archive(2026), archive);
        desk.show();
        desk.run("btnOK", "Scadenze_Imminenti.xls");
        QCOMPARE(desk.grid().rows.size(), listed.size());
        QStringList dates;
        for (const QStringList& row : desk.grid().rows)
            dates << row.first();
        QCOMPARE(dates, listed);
    }

    // The current year's archive, also while the editor shows another year;
    // next year's appointments stay out even inside their notice.
    void imminentReadsTheCurrentYear()
    {
        ScheduleDesk desk(QDate(2026, 12, 28));
        WriteFile(desk.archive(2026), AppointmentImage("28/12/2026", "09:00", "0"));
        WriteFile(desk.archive(2027), AppointmentImage("03/01/2027", "09:00", "30"));
        WriteFile(desk.archive(2025), AppointmentImage("28/12/2025", "09:00", "0")
                                          + AppointmentImage("29/12/2025", "09:00", "5"));
        desk.show();
        desk.openYear("2025");
        // Shown again by the main menu: the start panel, the editor still on 2025.
        desk.window()->close();
        desk.window()->show();
        desk.run("btnOK", "Scadenze_Imminenti.xls");
        QCOMPARE(desk.grid().rows.size(), 1);
        QCOMPARE(desk.grid().rows.first().first(), QStringLiteral("28/12/2026"));
        QCOMPARE(desk.window()->archivePath(), desk.archive(2025));
    }

    // The day grid lists the records whose trimmed date is the picked day;
    // the month grid those whose month name, in any case, and year match.
    void dayAndMonthSelection_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("listed");
        const auto on = [](const char* date, QList<std::pair<Offset, QString>> fields = {}) {
            return AppointmentImage(date, "09:00", "0", fields);
        };
        QTest::newRow("day: that date") << "btnGiorno" << on("05/03/2024") << true;
        QTest::newRow("day: short date") << "btnGiorno" << on("05/03/2024", {{Data, "5/3/2024"}}) << false;
        QTest::newRow("day: the day after") << "btnGiorno" << on("06/03/2024") << false;
        QTest::newRow("month: Marzo") << "btnMese" << on("28/03/2024") << true;
        QTest::newRow("month: MARZO") << "btnMese" << on("01/03/2024", {{Mese, "MARZO"}}) << true;
        QTest::newRow("month: padded marzo") << "btnMese" << on("01/03/2024", {{Mese, " marzo "}}) << true;
        QTest::newRow("month: by name, not by date")
            << "btnMese" << on("01/04/2024", {{Mese, "Marzo"}}) << true;
        QTest::newRow("month: April") << "btnMese" << on("01/04/2024") << false;
        QTest::newRow("month: another year stored") << "btnMese" << on("01/03/2024", {{Anno, "2023"}}) << false;
    }

    void dayAndMonthSelection()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, record);
        QFETCH(bool, listed);
        ScheduleDesk desk(QDate(2026, 7, 1));
        WriteFile(desk.archive(2024), record);
        desk.show(kMarch5);
        desk.run(command, QStringLiteral("nessuno.xls"));
        QCOMPARE(desk.grid().rows.size(), listed ? 1 : 0);
    }

    // Time order by month, day, hour and minutes whatever the file order;
    // each row keeps its listing number; equal times keep that order.
    void sortedByTheKey()
    {
        ScheduleDesk desk(kMarch4);
        WriteFile(desk.archive(2024), AppointmentImage("05/03/2024", "09:00", "0")
                                          + AppointmentImage("04/03/2024", "15:30", "0", {{Conducente, "primo"}})
                                          + AppointmentImage("28/02/2024", "23:59", "0", {{Mese, "Marzo"}})
                                          + AppointmentImage("04/03/2024", "15:30", "0", {{Conducente, "secondo"}})
                                          + AppointmentImage("04/03/2024", "09:05", "0"));
        desk.show(kMarch5);
        QStringList keys;
        QStringList owners;
        desk.run("btnMese", "Scadenze_Mensili.xls", {MsgAnswer::Yes, MsgAnswer::No}, [&](TfrmExport* w) {
            keys = desk.grid().column(w, "colCodice");
            owners = desk.grid().column(w, "colConducente");
        });
        QCOMPARE(keys, QStringList({"02282359", "03040905", "03041530", "03041530", "03050900"}));
        QCOMPARE(desk.grid().numbers, QStringList({"3", "5", "2", "4", "1"}));
        QCOMPARE(owners.mid(2, 2), QStringList({"primo", "secondo"}));
        // The file follows the grid, key last.
        const QByteArray bytes = ReadFile(desk.path("Scadenze_Mensili.xls"));
        QVERIFY(bytes.indexOf(">primo<") < bytes.indexOf(">secondo<"));
        QVERIFY(bytes.indexOf(">02282359</td></tr>") < bytes.indexOf(">03050900</td></tr>"));
    }

    void emptyGrid_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("titles");
        QTest::newRow("day, archive missing") << "btnGiorno" << QByteArray() << "Scadenze_Giornaliere.xls" << 20;
        QTest::newRow("day, nothing that day")
            << "btnGiorno" << AppointmentImage("06/03/2024", "09:00", "0") << "Scadenze_Giornaliere.xls" << 20;
        QTest::newRow("month, empty archive") << "btnMese" << QByteArray("") << "Scadenze_Mensili.xls" << 20;
        QTest::newRow("whole year, archive missing")
            << "cmdEsporta" << QByteArray() << "Scadenzario_Manutenzioni.xls" << 19;
    }

    // Nothing to list: no rows, a file of titles alone reported done; a
    // missing archive of the picked year is created empty, before any Apri.
    void emptyGrid()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, archive);
        QFETCH(QString, file);
        QFETCH(int, titles);
        ScheduleDesk desk(QDate(2026, 7, 1));
        if (!archive.isNull())
            WriteFile(desk.archive(2024), archive);
        desk.show(kMarch5);
        if (command == "cmdEsporta")
            desk.openYear("2024");
        const QByteArray bytes = desk.run(command, file, {MsgAnswer::Yes, MsgAnswer::Yes});
        QCOMPARE(desk.grid().rows.size(), 0);
        QVERIFY(QFile::exists(desk.archive(2024)));
        QCOMPARE(bytes.count("<tr"), 1);
        QCOMPARE(bytes.count("<td"), titles);
        QVERIFY(bytes.endsWith("</tr></table></body></html>"));
        QCOMPARE(desk.seam()->opened, QStringList{desk.path(file)});
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("archive");
        const QByteArray today = AppointmentImage("10/03/2026", "08:00", "0");
        QTest::newRow("imminent, no such date")
            << "btnOK" << today + AppointmentImage("31/02/2026", "09:00", "5");
        QTest::newRow("imminent, date not a date") << "btnOK" << AppointmentImage("xx", "09:00", "5") + today;
        QTest::newRow("imminent, empty date") << "btnOK" << today + AppointmentImage("", "09:00", "5");
        QTest::newRow("imminent, notice not a number") << "btnOK" << today + AppointmentImage("12/03/2026", "09:00", "x");
        QTest::newRow("imminent, notice empty") << "btnOK" << today + AppointmentImage("12/03/2026", "09:00", "");
        QTest::newRow("day, a folder in the archive's place") << "btnGiorno" << QByteArray();
        QTest::newRow("month, a folder in the archive's place") << "btnMese" << QByteArray();
    }

    // An archive that does not read, or a date or notice in it that does not
    // read for the imminent grid: the archive message and no grid at all.
    void unreadable()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, archive);
        ScheduleDesk desk(QDate(2026, 3, 10));
        if (archive.isNull())
            QVERIFY(QDir().mkpath(desk.archive(2026)));
        else
            WriteFile(desk.archive(2026), archive);
        desk.show();
        Click(desk.window(), command);
        QVERIFY(desk.seam()->modals.isEmpty());
        QCOMPARE(desk.seam()->messages.size(), 1);
        QCOMPARE(desk.seam()->lastMessage().kind, MessageKind::Error);
        QCOMPARE(desk.seam()->lastMessage().text, MsgArchiveAccess);
        QVERIFY(!QFile::exists(desk.path("Scadenze_Imminenti.xls")));
    }

    // The whole year archive of Apri, unreadable: the message, no grid.
    void unreadableYearArchive()
    {
        ScheduleDesk desk(QDate(2026, 3, 10));
        desk.show();
        desk.openYear("2024");
        QVERIFY(QDir().mkpath(desk.archive(2024)));
        Click(desk.window(), "cmdEsporta");
        QVERIFY(desk.seam()->modals.isEmpty());
        QCOMPARE(desk.seam()->lastMessage().text, MsgArchiveAccess);
    }

    void correctedCells_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("editable");
        for (const char* command : {"btnMese", "cmdEsporta"}) {
            for (const char* open : {"colOfficina", "colCosto", "colContatto", "colDaConfermare", "colEffettuata"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(command, open))) << command << open << true;
            for (const char* shut : {"colData", "colTarga", "colDettagli", "colNote"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(command, shut))) << command << shut << false;
        }
        QTest::newRow("btnMese colCodice") << "btnMese" << "colCodice" << true;
    }

    // The export writes the grid as the user left it, the archive untouched.
    void correctedCells()
    {
        QFETCH(QString, command);
        QFETCH(QString, column);
        QFETCH(bool, editable);
        ScheduleDesk desk(kMarch4);
        WriteFile(desk.archive(2024), GoldenArchive());
        desk.show(kMarch5);
        if (command == "cmdEsporta")
            desk.openYear("2024");
        const QString file = command == "cmdEsporta" ? "Scadenzario_Manutenzioni.xls" : "Scadenze_Mensili.xls";
        const QByteArray bytes = desk.run(command, file, {MsgAnswer::Yes, MsgAnswer::No}, [&](TfrmExport* w) {
            const QModelIndex cell = w->model()->index(1, w->column(column));
            QCOMPARE(w->model()->setData(cell, QStringLiteral("Ritoccato"), Qt::EditRole), editable);
        });
        QCOMPARE(bytes.contains(">Ritoccato</td>"), editable);
        QCOMPARE(ReadFile(desk.archive(2024)), GoldenArchive());
    }

    void help_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("first");
        QTest::newRow("imminent") << "btnOK"
                                  << "Visualizzazione scadenze." << 5 << "Per visualizzare l'elenco delle scadenze";
        QTest::newRow("day") << "btnGiorno"
                             << "Visualizzazione scadenze." << 5 << "Per visualizzare l'elenco delle scadenze";
        QTest::newRow("month") << "btnMese"
                               << "Visualizzazione scadenze." << 5 << "Per visualizzare l'elenco delle scadenze";
        QTest::newRow("whole year") << "cmdEsporta"
                                    << "Esportazione archivio scadenzario manutenzioni in Microsoft Excel." << 3
                                    << "Il pulsante Esporta archivio consente di esportare tutte le schede dello";
    }

    void help()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        QFETCH(QString, first);
        ScheduleDesk desk(kMarch4);
        WriteFile(desk.archive(2024), GoldenArchive());
        desk.show(kMarch5);
        if (command == "cmdEsporta")
            desk.openYear("2024");
        HelpShown shown;
        desk.seam()->onModal([&](QDialog* d) {
            shown = ClickForHelp(d, QStringLiteral("cmdGuida"));
            return 0;
        });
        Click(desk.window(), command);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.paragraphs.size(), paragraphs);
        QVERIFY2(shown.paragraphs.first().startsWith(first), qPrintable(shown.paragraphs.first()));
    }
};

QTEST_MAIN(TestExpScadenze)
#include "tst_expscadenze.moc"
