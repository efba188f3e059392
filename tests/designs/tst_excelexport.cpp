// The Excel-readable export: the exact bytes of the file for a small
// hand-made archive, escaping, the empty archive, typing into the grid, and
// the failures that must keep the previous file.
#include "recordingseam.h"
#include "fixtures.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "core/cp1252.h"
#include "designs/exportwindow.h"
#include "ui/help.h"
#include "core/messages.h"
#include "core/text.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Asserting the record size at compile time ties the test's bytes to this layout; changing any
// field breaks the build.
constexpr std::array<FieldSpec, 5> kProvaFields = {{
    {"Cognome", 20}, {"Nome", 20}, {"Comune", 30}, {"Prov", 2}, {"Importo", 10},
}};
static_assert(RecordSize(kProvaFields) == 87);
// kProva lives in namespace storage for the whole run, so the pointer that Definition stores in
// layout stays valid.
const RecordLayout kProva(kProvaFields);

ExportDefinition Definition()
{
    ExportDefinition d;
    d.name = QStringLiteral("Prova");
    d.caption = QStringLiteral(" Esporta archivio prova in Microsoft Excel");
    d.layout = &kProva;
    d.archiveFile = QStringLiteral("Prova.pro");
    d.fileName = QStringLiteral("Prova.xls");
    d.sheetName = QStringLiteral("Riepilogo Prova");
    d.helpTitle = QStringLiteral("Esportazione archivio prova in Microsoft Excel.");
    d.helpIntro = QStringLiteral("Primo paragrafo.");
    // The grid takes its header and width from the first three values, and the file takes its
    // title and width from the fifth and sixth. For Città that means 200 in the grid (checked in
    // the first test) and 250 in the file. The boolean marks the grid column read-only: colCliente
    // cannot be edited, while colComune can. The two field names of a column are joined into one
    // cell.
    d.columns = {
        {"colCliente", "Cognome e nome", 250, true, "Cognome e nome cliente", 250, "Cognome", "Nome"},
        {"colComune", "Città", 200, false, "Città", 250, "Comune", "Prov"},
        {"colImporto", "Importo", 100, true, "Importo", 150, "Importo", nullptr, " ", true},
    };
    return d;
}

// These are the exact bytes expected before the first data row. Titles and widths come from the
// columns, and the sheet name from sheetName. The à of Città is written as its single windows-1252
// byte, matching the charset declared in the meta tag.
QByteArray Head()
{
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
           "<x:Name>Riepilogo Prova</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
           "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>"
           "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome cliente</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=250>Citt\xE0</td>"
           "<td style=\"text-align: left; font-weight: bold;\" width=150>Importo</td></tr>";
}

// The first two columns are written left-aligned and the Importo column right-aligned. The grid's
// N. column is never written to the file.
QByteArray Row(const QByteArray& cliente, const QByteArray& comune, const QByteArray& importo)
{
    return "<tr><td style=\"text-align: left;\">" + cliente + "</td><td style=\"text-align: left;\">" + comune
           + "</td><td style=\"text-align: right;\">" + importo + "</td></tr>";
}

const QByteArray kTail = "</table></body></html>";

}  // namespace

// Each test runs in a freshly emptied folder, with a recording seam that captures message boxes,
// modal windows, opened files and scripted answers instead of showing them.
class TestExcelExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // This is set in init, and path() uses it, so no helper works before the first init.
    RecordingSeam* m_seam = nullptr;
    QWidget m_owner;
    ExportDefinition m_definition = Definition();

    QString path(const QString& name) const { return m_seam->folder + name; }

    // The values fill fields by their index in the layout. A shorter list leaves the remaining
    // fields unset, as in the sorting test, where the first three values are given explicitly.
    void writeArchive(const QVector<QStringList>& records)
    {
        Archive archive(path(QStringLiteral("Prova.pro")), kProva);
        for (const QStringList& values : records) {
            Record r(kProva);
            for (int i = 0; i < values.size(); ++i)
                r.set(i, values.at(i));
            archive.append(r);
        }
    }

    // Opens the export window, lets `inside` look at it, then clicks Esporta.
    void exportOnce(const std::function<void(TfrmExport*)>& inside = {})
    {
        // The handler receives the export window when it opens as a modal. Clicking cmdEsporta
        // from inside it performs the export while the window is still open, and 0 is handed back
        // as the window's result.
        m_seam->onModal([&](QDialog* d) {
            auto* window = qobject_cast<TfrmExport*>(d);
            if (inside)
                inside(window);
            Click(d, QStringLiteral("cmdEsporta"));
            return 0;
        });
        RunExport(&m_owner, m_definition);
    }

private slots:
    // Removing and recreating the folder means no Prova.pro or Prova.xls from an earlier test or
    // data row is carried over; the seam is then installed again on the empty folder.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_seam = RecordingSeam::install(m_dir.path());
    }

    // QTest calls this after every test function and after every data row.
    void cleanup() { ExpectScriptUsed(); }

    // The rows exercise trimming (" Rossi "), joining with one blank, the escaping of & < > ", and
    // a CR LF inside a value.
    void theFileHoldsTheGridByteForByte()
    {
        writeArchive({
            {QStringLiteral(" Rossi "), QStringLiteral("Mario"), QStringLiteral("Città di Castello"),
             QStringLiteral("PG"), QStringLiteral("1234,50")},
            {QStringLiteral("Bar & Co <srl>"), QString(), QStringLiteral("Roma"), QString(), QStringLiteral("0,00")},
            {QStringLiteral("\"Lino\""), QStringLiteral("Due\r\nrighe"), QString(), QString(), QString()},
        });
        exportOnce([](TfrmExport* w) {
            ExportGridModel* m = w->model();
            QCOMPARE(w->objectName(), QStringLiteral("frmExpProva"));
            QCOMPARE(m->rowCount(), 3);
            // There are four grid columns: the N. column followed by the three defined ones.
            QCOMPARE(m->columnCount(), 4);
            QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("N."));
            QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Città"));
            // N. holds the 1-based row number, so row index 2 shows "3".
            QCOMPARE(m->index(2, 0).data().toString(), QStringLiteral("3"));
            QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("Rossi Mario"));
            // A joined value with an empty second field keeps its blank in the grid.
            QCOMPARE(m->index(1, 2).data().toString(), QStringLiteral("Roma "));
            QCOMPARE(w->grid()->columnWidth(w->column(QStringLiteral("colComune"))), 200);
        });
        // Third row: "\"Lino\"", a blank and "Due\r\nrighe" become "&quot;Lino&quot; Due righe".
        // Its empty Comune and Prov produce an empty cell.
        const QByteArray expected = Head() + Row("Rossi Mario", "Citt\xE0 di Castello PG", "1234,50")
                                    + Row("Bar &amp; Co &lt;srl&gt;", "Roma", "0,00")
                                    + Row("&quot;Lino&quot; Due righe", "", "") + kTail;
        QCOMPARE(ReadFile(path(QStringLiteral("Prova.xls"))), expected);
        // Two boxes are expected: the confirmation before writing and the notice after it. The
        // file is then opened once.
        QCOMPARE(m_seam->messages.size(), 2);
        QCOMPARE(m_seam->messages.at(0).text, MsgExportConfirm);
        QCOMPARE(m_seam->messages.at(1).text, MsgExportDone);
        QCOMPARE(m_seam->opened, QStringList{path(QStringLiteral("Prova.xls"))});
    }

    // The grid shows ten rows, all blank including N., and the file holds the same ten empty rows.
    void anEmptyArchiveExportsTenEmptyRows()
    {
        // The archive does not even exist: opening it creates it empty.
        exportOnce([](TfrmExport* w) {
            QCOMPARE(w->model()->rowCount(), 10);
            QCOMPARE(w->model()->index(0, 0).data().toString(), QString());
        });
        // The test expects the export to have created the archive file, even though no records
        // were written.
        QVERIFY(QFileInfo::exists(path(QStringLiteral("Prova.pro"))));
        QByteArray expected = Head();
        for (int i = 0; i < 10; ++i)
            expected += Row("", "", "");
        expected += kTail;
        QCOMPARE(ReadFile(path(QStringLiteral("Prova.xls"))), expected);
    }

    // A column not marked read-only accepts typing in the grid, and what is typed goes to the file
    // but not back to the archive.
    void textTypedIntoAnEditableColumnIsExported()
    {
        writeArchive({{QStringLiteral("Neri"), QStringLiteral("Ugo"), QStringLiteral("Roma"), QStringLiteral("RM"),
                       QStringLiteral("5,00")}});
        exportOnce([](TfrmExport* w) {
            ExportGrid* grid = w->grid();
            const QModelIndex readOnly = w->model()->index(0, w->column(QStringLiteral("colCliente")));
            QVERIFY(!(w->model()->flags(readOnly) & Qt::ItemIsEditable));
            const QModelIndex town = w->model()->index(0, w->column(QStringLiteral("colComune")));
            grid->setCurrentIndex(town);
            // The editor opens holding "Roma RM", so selecting all lets the typed text replace it.
            grid->edit(town);
            auto* editor = grid->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Ostia RM"));
            // Still editing when Esporta is clicked: what was typed counts.
        });
        QCOMPARE(ReadFile(path(QStringLiteral("Prova.xls"))), Head() + Row("Neri Ugo", "Ostia RM", "5,00") + kTail);
        // The archive is never written back.
        QCOMPARE(Archive(path(QStringLiteral("Prova.pro")), kProva).read(1).value(QStringLiteral("Comune")),
                 QStringLiteral("Roma"));
    }

    // Answering No to the confirmation leaves the old file and shows no second box. Answering No
    // to the notice after the export leaves the new file written but unopened.
    void answers_data()
    {
        QTest::addColumn<MsgAnswer>("confirm");
        QTest::addColumn<MsgAnswer>("done");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no before exporting writes nothing") << MsgAnswer::No << MsgAnswer::Yes << false << false;
        QTest::newRow("no afterwards keeps the file closed") << MsgAnswer::Yes << MsgAnswer::No << true << false;
    }
    void answers()
    {
        QFETCH(MsgAnswer, confirm);
        QFETCH(MsgAnswer, done);
        QFETCH(bool, written);
        QFETCH(bool, opened);
        // "vecchio" is the marker that shows whether the export replaced the file.
        WriteFile(path(QStringLiteral("Prova.xls")), "vecchio");
        // The box after the export comes only when the file was written.
        m_seam->answers = {confirm};
        if (written)
            m_seam->answers.push_back(done);
        exportOnce();
        QCOMPARE(ReadFile(path(QStringLiteral("Prova.xls"))) != "vecchio", written);
        QCOMPARE(m_seam->opened.isEmpty(), !opened);
        QCOMPARE(m_seam->messages.size(), written ? 2 : 1);
    }

    // A folder at the target path makes writing fail. The test expects a plain failure message,
    // nothing opened, the folder's content untouched, and no file (hidden ones included) whose
    // name contains Prova.xls.
    void aFailedWriteKeepsThePreviousFile()
    {
        // A folder standing where the file must go.
        QDir().mkpath(path(QStringLiteral("Prova.xls")));
        WriteFile(path(QStringLiteral("Prova.xls/vecchio.txt")), "resta");
        exportOnce();
        QCOMPARE(m_seam->messages.size(), 2);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
        QCOMPARE(m_seam->lastMessage().text, MsgExportFailed);
        QVERIFY(m_seam->opened.isEmpty());
        QCOMPARE(ReadFile(path(QStringLiteral("Prova.xls/vecchio.txt"))), QByteArray("resta"));
        QCOMPARE(QDir(m_seam->folder).entryList({QStringLiteral("*Prova.xls*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A folder standing in place of the archive makes reading fail. The test expects an error
    // message before any window opens, and no export file.
    void anUnreadableArchiveIsReportedNotExported()
    {
        QDir().mkpath(path(QStringLiteral("Prova.pro")));
        RunExport(&m_owner, m_definition);
        QVERIFY(m_seam->modals.isEmpty());
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Error);
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("Prova.xls"))));
    }

    // panInfo shows a default hint, then cmdGuida's hint when the mouse enters that button, then
    // nothing over the grid. Clicking cmdGuida opens the help window with helpTitle as its title.
    // cmdEsci closes the export window.
    void hintsHelpAndExit()
    {
        QStringList seen;
        m_seam->onModal([&](QDialog* d) -> int {
            auto* info = ControlAs<QLabel>(d, QStringLiteral("panInfo"));
            seen << info->text();
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(Control(d, QStringLiteral("cmdGuida")), &enter);
            seen << info->text();
            QApplication::sendEvent(Control(d, QStringLiteral("grdRecords")), &enter);
            seen << info->text();
            Click(d, QStringLiteral("cmdGuida"));
            Click(d, QStringLiteral("cmdEsci"));
            seen << (d->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
            return d->result();
        });
        // Registered second, this handler receives the help window that the cmdGuida click opens.
        // That is why two modals are expected.
        m_seam->onModal([&](QDialog* help) -> int {
            seen << ControlText(help, QStringLiteral("lblTitolo"));
            return 0;
        });
        RunExport(&m_owner, m_definition);
        QCOMPARE(seen, (QStringList{QStringLiteral("Esportazione archivio in Microsoft Excel."),
                                    QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
                                    QString(), QStringLiteral("Esportazione archivio prova in Microsoft Excel."),
                                    QStringLiteral("closed")}));
        QCOMPARE(m_seam->modals.size(), 2);
        // The caption is shown exactly as defined, with its leading blank kept.
        QCOMPARE(m_seam->modals.at(0).caption, QStringLiteral(" Esporta archivio prova in Microsoft Excel"));
        QVERIFY(m_seam->messages.isEmpty());
    }

    // A computed column orders the listed rows: letters in any case alike,
    // equal texts in listing order, every row with its listing number; the
    // file follows the grid. The export's own help replaces the shared one.
    void sortedByAComputedColumn()
    {
        // Six records are written and "Escluso" is filtered out, leaving five listed rows. They
        // are numbered 1 to 5 in listing order before sorting, so Due, the third record, is
        // listing number 2.
        writeArchive({{QStringLiteral("Uno"), {}, QStringLiteral("roma")},
                      {QStringLiteral("Escluso"), {}, QStringLiteral("Aosta")},
                      {QStringLiteral("Due"), {}, QStringLiteral("Ancona")},
                      {QStringLiteral("Tre"), {}, QStringLiteral(" ROMA")},
                      {QStringLiteral("Quattro"), {}, QStringLiteral("bari")},
                      {QStringLiteral("Cinque"), {}, QStringLiteral("Roma")}});
        // The computed key is the trimmed Comune followed by a dot. " ROMA" becomes "ROMA.", so
        // the three Rome rows differ only by case.
        m_definition.columns = {
            {"colCliente", "Cliente", 250, true, "Cliente", 250, "Cognome"},
            {.grid = "colChiave", .header = "Chiave", .gridWidth = 100, .readOnly = true, .title = "Chiave",
             .titleWidth = 100, .field = nullptr,
             .computed = [](const Record& r) { return Trim(r.value(QStringLiteral("Comune"))) + u'.'; }},
        };
        m_definition.sortColumn = "colChiave";
        m_definition.filter = [](const Record& r) { return r.value(QStringLiteral("Cognome")) != u"Escluso"; };
        m_definition.helpParagraphs = {QStringLiteral("Uno."), QStringLiteral("Due.")};
        QStringList numbers;
        QStringList keys;
        HelpShown help;
        exportOnce([&](TfrmExport* w) {
            for (int r = 0; r < w->model()->rowCount(); ++r) {
                numbers << w->model()->index(r, 0).data().toString();
                // cell(r, 2) reads the text of the computed column, which is grid column 2 after
                // N. and Cliente.
                keys << w->model()->cell(r, 2);
            }
            help = ClickForHelp(w, QStringLiteral("cmdGuida"));
        });
        // Ancona comes before bari, which comes before roma regardless of case. The three Rome
        // rows tie and keep their listing order 1, 3, 5, giving the numbers 2, 4, 1, 3, 5.
        QCOMPARE(keys, QStringList({"Ancona.", "bari.", "roma.", "ROMA.", "Roma."}));
        QCOMPARE(numbers, QStringList({"2", "4", "1", "3", "5"}));
        QCOMPARE(help.paragraphs, QStringList({"Uno.", "Due."}));
        const QByteArray bytes = ReadFile(path(QStringLiteral("Prova.xls")));
        // The file follows the sorted grid, so Due and Ancona form the first data row right after
        // the header.
        QVERIFY(bytes.contains(">Due</td><td style=\"text-align: left;\">Ancona.</td></tr><tr>"));
        QVERIFY(bytes.indexOf(">Uno<") < bytes.indexOf(">Tre<"));
        QVERIFY(bytes.indexOf(">Tre<") < bytes.indexOf(">Cinque<"));
    }

    // Blanks and tabs are trimmed, &, <, > and " are escaped, a CR LF pair becomes one blank, and
    // a lone CR or LF becomes one blank each.
    void cellTexts_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("trimmed") << QStringLiteral(" \t Roma  ") << QStringLiteral("Roma");
        QTest::newRow("ampersand") << QStringLiteral("A&B") << QStringLiteral("A&amp;B");
        QTest::newRow("angle brackets") << QStringLiteral("<td>") << QStringLiteral("&lt;td&gt;");
        QTest::newRow("double quote") << QStringLiteral("12\" pollici") << QStringLiteral("12&quot; pollici");
        QTest::newRow("CR LF is one blank") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
        QTest::newRow("lone breaks are blanks") << QStringLiteral("a\nb\rc") << QStringLiteral("a b c");
    }
    void cellTexts()
    {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(ExcelCellText(cell), written);
    }
};

QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
