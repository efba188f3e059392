// The call-back lists: only records flagged "Sì" are listed, and the picked
// one is loaded into its editor; the list prints of the call-back lists and
// of the pickers, and a double click off their lines.
#include "registries/clienti.h"
#include "registries/fornitori.h"
#include "registries/ricontatta.h"
#include "core/schede.h"
#include "registries/trovaclienti.h"
#include "registries/trovafornitori.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "core/messages.h"
#include "designs/recordeditor.h"
#include "ui/registry.h"

#include "fixtures.h"
#include "listsession.h"
#include "printingseam.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The flag value that makes a record listed: an accented "Sì". The tests also write "Si", "No" and
// an empty flag, and those records must stay out of the lists.
const QString kSi = QStringLiteral("S\u00EC");

// Builds one record of the given layout and appends it to the archive at path. The Recapito field
// is always the same fixed text, so only the name, the flag and the questions differ between
// records.
void Append(const QString& path, const RecordLayout& layout, const QString& nameField, const QString& name,
            const QString& flag, const QString& questioni)
{
    Record r(layout);
    r.set(nameField, name);
    r.set("Ricontatta", flag);
    r.set("Questioni", questioni);
    r.set("Recapito", "0123");
    Archive(path, layout).append(r);
}

QWidget* Editor(const QString& nameField)
{
    // The editor window that a pick loads into. For customers its controls are txtCognome,
    // txtQuestioni, lblPosizione and chkRicontatta; the tests read these back after the list
    // window has closed.
    return StandInWindow({"txt" + nameField, "txtQuestioni", "lblPosizione", "chkRicontatta"});
}

QListWidget* List(QWidget* w) { return ControlAs<QListWidget>(w, "lstRecords"); }

// The four registry list windows and the title their list print carries.
struct ListWindowCase {
    const char* name;
    void (*open)(QWidget*);
    bool searchForm;
    const char* title;
};
// One row per list window. The two pickers need searchForm set, because their list fills only
// after btnCerca is clicked. The capture-free lambdas convert to the plain function pointer in
// open and pass the caller tag the pickers need.
const ListWindowCase kListWindows[] = {
    {"customer call-back list", OpenRicontatta, false, "Riepilogo clienti da ricontattare"},
    {"supplier call-back list", OpenRicontattaFor, false, "Riepilogo fornitori da ricontattare"},
    {"customer picker", [](QWidget* o) { OpenTrovaClienti(o, QStringLiteral("clienti")); }, true,
     "Riepilogo clienti"},
    {"supplier picker", [](QWidget* o) { OpenTrovaFornitori(o, QStringLiteral("fornitori")); }, true,
     "Riepilogo fornitori"},
};

// A double click on the blank below the lines (the whole list when it is
// empty), as the platform delivers it.
void DoubleClickBelowTheLines(ListWindow* w)
{
    QListWidget* list = List(w);
    // A point 10 pixels in from the left and 5 pixels above the viewport's bottom edge. Any test
    // using this helper appends at most one record, so that point should lie below every line.
    const QPoint at(10, list->viewport()->height() - 5);
    // If a line covered the point, the double click would land on a line and pick it, and the test
    // would no longer prove anything about the blank area.
    if (list->indexAt(at).isValid())
        qFatal("the lines reach the bottom of the list");
    // A single click comes first, then the double click, in the order the platform delivers them.
    // The first click on the blank is what clears any earlier selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class TestRicontatta : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;

    // The session is handed to OnListWindow before open is called, because its checks run on the
    // window that open shows. After Run returns, only the archive and the editors are left to
    // inspect.
    void Run(void (*open)(QWidget*), const std::function<void(ListWindow*)>& session)
    {
        OnListWindow(m_seam, session);
        QWidget owner;
        open(&owner);
    }

private slots:
    void init()
    {
        // Each test gets the seam on the temporary folder, so archives, messages and prints go
        // there.
        m_seam = PrintingSeam::install(m_dir.path());
        // The registry is cleared and refilled, so every test starts with fresh, empty editors for
        // both registries.
        windows().clear();
        windows().put("TfrmClienti", Editor("Cognome"));
        windows().put("TfrmFornitori", Editor("Ditta"));
        // Archives left over from an earlier test are removed, so each test starts with none and
        // sees only the records it appends.
        QFile::remove(m_seam->folder + "Clienti.pro");
        QFile::remove(m_seam->folder + "Fornitori.pro");
    }
    void cleanup()
    {
        ExpectScriptUsed();
        windows().clear();
    }

    void onlyFlaggedRecordsAreListed_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::newRow("customers") << true;
        QTest::newRow("suppliers") << false;
    }
    void onlyFlaggedRecordsAreListed()
    {
        QFETCH(bool, customers);
        const RecordLayout& layout = customers ? TSchedaCliente() : TSchedaFornitore();
        const QString file = m_seam->folder + (customers ? "Clienti.pro" : "Fornitori.pro");
        const QString nameField = customers ? "Cognome" : "Ditta";
        Append(file, layout, nameField, "Zeta", kSi, "richiamare lunedi");
        Append(file, layout, nameField, "Nullo", "No", "a");
        Append(file, layout, nameField, "Senza accento", "Si", "b");
        Append(file, layout, nameField, "Vuoto", "", "c");
        Append(file, layout, nameField, "Alfa", kSi, "preventivo");
        Run(customers ? OpenRicontatta : OpenRicontattaFor, [&](ListWindow* w) {
            // The window title starts with a blank, unlike the print title that
            // listPrintCarriesTheWindowsTitle checks.
            QCOMPARE(w->windowTitle(), customers ? QStringLiteral(" Riepilogo clienti da ricontattare")
                                                 : QStringLiteral(" Riepilogo fornitori da ricontattare"));
            QCOMPARE(List(w)->count(), 2);
            QVERIFY(w->lines().at(0).startsWith("Alfa"));
            QVERIFY(w->lines().at(0).endsWith("  preventivo"));
            QVERIFY(w->lines().at(1).endsWith("  richiamare lunedi"));
            QVERIFY(m_seam->messages.isEmpty());
            DoubleClickRow(w, 1);
            // A pick closes the list window.
            QVERIFY(!w->isVisible());
        });
        QWidget* editor = windows().get(customers ? "TfrmClienti" : "TfrmFornitori");
        QCOMPARE(ControlText(editor, "txt" + nameField), QStringLiteral("Zeta"));
        QCOMPARE(ControlText(editor, "txtQuestioni"), QStringLiteral("richiamare lunedi"));
        QCOMPARE(ControlText(editor, "lblPosizione"), QStringLiteral("1"));
        QVERIFY(ControlAs<QCheckBox>(editor, "chkRicontatta")->isChecked());
    }

    // Both records would give the same line. Position "1" and the checked box prove that the
    // record loaded is the flagged one, not a record found by matching the line text.
    void flaggedTwinOfAnUnflaggedRecordLoadsTheFlaggedOne()
    {
        // Same line, the flagged record first in the file: the listed line is
        // the flagged record, and picking it loads that one.
        const QString file = m_seam->folder + "Clienti.pro";
        Append(file, TSchedaCliente(), "Cognome", "Rossi", kSi, "gomme");
        Append(file, TSchedaCliente(), "Cognome", "Rossi", "No", "gomme");
        Run(OpenRicontatta, [](ListWindow* w) {
            QCOMPARE(List(w)->count(), 1);
            DoubleClickRow(w, 0);
        });
        QWidget* editor = windows().get("TfrmClienti");
        QCOMPARE(ControlText(editor, "lblPosizione"), QStringLiteral("1"));
        QVERIFY(ControlAs<QCheckBox>(editor, "chkRicontatta")->isChecked());
    }

    void nothingFlaggedGivesAnEmptyList()
    {
        Append(m_seam->folder + "Fornitori.pro", TSchedaFornitore(), "Ditta", "Acme", "No", "");
        Run(OpenRicontattaFor, [this](ListWindow* w) {
            QCOMPARE(List(w)->count(), 0);
            // Searching an empty list must show the plain empty-list message and nothing else.
            Click(w, "btnTrova");
            QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
            QCOMPARE(m_seam->lastMessage().text, MsgSearchEmptyList);
        });
    }

    void unreadableArchiveShowsTheMessageNotAPartialList()
    {
        // A folder with the archive's name makes the archive unreadable. The window must then show
        // the access message and list nothing at all.
        QDir().mkdir(m_seam->folder + "Clienti.pro");
        Run(OpenRicontatta, [this](ListWindow* w) {
            QCOMPARE(List(w)->count(), 0);
            QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        });
        // The folder is removed here because init removes only files; left behind, it would make
        // the next test's archive unreadable too.
        QDir().rmdir(m_seam->folder + "Clienti.pro");
    }
    void listPrintCarriesTheWindowsTitle_data()
    {
        QTest::addColumn<int>("index");
        // One row per entry of kListWindows, named after the window.
        for (int i = 0; i < int(std::size(kListWindows)); ++i)
            QTest::newRow(kListWindows[i].name) << i;
    }
    void listPrintCarriesTheWindowsTitle()
    {
        QFETCH(int, index);
        const ListWindowCase& c = kListWindows[index];
        // Both archives get one flagged "Zeta", so whichever window opens lists exactly one line.
        Append(m_seam->folder + "Clienti.pro", TSchedaCliente(), "Cognome", "Zeta", kSi, "gomme");
        Append(m_seam->folder + "Fornitori.pro", TSchedaFornitore(), "Ditta", "Zeta", kSi, "gomme");
        Run(c.open, [&c](ListWindow* w) {
            if (c.searchForm)
                Click(w, "btnCerca");
            QCOMPARE(List(w)->count(), 1);
            Click(w, "btnStampa");
        });
        // Printing goes through the print dialog, and the seam keeps the path that was printed to.
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::PrintDialog);
        const QStringList printed = PdfText(m_seam->printTo).split(u'\n', Qt::SkipEmptyParts);
        // At least three non-empty lines are required before the title and the first record line
        // are read.
        QVERIFY(printed.size() >= 3);
        // The printed title is compared trimmed and carries no leading blank; the window title has
        // one.
        QCOMPARE(printed.first().trimmed(), QString::fromUtf8(c.title));
        QVERIFY2(printed.at(1).startsWith(QStringLiteral("Zeta")), qPrintable(printed.at(1)));
    }

    // A double click off the lines finds no selected line, whatever was
    // selected before: its first click, on the blank, leaves none selected.
    // The window closes and writes nothing.
    void doubleClickOffTheLinesClosesAndWritesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("selected");
        // Four windows times three cases gives twelve rows: an empty list, lines with none
        // selected, and a line selected before the double click.
        for (int i = 0; i < int(std::size(kListWindows)); ++i) {
            const QByteArray name(kListWindows[i].name);
            QTest::newRow(name + ": empty list") << i << false << false;
            QTest::newRow(name + ": no line selected") << i << true << false;
            QTest::newRow(name + ": a line selected before") << i << true << true;
        }
    }
    void doubleClickOffTheLinesClosesAndWritesNothing()
    {
        QFETCH(int, index);
        QFETCH(bool, lines);
        QFETCH(bool, selected);
        const ListWindowCase& c = kListWindows[index];
        if (lines) {
            // With lines, both archives get one flagged record, so the list holds exactly one line
            // whichever window is open.
            Append(m_seam->folder + "Clienti.pro", TSchedaCliente(), "Cognome", "Zeta", kSi, "gomme");
            Append(m_seam->folder + "Fornitori.pro", TSchedaFornitore(), "Ditta", "Zeta", kSi, "gomme");
        }
        bool closed = false;
        Run(c.open, [&](ListWindow* w) {
            if (c.searchForm)
                Click(w, "btnCerca");
            QCOMPARE(List(w)->count(), lines ? 1 : 0);
            if (selected)
                QTest::mouseClick(List(w)->viewport(), Qt::LeftButton, {},
                                  List(w)->visualItemRect(List(w)->item(0)).center());
            DoubleClickBelowTheLines(w);
            // The visibility is copied out here, because after Run returns only this flag is left
            // to check.
            closed = !w->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(m_seam->messages.isEmpty());
        // The customer windows load into TfrmClienti, the supplier windows into TfrmFornitori.
        // Both fields must still be empty, since nothing was loaded.
        QWidget* editor = windows().get(QByteArray(c.name).startsWith("customer") ? "TfrmClienti" : "TfrmFornitori");
        QCOMPARE(ControlText(editor, "lblPosizione"), QString());
        QCOMPARE(ControlText(editor, "txtQuestioni"), QString());
    }

    void pickLoadsTheRealEditor_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::newRow("customers into TfrmClienti") << true;
        QTest::newRow("suppliers into TfrmFornitori") << false;
    }
    void pickLoadsTheRealEditor()
    {
        QFETCH(bool, customers);
        // The registry is rebuilt with factories that create the real editors, so the pick goes
        // through the real editor's loading code.
        windows().clear();
        windows().add("TfrmClienti", [] { return new TfrmClienti; });
        windows().add("TfrmFornitori", [] { return new TfrmFornitori; });
        const RecordLayout& layout = customers ? TSchedaCliente() : TSchedaFornitore();
        const QString file = m_seam->folder + (customers ? "Clienti.pro" : "Fornitori.pro");
        const QString nameField = customers ? "Cognome" : "Ditta";
        // "Primo" is unflagged and "Secondo" flagged, so the single line is row 0 but record 2.
        // The editor must report position 2 both in position() and in its label.
        Append(file, layout, nameField, "Primo", "No", "");
        Append(file, layout, nameField, "Secondo", kSi, "da sentire");
        Run(customers ? OpenRicontatta : OpenRicontattaFor, [](ListWindow* w) { DoubleClickRow(w, 0); });
        auto* editor = qobject_cast<RecordEditor*>(windows().get(customers ? "TfrmClienti" : "TfrmFornitori"));
        QVERIFY(editor);
        QCOMPARE(editor->position(), 2);
        QCOMPARE(ControlText(editor, "lblPosizione"), QStringLiteral("2"));
        QCOMPARE(ControlText(editor, "txt" + nameField), QStringLiteral("Secondo"));
        QCOMPARE(ControlText(editor, "txtQuestioni"), QStringLiteral("da sentire"));
        QVERIFY(ControlAs<QCheckBox>(editor, "chkRicontatta")->isChecked());
    }
};

QTEST_MAIN(TestRicontatta)
#include "tst_ricontatta.moc"
