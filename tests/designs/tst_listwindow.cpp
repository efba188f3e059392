// The shared search and list window, on a small stand-in archive: the
// criteria panel, the result panel, the find box, picks by record number and
// read failures.
#include "core/archive.h"
#include "ui/controls.h"
#include "reports/listprint.h"
#include "designs/listwindow.h"
#include "core/messages.h"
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

#include <array>
#include <stdexcept>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Five fixed-width fields. The widths of Cognome, Nome and Note are wider than the columns kLine
// prints, so the printed line shows only part of each record.
constexpr std::array<FieldSpec, 5> kFields = {{{"Cognome", 20}, {"Nome", 20}, {"Recapito", 12}, {"Note", 40}, {"Ricontatta", 2}}};
// Built once, on first use. SearchConfig stores its address in ListConfig.layout, and every
// Archive and Record in these tests shares it, so it must outlive them all.
const RecordLayout& Layout()
{
    static const RecordLayout layout(kFields);
    return layout;
}

// Two criteria, in this order. They become lblCampo01 and lblCampo02 and the edits txtCognome and
// txtNote, each preceded by an eff-named control, as searchFormOpensOnCriteria checks.
const CriterionSpec kCriteria[] = {{"Cognome", "Cognome:"}, {"Note", "Note:"}};
// Builds each list line. Cognome and Nome are joined by a space and padded to 16, then "  Tel. ",
// then Recapito padded to 12, then two spaces and the rest of Note. For example, "Rossi"+"Mario"
// gives "Rossi Mario" plus 5 spaces. For Zeno with no surname the line starts " Zeno", and the
// line keeps its trailing spaces.
const LinePart kLine[] = {LineColumn("Cognome", "Nome", 16), LineLabel("  Tel. "), LineColumn("Recapito", 12),
                          LineLabel("  "), LineTail("Note")};
// Under tag "rubrica", a pick writes Cognome and Nome into txtNominativo and Recapito into
// txtTelefono. For Zeno, the empty surname gives " Zeno" and an empty phone.
const ControlWrite kRubricaWrites[] = {{"txtNominativo", "Cognome", "Nome"}, {"txtTelefono", "Recapito"}};
// "scheda" targets TfrmScheda with no control writes but with the flag set. The tests show that
// this target receives the record number in lblPosizione and a chkRicontatta ticked from the
// record's flag. "rubrica" writes only the controls listed in kRubricaWrites.
const PickTarget kTargets[] = {
    {"scheda", "TfrmScheda", {}, true},
    {"rubrica", "TfrmRubrica", kRubricaWrites},
};

ListConfig SearchConfig()
{
    ListConfig c;
    c.formName = QStringLiteral("frmTrovaProva");
    c.caption = QStringLiteral(" Trova prova");
    c.fileName = QStringLiteral("Prova.pro");
    c.layout = &Layout();
    c.criteria = kCriteria;
    c.line = kLine;
    c.printTitle = QStringLiteral("Riepilogo prova");
    c.targets = kTargets;
    return c;
}

// Without criteria the window skips panAvvio and fills its list as soon as it opens. The filter
// keeps only records whose Ricontatta equals kYes, which is three of init's four records.
ListConfig ListFormConfig()
{
    ListConfig c = SearchConfig();
    c.criteria = {};
    c.filter = [](const Record& r) { return r.value("Ricontatta") == kYes; };
    return c;
}

struct Person {
    const char* cognome;
    const char* nome;
    const char* recapito;
    const char* note;
    const char* flag;
};

// Deletes any earlier file so the records are appended to an empty archive. Record numbers then
// follow the order of the list given here: the second Person is record 2, as lblPosizione shows in
// the pick tests.
void WriteArchive(const QString& path, std::initializer_list<Person> people)
{
    QFile::remove(path);
    Archive archive(path, Layout());
    for (const Person& p : people) {
        Record r(Layout());
        r.set("Cognome", QString::fromUtf8(p.cognome));
        r.set("Nome", QString::fromUtf8(p.nome));
        r.set("Recapito", QString::fromUtf8(p.recapito));
        r.set("Note", QString::fromUtf8(p.note));
        r.set("Ricontatta", QString::fromUtf8(p.flag));
        archive.append(r);
    }
}

QListWidget* List(QWidget* w) { return ControlAs<QListWidget>(w, "lstRecords"); }

// The texts of lstRecords, in row order, as the user sees them.
QStringList Lines(QWidget* w)
{
    QStringList lines;
    for (int i = 0; i < List(w)->count(); ++i)
        lines.append(List(w)->item(i)->text());
    return lines;
}

// A stand-in editor with the controls a pick writes.
QWidget* StandIn(const QStringList& edits)
{
    // Each editor holds the given edits plus lblPosizione and chkRicontatta, all starting as
    // "untouched". Any control that a pick did not write therefore still reads "untouched".
    return StandInWindow(edits + QStringList{"lblPosizione", "chkRicontatta"}, QStringLiteral("untouched"));
}

}  // namespace

class TestListWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    QString path() const { return m_seam->folder + QStringLiteral("Prova.pro"); }

    // Runs the window modally as its opener would; `session` plays the user.
    void Run(const ListConfig& config, const QString& tag, const std::function<void(ListWindow*)>& session)
    {
        // The session has to be queued before OpenListWindow, because that call runs the window
        // modally and returns only after it closes. The session runs while the window is shown,
        // and `owner` lives until then.
        OnListWindow(m_seam, session);
        QWidget owner;
        OpenListWindow(config, &owner, tag);
    }

private slots:
    // Each test starts with an empty registry, two editors and four records. Records 2 and 4 give
    // identical list lines, and record 3 has an empty surname, so its line sorts first.
    void init()
    {
        m_seam = PrintingSeam::install(m_dir.path());
        windows().clear();
        windows().put("TfrmScheda", StandIn({"txtCognome", "txtNome", "txtRecapito", "txtNote"}));
        windows().put("TfrmRubrica", StandIn({"txtNominativo", "txtTelefono", "txtCognome"}));
        WriteArchive(path(), {{"Verdi", "Anna", "011 22", "cliente storico", "No"},
                              {"Rossi", "Mario", "333 1", "ricambi", "S\u00EC"},
                              {"", "Zeno", "", "", "S\u00EC"},
                              {"Rossi", "Mario", "333 1", "ricambi", "S\u00EC"}});
    }
    void cleanup()
    {
        ExpectScriptUsed();
        windows().clear();
    }

    // The search form opens on panAvvio, with the result panel hidden and focus on the first
    // criterion.
    void searchFormOpensOnCriteria()
    {
        Run(SearchConfig(), "scheda", [](ListWindow* w) {
            QVERIFY(Control(w, "panAvvio")->isVisible());
            QVERIFY(!Control(w, "panContainer")->isVisible());
            QCOMPARE(ControlText(w, "lblCampo01"), QStringLiteral("Cognome:"));
            QCOMPARE(ControlText(w, "lblCampo02"), QStringLiteral("Note:"));
            QVERIFY(Control(w, "effCognome"));
            QVERIFY(Control(w, "txtCognome")->hasFocus());
            // Enter moves along the criteria, the last back to the first.
            QTest::keyClick(Control(w, "txtCognome"), Qt::Key_Return);
            QVERIFY(Control(w, "txtNote")->hasFocus());
            QTest::keyClick(Control(w, "txtNote"), Qt::Key_Return);
            QVERIFY(Control(w, "txtCognome")->hasFocus());
        });
    }

    // With no criterion filled, Cerca lists all four records, sorted with the empty surname first.
    // lblConta reads "0" here and "2" in criteriaFilterTheList, where both criteria are filled.
    void noCriterionListsEveryRecordSorted()
    {
        Run(SearchConfig(), "scheda", [](ListWindow* w) {
            Click(w, "btnCerca");
            QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("0"));
            QVERIFY(!Control(w, "panAvvio")->isVisible());
            QVERIFY(Control(w, "panContainer")->isVisible());
            QCOMPARE(Lines(w), (QStringList{" Zeno             Tel.               ",
                                            "Rossi Mario       Tel. 333 1         ricambi",
                                            "Rossi Mario       Tel. 333 1         ricambi",
                                            "Verdi Anna        Tel. 011 22        cliente storico"}));
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 4 schede."));
            QVERIFY(Control(w, "txtTrova")->hasFocus());
        });
    }

    // "ROSS" finds "Rossi", so the comparison ignores case. The two rows are the two Rossi
    // records.
    void criteriaFilterTheList()
    {
        Run(SearchConfig(), "scheda", [](ListWindow* w) {
            Type(w, "txtCognome", "ROSS");
            Type(w, "txtNote", "ric");
            Click(w, "btnCerca");
            QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("2"));
            QCOMPARE(List(w)->count(), 2);
        });
    }

    // Cerca on a missing archive lists nothing. Trova on that empty list raises the plain
    // MsgSearchEmptyList message.
    void emptyArchiveAndEmptyFind()
    {
        QFile::remove(path());
        Run(SearchConfig(), "scheda", [this](ListWindow* w) {
            Click(w, "btnCerca");
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 0 schede."));
            Click(w, "btnTrova");
            QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
            QCOMPARE(m_seam->lastMessage().text, MsgSearchEmptyList);
        });
        QVERIFY(QFile::exists(path()));  // a missing archive is created empty
    }

    // Trova searches from the current row, ignoring case ("mario" finds "Mario"). It walks from
    // row 1 to row 2 and wraps back to row 1. A term with no match ("neri") leaves the current row
    // where it was and raises no message.
    void findBoxWalksTheList()
    {
        Run(SearchConfig(), "scheda", [this](ListWindow* w) {
            Click(w, "btnCerca");
            // The magnifier in front of the find box.
            QCOMPARE(PictureFault(w, "imgLente"), QString());
            QVERIFY(Control(w, "imgLente")->geometry().right() < Control(w, "txtTrova")->x());
            Type(w, "txtTrova", "mario");
            QTest::keyClick(Control(w, "txtTrova"), Qt::Key_Return);  // Enter only moves to Trova
            QVERIFY(Control(w, "btnTrova")->hasFocus());
            QVERIFY(List(w)->selectedItems().isEmpty());
            Click(w, "btnTrova");
            QCOMPARE(List(w)->currentRow(), 1);
            Click(w, "btnTrova");
            QCOMPARE(List(w)->currentRow(), 2);
            Click(w, "btnTrova");
            QCOMPARE(List(w)->currentRow(), 1);
            QLineEdit* trova = ControlAs<QLineEdit>(w, "txtTrova");
            trova->setText("neri");
            Click(w, "btnTrova");
            QCOMPARE(List(w)->currentRow(), 1);
            QVERIFY(m_seam->messages.isEmpty());
        });
    }

    // Rows are list positions after sorting: row 0 is Zeno (record 3), and rows 1 and 2 are the
    // identical Rossi lines of records 2 and 4. The expected position is the record number.
    void pickLoadsTheRecordItsLineWasReadFrom_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("position");
        QTest::newRow("first of two equal lines") << 1 << "2";
        QTest::newRow("second of two equal lines") << 2 << "4";
        QTest::newRow("empty surname sorted first") << 0 << "3";
    }
    void pickLoadsTheRecordItsLineWasReadFrom()
    {
        QFETCH(int, row);
        QFETCH(QString, position);
        // Equal lines, different records: the notes differ only past the line.
        WriteArchive(path(), {{"Verdi", "Anna", "011 22", "x", "No"},
                              {"Rossi", "Mario", "333 1", "ricambi", "No"},
                              {"", "Zeno", "", "", "No"},
                              {"Rossi", "Mario", "333 1", "ricambi  ", "S\u00EC"}});
        // The tag "  scheda " with spaces still picks the scheda target: spaces around the tag are
        // ignored, though case is not (see pickWritesTheTagsControls).
        Run(SearchConfig(), "  scheda ", [row](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, row);
            QVERIFY(!w->isVisible());
        });
        QWidget* scheda = windows().get("TfrmScheda");
        QCOMPARE(ControlText(scheda, "lblPosizione"), position);
        // The box is ticked only when the picked record is record 4, the flagged one. The rubrica
        // editor is never written by a scheda pick.
        QCOMPARE(ControlAs<QCheckBox>(scheda, "chkRicontatta")->isChecked(), position == "4");
        QCOMPARE(ControlText(windows().get("TfrmRubrica"), "txtNominativo"), QStringLiteral("untouched"));
    }

    // Row 0 is Zeno. Under "rubrica" txtNominativo becomes " Zeno" (empty surname, a space, then
    // the name). A tag that differs only in case, or an unknown tag, leaves everything
    // "untouched".
    void pickWritesTheTagsControls_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nominativo");
        QTest::newRow("known tag") << "rubrica" << " Zeno";
        QTest::newRow("tag differing in case writes nothing") << "Rubrica" << "untouched";
        QTest::newRow("unknown tag writes nothing") << "altro" << "untouched";
    }
    void pickWritesTheTagsControls()
    {
        QFETCH(QString, tag);
        QFETCH(QString, nominativo);
        Run(SearchConfig(), tag, [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        QWidget* rubrica = windows().get("TfrmRubrica");
        QCOMPARE(ControlText(rubrica, "txtNominativo"), nominativo);
        // Zeno has no Recapito, so txtTelefono turns empty only when the pick actually wrote.
        // txtCognome is not in kRubricaWrites and stays untouched even when the pick writes.
        QCOMPARE(ControlText(rubrica, "txtTelefono"), nominativo == "untouched" ? nominativo : QString());
        QCOMPARE(ControlText(rubrica, "txtCognome"), QStringLiteral("untouched"));
        QCOMPARE(ControlText(windows().get("TfrmScheda"), "txtCognome"), QStringLiteral("untouched"));
    }

    // pickRow(-1), with no row chosen, closes the window all the same but writes to no editor.
    void pickWithoutSelectionClosesAndWritesNothing()
    {
        Run(SearchConfig(), "scheda", [](ListWindow* w) {
            Click(w, "btnCerca");
            w->pickRow(-1);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ControlText(windows().get("TfrmScheda"), "txtCognome"), QStringLiteral("untouched"));
    }

    // The archive is removed after the list is shown, so the pick cannot re-read its record. It
    // reports MsgArchiveAccess, leaves the window open and writes nothing.
    void pickOfAVanishedRecordWritesNothing()
    {
        Run(SearchConfig(), "scheda", [this](ListWindow* w) {
            Click(w, "btnCerca");
            QFile::remove(path());
            DoubleClickRow(w, 1);
            QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
            QVERIFY(w->isVisible());
        });
        QCOMPARE(ControlText(windows().get("TfrmScheda"), "txtCognome"), QStringLiteral("untouched"));
    }

    // A directory where the archive file should be makes the search fail. The message is raised
    // and the window stays on panAvvio. The directory is removed afterwards.
    void searchFailureStaysOnTheCriteria()
    {
        QFile::remove(path());
        QDir().mkdir(path());  // a folder where the archive should be
        Run(SearchConfig(), "scheda", [this](ListWindow* w) {
            Click(w, "btnCerca");
            QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
            QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
            QVERIFY(Control(w, "panAvvio")->isVisible());
            QVERIFY(!Control(w, "panContainer")->isVisible());
        });
        QDir().rmdir(path());
    }

    // The list form has no panAvvio and is filled through its filter with three records: Zeno
    // (record 3), then the Rossi lines of records 2 and 4. Row 2 is therefore record 4, which
    // gives lblPosizione "4".
    void listFormFillsThroughItsFilter()
    {
        Run(ListFormConfig(), QString(), [this](ListWindow* w) {
            QVERIFY(!Control(w, "panAvvio"));
            QCOMPARE(List(w)->count(), 3);
            QVERIFY(Control(w, "txtTrova")->hasFocus());
            QVERIFY(m_seam->messages.isEmpty());
            DoubleClickRow(w, 2);
        });
        QCOMPARE(ControlText(windows().get("TfrmScheda"), "lblPosizione"), QStringLiteral("4"));
    }

    // The filter throws on Zeno's empty surname after Verdi and Rossi have passed. The window
    // reports MsgArchiveAccess and shows an empty list, not the records accepted before the throw.
    void listFormReadFailureShowsNoPartialList()
    {
        ListConfig config = ListFormConfig();
        config.filter = [](const Record& r) {
            if (Trim(r.value("Cognome")).isEmpty())
                throw std::runtime_error("unreadable");
            return true;
        };
        Run(config, QString(), [this](ListWindow* w) {
            QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
            QCOMPARE(List(w)->count(), 0);
        });
    }

    // btnChiudi closes without writing, even with a current row set.
    void closeWritesNothing()
    {
        Run(ListFormConfig(), QString(), [](ListWindow* w) {
            List(w)->setCurrentRow(0);
            Click(w, "btnChiudi");
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(ControlText(windows().get("TfrmScheda"), "lblPosizione"), QStringLiteral("untouched"));
    }
    void listPrintPageModel_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no lines: title and footer only") << 0;
        QTest::newRow("100 lines split across pages") << 100;
    }
    // PrepareListPrint builds landscape pages of 297 by 210. No lines still gives one page with
    // the title and footer; 100 lines break onto a second page. linesOf gathers txtRiepilogo from
    // every page in order, so getting the input list back means no line is lost or repeated at the
    // break.
    void listPrintPageModel()
    {
        QFETCH(int, count);
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0')));
        const PreparedReport report = PrepareListPrint("Riepilogo prova", lines);
        QCOMPARE(report.pageCount(), count == 0 ? 1 : 2);
        for (const PreparedPage& page : report.pages) {
            QCOMPARE(page.orientation, QPageLayout::Landscape);
            QCOMPARE(page.paperSize, QSizeF(297, 210));
        }
        QCOMPARE(report.linesOf("txtRiepilogo"), lines);
        QCOMPARE(report.linesOf("txtTitolo"), QStringList{"Riepilogo prova"});
        QVERIFY(report.pages.first().find("txtTitolo"));
        QCOMPARE(report.linesOf("txtPagina"), QStringList{"Stampa eseguita in data 12/12/2026"});
        QVERIFY(report.pages.last().find("txtPagina"));
        const PreparedObject* memo = report.pages.first().find("txtRiepilogo");
        QVERIFY(memo);
        QCOMPARE(memo->rect.top(), report.pages.first().find("txtTitolo")->rect.top() + 7);  // under the 8 mm title band
        if (count == 0)
            QVERIFY(memo->rect.height() < 0.001);
        // The footer follows the list: the band's 10 units below the last line.
        const PreparedObject* footer = report.pages.last().find("txtPagina");
        const PreparedObject* last = report.pages.last().find("txtRiepilogo");
        // On both the empty and the two-page model, the footer starts below the bottom of the last
        // page's list.
        QVERIFY(footer->rect.top() > last->rect.bottom());
    }

    // Stampa first raises a PrintDialog message, then prints to m_seam->printTo. The extracted
    // text keeps the window's sort order, so " Zeno" comes before Rossi.
    void listPrintFromTheWindow()
    {
        Run(ListFormConfig(), QString(), [](ListWindow* w) { Click(w, "btnStampa"); });
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::PrintDialog);
        const QString text = PdfText(m_seam->printTo);
        QVERIFY2(text.contains("Riepilogo prova"), qPrintable(text));
        QVERIFY2(text.simplified().contains("Rossi Mario Tel. 333 1 ricambi"), qPrintable(text));
        QVERIFY(text.indexOf(" Zeno") < text.indexOf("Rossi Mario"));
        QVERIFY(text.contains("Stampa eseguita in data 12/12/2026"));
    }

    void emptyListPrintsTitleAndFooter()
    {
        QFile::remove(path());
        Run(ListFormConfig(), QString(), [](ListWindow* w) { Click(w, "btnStampa"); });
        const QString text = PdfText(m_seam->printTo).simplified();
        QCOMPARE(text, QStringLiteral("Riepilogo prova Stampa eseguita in data 12/12/2026"));
    }

    // Zero-padded names make text order match numeric order, Cliente001 to Cliente100. All records
    // carry kYes, so the filter keeps all 100.
    void hundredLinesPrintOnTwoPages()
    {
        QFile::remove(path());
        Archive archive(path(), Layout());
        for (int i = 1; i <= 100; ++i) {
            Record r(Layout());
            r.set("Cognome", QStringLiteral("Cliente%1").arg(i, 3, 10, QLatin1Char('0')));
            r.set("Ricontatta", kYes);
            archive.append(r);
        }
        Run(ListFormConfig(), QString(), [](ListWindow* w) { Click(w, "btnStampa"); });
        const QString text = PdfText(m_seam->printTo);
        QCOMPARE(text.count("Cliente"), 100);
        QCOMPARE(text.count(QChar(u'\f')), 2);  // pdftotext ends every page with a form feed
        QVERIFY(text.indexOf("Cliente001") < text.indexOf("Cliente100"));
        QVERIFY(text.indexOf("Cliente100") < text.indexOf("Stampa eseguita"));
    }
};

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
