// The tyre search and the due and overdue lists on hand-made archives, with
// the clock fixed at 10/12/2026: the shared tyre line, the due tests, the
// order, the print titles, unreadable dates and the pick of exactly the
// record a line was read from.
#include "listtests.h"
#include "tyrefixture.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "vehicles/scadenzepne.h"
#include "vehicles/trovapneumatici.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The done flag's yes value; in the due tests only "No" keeps a record listed, while this, "X" and
// a blank all leave it out.
const QString kSi = QStringLiteral("S\u00EC");
using Fields = QList<std::pair<tyre::Offset, QString>>;

// A tyre of `owner` due on `date` with `notice` days of notice and the done flag.
Fields Intervention(const QString& make, const QString& owner, const QString& date, const QString& notice,
                    const QString& done)
{
    using namespace tyre;
    return {{Marca, make},       {Modello, "Modello"}, {Proprietario, owner}, {DataSca, date},
            {Preavviso, notice}, {Effettuata, done},   {TipoInt, "Cambio"}};
}

// Pads with blanks to exactly width characters, or cuts longer text, as each list column is laid
// out; Pad(owner, 25) keeps the first 25 characters of the 38-character owner.
QString Pad(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

// What the editor sees of a pick.
const QStringList kEditorControls = {"txtMarca", "txtModello", "txtNote", "txtProprietario", "lblPosizione",
                                     "chkEffettuata", "chkDeposito"};

// Which window open() brings up; the _data tables pass it as int and the tests cast it back.
enum Window { Due, Overdue, Search };

}  // namespace

// Runs the shared list tests on the storage archive with a TfrmDepositoPne editor, whose
// kEditorControls show what a pick loaded.
class TestPneumaticiLists : public ListTests {
    Q_OBJECT

public:
    // The stand-in's storage box stores its texts as the editor's does.
    TestPneumaticiLists()
        : ListTests({"Pneumatici_in_Deposito.pro", "TfrmDepositoPne", kEditorControls, [](QWidget* editor) {
                         // Deposito ticks the box and Montato clears it, which
                         // pickLoadsThePickedRecord reads back.
                         SetFlagTexts(ControlAs<QCheckBox>(editor, "chkDeposito"), "Deposito", "Montato");
                     }})
    {
    }

private:
    // Writes the records as the archive, each made into a record image by TyreImage.
    void write(const QList<Fields>& records) { writeArchive(records, &TyreImage); }

    // Opens the window as its command does; a search is first run with the
    // criteria as they stand.
    void open(Window window, const std::function<void(ListWindow*)>& session)
    {
        // Only the search window needs btnCerca pressed before the session reads it; the due and
        // overdue windows are handed over as they open.
        const auto searched = [&](ListWindow* w) {
            if (w->isSearchForm())
                Click(w, "btnCerca");
            session(w);
        };
        switch (window) {
        case Due: run<TfrmScadenzePne>(searched); break;
        case Overdue: run<TfrmScadutiPne>(searched); break;
        // The search window is run with the depositopne tag, as every search call in these tests
        // is.
        case Search: run<TfrmTrovaPneumatici>(searched, "depositopne"); break;
        }
    }

    // Collects the lines the window shows, in display order.
    QStringList listedIn(Window window)
    {
        QStringList out;
        open(window, [&](ListWindow* w) { out = w->lines(); });
        return out;
    }

private slots:
    // With the clock at 10/12/2026, a record is due once its date less the notice days is today or
    // earlier: 13/12 with 3 days gives 10/12, due; with 2 days it gives 11/12, not yet. Overdue
    // needs the date itself before today, so only yesterday's row qualifies.
    void dueAndOverdue_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("done");
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("overdue");
        QTest::newRow("in three days, three of notice") << "13/12/2026" << "3" << "No" << true << false;
        QTest::newRow("in three days, two of notice") << "13/12/2026" << "2" << "No" << false << false;
        QTest::newRow("today, no notice") << "10/12/2026" << "0" << "No" << true << false;
        QTest::newRow("today, long notice") << "10/12/2026" << "30" << "No" << true << false;
        QTest::newRow("yesterday") << "09/12/2026" << "0" << "No" << true << true;
        QTest::newRow("dealt with") << "09/12/2026" << "0" << kSi << false << false;
        QTest::newRow("flag neither yes nor no") << "09/12/2026" << "0" << "X" << false << false;
        QTest::newRow("flag blank") << "09/12/2026" << "0" << "" << false << false;
    }

    // Stored and mounted tyres alike: the storage flag plays no part.
    void dueAndOverdue()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QFETCH(QString, done);
        QFETCH(bool, due);
        QFETCH(bool, overdue);
        // Two records that differ only in the storage text, so each list must show both or
        // neither.
        Fields stored = Intervention("Pirelli", "Rossi", date, notice, done);
        stored.append({tyre::Deposito, "Deposito"});
        Fields mounted = Intervention("Michelin", "Rossi", date, notice, done);
        mounted.append({tyre::Deposito, "Montato"});
        write({stored, mounted});
        checkDueLists<TfrmScadenzePne, TfrmScadutiPne>(due ? 2 : 0, overdue ? 2 : 0);
    }

    // The line of both lists and the search, sorted by the tyre's make.
    void tyreLineAndOrder()
    {
        using namespace tyre;
        // A 38-character owner, which the line cuts to 25.
        const QString owner = "Bianchi " + QString(30, 'b');
        const Fields zeta = {{Marca, " Zeta "}, {Modello, "Uno"}, {Proprietario, "Alfa"}, {DataSca, "01/12/2026"},
                             {Preavviso, "0"}, {Effettuata, "No"}};
        const Fields long_ = {{Marca, "Bridgestone Blizzak"}, {Modello, "LM005 Extra"}, {Proprietario, owner},
                              {MarcaVeicolo, "Volkswagen Golf Variant"}, {Targa, " ab123cd "},
                              {TipoInt, "Cambio gomme stagionale e convergenza"}, {DataSca, "05/12/2026"},
                              {Preavviso, "0"}, {Effettuata, "No"}};
        // Zeta is written first and has the earlier date; sorted by make, Bridgestone still leads.
        write({zeta, long_});
        // Make and model joined by a blank and padded or cut to 25, then owner, vehicle, the plate
        // trimmed but kept in lower case, the intervention type cut to 24, and the due date.
        const QString line = Pad("Bridgestone Blizzak LM005 Extra", 25) + "  -  " + Pad(owner, 25) + "  Mezzo: "
                             + Pad("Volkswagen Golf Variant", 25) + "  Targa: " + Pad("ab123cd", 10) + "  "
                             + Pad("Cambio gomme stagionale e convergenza", 24) + "  Scad. 05/12/2026";
        const QStringList lines = listedIn(Due);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], line);
        // 25 + 5 + 25 + 9 + 25 + 9 + 10 + 2 + 24 + 8 + 10 = 152 characters: every column has a
        // fixed width, each label counted with its blanks, e.g. "  Mezzo: " is 9.
        QCOMPARE(lines[0].size(), 25 + 5 + 25 + 9 + 25 + 9 + 10 + 2 + 24 + 8 + 10);
        // " Zeta " is trimmed before joining, and its owner starts at column 30, the column the
        // search test reads owners from.
        QVERIFY(lines[1].startsWith(Pad("Zeta Uno", 25) + "  -  Alfa"));
        // Both records are dated before today with "No", so all three windows list the same two
        // lines.
        QCOMPARE(listedIn(Overdue), lines);
        QCOMPARE(listedIn(Search), lines);
    }

    void windowsAndCountLabels()
    {
        write({Intervention("Pirelli", "Rossi", "01/12/2026", "0", "No")});
        QStringList counts;
        for (Window w : {Due, Overdue, Search})
            open(w, [&](ListWindow* list) {
                // Records the count text only where lblTrovate exists and is visible; each window
                // must also put the focus on txtTrova.
                counts << (Control(list, "lblTrovate") && Control(list, "lblTrovate")->isVisible()
                               ? ControlText(list, "lblTrovate")
                               : QStringLiteral("none"));
                QCOMPARE(QApplication::focusWidget(), Control(list, "txtTrova"));
            });
        // Only the search window shows a count; the due and overdue windows show none.
        QCOMPARE(counts, QStringList({"none", "none", "Il presente riepilogo contiene 1 schede."}));
        const QList<std::pair<QString, QString>> expected = {
            {"frmScadenzePne", " Riepilogo interventi in scadenza o scaduti"},
            {"frmScadutiPne", " Riepilogo interventi scaduti e non assolti"},
            {"frmTrovaPneumatici", " Trova pneumatici in archivio"},
        };
        // Form names and captions of the three windows, in the order they were opened.
        QCOMPARE(opened(), expected);
    }

    // A date or notice that does not read: the list says the archive could
    // not be read instead of leaving out that record and all after it.
    void unreadableDatesStopTheList_data()
    {
        // Each row spoils the middle one of three records; a failing list is checked as -1 and a
        // full one as 3, since the other two, dated 01/01/2026, are both due and overdue. A notice
        // that is not a number only affects the due list.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("dueFails");
        QTest::addColumn<bool>("overdueFails");
        QTest::newRow("blank date") << "" << "5" << true << true;
        QTest::newRow("date that does not exist") << "31/02/2026" << "5" << true << true;
        QTest::newRow("notice not a number, due list only") << "01/02/2026" << "1a" << true << false;
    }

    void unreadableDatesStopTheList()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QFETCH(bool, dueFails);
        QFETCH(bool, overdueFails);
        write({Intervention("A", "Uno", "01/01/2026", "0", "No"), Intervention("B", "Due", date, notice, "No"),
               Intervention("C", "Tre", "01/01/2026", "0", "No")});
        checkDueLists<TfrmScadenzePne, TfrmScadutiPne>(dueFails ? -1 : 3, overdueFails ? -1 : 3);
    }

    // The search meets an archive it cannot open: the message, and the
    // criteria stay in front.
    void searchOnAnUnreadableArchive()
    {
        // A directory standing at the archive's path, so the archive cannot be opened.
        QVERIFY(QDir().mkpath(archive()));
        bool criteriaShown = false;
        // The criteria panel panAvvio must still be visible after the failed search.
        open(Search, [&](ListWindow* w) { criteriaShown = Control(w, "panAvvio")->isVisible(); });
        QVERIFY(criteriaShown);
        QCOMPARE(messageTexts(), QStringList{MsgArchiveAccess});
    }

    // The search window prints under a title that differs from its caption.
    void listPrintTitles_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("due") << int(Due) << "Riepilogo interventi in scadenza o scaduti";
        QTest::newRow("overdue") << int(Overdue) << "Riepilogo interventi scaduti e non assolti";
        QTest::newRow("search") << int(Search) << "Riepilogo pneumatici in archivio";
    }

    void listPrintTitles()
    {
        QFETCH(int, window);
        QFETCH(QString, title);
        write({Intervention("Pirelli", "Rossi", "01/12/2026", "0", "No")});
        open(Window(window), [](ListWindow* w) { Click(w, "btnStampa"); });
        // The print goes to the seam's file and is read back as text; the line begins with make
        // and model joined.
        const QString printed = PdfText(m_seam->printTo);
        QVERIFY2(printed.contains(title), qPrintable(printed));
        QVERIFY(printed.contains("Pirelli Modello"));
    }

    void searchCriteria()
    {
        // Each criterion control with the text expected in lblCampo01 to lblCampo10, in order.
        const char* const criteria[][2] = {
            {"txtMarca", "Marca pneumatico:"},
            {"txtModello", "Modello pneumatico:"},
            {"txtStagionalita", "Stagionalità:"},
            {"txtPosizione", "Posizione sul veicolo:"},
            {"txtTipoInt", "Tipo intervento:"},
            {"txtProprietario", "Proprietario veicolo:"},
            {"txtMarcaVeicolo", "Marca e modello veicolo:"},
            {"txtTarga", "Targa veicolo:"},
            {"txtUbicazione", "Ubicazione pneumatico in magazzino:"},
            {"txtNote", "Note:"},
        };
        run<TfrmTrovaPneumatici>([&](ListWindow* w) {
            QCOMPARE(QApplication::focusWidget(), Control(w, "txtMarca"));
            for (int i = 0; i < 10; ++i) {
                QLineEdit* edit = ControlAs<QLineEdit>(w, QLatin1String(criteria[i][0]));
                QVERIFY2(edit, criteria[i][0]);
                QCOMPARE(ControlText(w, QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0'))),
                         QString::fromUtf8(criteria[i][1]));
                // Return in a criterion moves the focus to the next one, and from txtNote back to
                // txtMarca through (i + 1) % 10.
                QTest::keyClick(edit, Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), Control(w, QLatin1String(criteria[(i + 1) % 10][0])));
            }
        }, "depositopne");
    }

    // typed holds pairs of control and text; owners are the records that must be found, sorted.
    void search_data()
    {
        QTest::addColumn<QStringList>("typed");  // criterion, text, ...
        QTest::addColumn<QStringList>("owners");
        QTest::newRow("no criterion lists every record") << QStringList{} << QStringList{"Alfa", "Beta", "Gamma"};
        // Matching ignores case and hits part of a text: "INVERN" finds "Pneumatici invernali" in
        // Alfa's and Gamma's records.
        QTest::newRow("season, case folded") << QStringList{"txtStagionalita", "INVERN"} << QStringList{"Alfa", "Gamma"};
        QTest::newRow("blanks only do not count") << QStringList{"txtNote", "   "} << QStringList{"Alfa", "Beta", "Gamma"};
        // "invern" matches A and B and "B3" matches A and C; only A, Gamma's record, matches both.
        QTest::newRow("two criteria, both must hit")
            << QStringList{"txtStagionalita", "invern", "txtUbicazione", "B3"} << QStringList{"Gamma"};
        QTest::newRow("plate") << QStringList{"txtTarga", "zz"} << QStringList{"Beta"};
        QTest::newRow("nothing matches") << QStringList{"txtPosizione", "scorta"} << QStringList{};
    }

    void search()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, owners);
        using namespace tyre;
        // Makes A, B and C list the records as Gamma, Alfa, Beta, so found is sorted before the
        // comparison.
        write({{{Marca, "A"}, {Proprietario, "Gamma"}, {Stagionalita, "Pneumatici invernali"}, {Ubicazione, "B3"}},
               {{Marca, "B"}, {Proprietario, "Alfa"}, {Stagionalita, "Pneumatici invernali"}, {Ubicazione, "C1"}},
               {{Marca, "C"}, {Proprietario, "Beta"}, {Targa, "ZZ999"}, {Ubicazione, "B3"}}});
        QStringList found;
        QString count;
        run<TfrmTrovaPneumatici>([&](ListWindow* w) {
            for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
                Type(w, typed[i], typed[i + 1]);
            Click(w, "btnCerca");
            // The owner column sits after 25 characters of make and model and the five of "  -  ",
            // at 30, 25 wide.
            for (int row = 0; row < w->lines().size(); ++row)
                found << w->lines()[row].mid(30, 25).trimmed();
            count = ControlText(w, "lblTrovate");
        }, "depositopne");
        found.sort();
        QCOMPARE(found, owners);
        // The count label holds the number found, zero included.
        QCOMPARE(count, "Il presente riepilogo contiene " + QString::number(owners.size()) + " schede.");
    }

    // Two records with the same line: the pick loads the very record the
    // line was read from, not the last equal one in the file.
    void pickLoadsThePickedRecord_data()
    {
        // The archive holds Zeta dated 2030, then two Pirelli records for Rossi with the same
        // date, the second marked done with another note.
        QTest::addColumn<int>("window");
        QTest::newRow("due list") << int(Due);
        QTest::newRow("overdue list") << int(Overdue);
        QTest::newRow("search") << int(Search);
    }

    void pickLoadsThePickedRecord()
    {
        QFETCH(int, window);
        Fields first = Intervention("Pirelli", "Rossi", "01/12/2026", "0", "No");
        first.append({{tyre::Note, "prima"}, {tyre::Deposito, "Deposito"}});
        Fields done = Intervention("Pirelli", "Rossi", "01/12/2026", "0", kSi);
        done.append({tyre::Note, "seconda"});
        // Zeta's date is far off and its make sorts after Pirelli, so row 0 is the first Pirelli
        // record, at position 2, while record 3 shows the same make, model, owner and date.
        write({Intervention("Zeta", "Z", "01/01/2030", "0", "No"), first, done});
        open(Window(window), [](ListWindow* w) { DoubleClickRow(w, 0); });
        // Position 2, note "prima" and a ticked storage box show that record 2 was loaded, not
        // record 3 with note "seconda" and no storage text.
        QCOMPARE(ControlText(m_editor, "lblPosizione"), QStringLiteral("2"));
        QCOMPARE(ControlText(m_editor, "txtNote"), QStringLiteral("prima"));
        QCOMPARE(ControlText(m_editor, "txtProprietario"), QStringLiteral("Rossi"));
        QVERIFY(ControlAs<QCheckBox>(m_editor, "chkDeposito")->isChecked());
    }
};

QTEST_MAIN(TestPneumaticiLists)
#include "tst_pneumaticilists.moc"
