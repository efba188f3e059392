// The goods inventory on hand-made archives: the category filter, the
// running total with "€ ", the title it names, the find box, the print and
// the inventory window that opens it.
#include "fixtures.h"
#include "recordingseam.h"
#include "workshopscreen.h"

#include "ui/controls.h"
#include "reports/listprint.h"
#include "reports/reportoutput.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "warehouse/menuriepilogo.h"
#include "warehouse/riepilogo.h"
#include "core/schedaarticolo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// code, category, value
using Article = std::array<QString, 3>;

}  // namespace

// Each test writes its own Magazzino.pro into the folder the recording seam is installed over,
// builds the summary menu and the inventory window on it, and reads their controls; m_dir holds
// that folder for the whole run.
class TestRiepilogo : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

    // Replaces the archive with one encoded record per article, in the given order. Only code,
    // category and value vary, so every expected line carries the make, cost and stock fixed
    // below.
    void writeArchive(const QList<Article>& articles)
    {
        QByteArray bytes;
        for (const Article& a : articles) {
            Record r(TSchedaArticolo());
            r.set("Codice", a[0]);
            r.set("Tipologia", a[1]);
            r.set("Valore", a[2]);
            // These three fixed values are why inventoryLine and printText expect "Bosch", "Costo:
            // € 1,5" and "Giacenza: 7" on every line.
            r.set("Marca", "Bosch");
            r.set("Costo", "1,5");
            r.set("Giacenza", "7");
            bytes += TSchedaArticolo().encode(r);
        }
        WriteFile(m_seam->folder + "Magazzino.pro", bytes);
    }

private slots:
    void init()
    {
        // A fresh seam per test, rooted in the temporary folder, so messages and modal hooks
        // recorded by one test are not seen by the next.
        m_seam = RecordingSeam::install(m_dir.path());
        // Each test starts with no archive in place until writeArchive creates one.
        QFile::remove(m_seam->folder + "Magazzino.pro");
    }

    void cleanup() { ExpectScriptUsed(); }

    // Each row gives the archive, the text typed in the menu's category box, then the expected
    // codes in order, the title and the total line. Totals add the stored values: 10,50 + 2,25 =
    // 12,75 for the two oil categories, and 10,50 + 2,25 + 100 + 1 = 113,75 for all four.
    void inventory_data()
    {
        QTest::addColumn<QList<Article>>("articles");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("total");
        const QList<Article> oils = {{"B", "Olio motore", "10,50"}, {"A", "Filtri olio", "2,25"},
                                     {"C", "Freni", "100"}, {"D", "", "1"}};
        QTest::newRow("olio selects both oil categories") << oils << "olio" << QStringList{"A", "B"} << "olio"
                                                          << "\u20AC 12,75";
        QTest::newRow("case of A-Z ignored") << oils << "OLIO" << QStringList{"A", "B"} << "OLIO" << "\u20AC 12,75";
        QTest::newRow("no category: every article") << oils << "" << QStringList{"A", "B", "C", "D"}
                                                    << "Tutti gli articoli in magazzino." << "\u20AC 113,75";
        QTest::newRow("a single blank lists every article") << oils << " " << QStringList{"A", "B", "C", "D"}
                                                            << "Tutti gli articoli in magazzino." << "\u20AC 113,75";
        // "olio " matches "Olio motore", where a blank follows the word, but not "Filtri olio",
        // where the text ends after it, so only B is listed and the total is 10,50.
        QTest::newRow("trailing blank must be followed by a blank")
            << oils << "olio " << QStringList{"B"} << "olio" << "\u20AC 10,50";
        QTest::newRow("10,5 and 2") << QList<Article>{{"A", "", "10,5"}, {"B", "", "2"}} << ""
                                    << QStringList{"A", "B"} << "Tutti gli articoli in magazzino." << "\u20AC 12,50";
        // The total is rounded to four decimals, 1,23456 giving 1,2346, while a total with fewer
        // decimals is shown with two, as 12,5 becomes 12,50 in the row above.
        QTest::newRow("four decimals kept") << QList<Article>{{"A", "", "1,23456"}} << "" << QStringList{"A"}
                                            << "Tutti gli articoli in magazzino." << "\u20AC 1,2346";
        QTest::newRow("empty archive") << QList<Article>{} << "" << QStringList{}
                                       << "Tutti gli articoli in magazzino." << "\u20AC 0,00";
        // An article with no category does not match a category that was asked for, so nothing is
        // listed, yet the title still names the text asked for.
        QTest::newRow("category asked, none categorised: the title names it")
            << QList<Article>{{"A", "", "1"}} << "olio" << QStringList{} << "olio" << "\u20AC 0,00";
        QTest::newRow("equal lines both counted")
            << QList<Article>{{"A", "", "1"}, {"A", "", "1"}} << "" << QStringList{"A", "A"}
            << "Tutti gli articoli in magazzino." << "\u20AC 2,00";
    }

    void inventory()
    {
        QFETCH(QList<Article>, articles);
        QFETCH(QString, category);
        QFETCH(QStringList, codes);
        QFETCH(QString, title);
        QFETCH(QString, total);
        writeArchive(articles);
        TfrmMenuRiepilogo menu;
        SetControlText(&menu, "txtTipologia", category);
        // The category text is set on the menu before the inventory window is built over it.
        TfrmRiepilogo inventory(&menu);
        inventory.show();
        QStringList listed;
        for (const QString& line : inventory.lines())
            listed << line.left(30).trimmed();
        QCOMPARE(listed, codes);
        QCOMPARE(ControlText(&inventory, "titTipologia"), title);
        QCOMPARE(ControlText(&inventory, "lblTotale"), total);
        QCOMPARE(ControlText(&inventory, "panInfo"),
                 QStringLiteral("Il presente inventario contiene %1 articoli.").arg(codes.size()));
        QCOMPARE(inventory.printTitle(), "Inventario merce - Tipologia: " + title);
        const QStringList tail = {"--------------------------", "VALORE TOTALE: " + total};
        // The print is the listed lines followed by a dashed separator and the total line, so
        // printLines must stay lines() plus exactly this tail.
        QCOMPARE(inventory.printLines(), inventory.lines() + tail);
        QVERIFY(m_seam->messages.isEmpty());
    }

    void inventoryLine()
    {
        writeArchive({{"FLT-01", "", "10,5"}});
        TfrmMenuRiepilogo menu;
        TfrmRiepilogo inventory(&menu);
        inventory.show();
        QCOMPARE(inventory.lines(),
                 QStringList{"FLT-01                          Bosch                                     "
                             "Costo: \u20AC 1,5           Giacenza: 7             Valore: \u20AC 10,5"});
        // In the fixed-width line the value label starts at character 121.
        QCOMPARE(inventory.lines()[0].indexOf("Valore"), 131 - 10);
    }

    void badValueSaysSoInsteadOfAShortTotal()
    {
        // The middle value "dieci" is not a number, so the window reports the archive error and
        // lists nothing, rather than showing 3,00 from the other two.
        writeArchive({{"A", "", "1,00"}, {"B", "", "dieci"}, {"C", "", "2,00"}});
        TfrmMenuRiepilogo menu;
        TfrmRiepilogo inventory(&menu);
        inventory.show();
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        QVERIFY(inventory.lines().isEmpty());
        QCOMPARE(ControlText(&inventory, "lblTotale"), QString());
        QCOMPARE(ControlText(&inventory, "panInfo"), QStringLiteral("Il presente inventario contiene 0 articoli."));
    }

    void findBox()
    {
        writeArchive({{"A1", "", "1"}, {"B2", "", "1"}, {"C3", "", "1"}});
        TfrmMenuRiepilogo menu;
        TfrmRiepilogo inventory(&menu);
        inventory.show();
        // Lower case "b2" still finds code B2, selecting row 1 of the three.
        SetControlText(&inventory, "txtTrova", "b2");
        Click(&inventory, "btnTrova");
        QCOMPARE(ControlAs<QListWidget>(&inventory, "lstRecords")->currentRow(), 1);

        writeArchive({});
        TfrmRiepilogo empty(&menu);
        empty.show();
        // Pressing find over an empty list gives an information message instead of selecting a
        // row.
        Click(&empty, "btnTrova");
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Information);
        QCOMPARE(m_seam->lastMessage().text, MsgSearchEmptyList);
    }

    void printText()
    {
        writeArchive({{"A1", "Olio", "10,50"}, {"B2", "Olio", "2,25"}});
        TfrmMenuRiepilogo menu;
        SetControlText(&menu, "txtTipologia", "olio");
        TfrmRiepilogo inventory(&menu);
        inventory.show();
        const QString pdf = m_seam->folder + "Inventario.pdf";
        // simplified() collapses the padding between columns into single blanks, hence one space
        // between fields below; the value 10,50 is printed as stored.
        QVERIFY(WritePdf(PrepareListPrint(inventory.printTitle(), inventory.printLines()), pdf));
        const QString text = PdfText(pdf).simplified();
        QVERIFY2(text.contains("Inventario merce - Tipologia: olio"), qPrintable(text));
        QVERIFY(text.contains("A1 Bosch Costo: \u20AC 1,5 Giacenza: 7 Valore: \u20AC 10,50"));
        QVERIFY(text.contains("-------------------------- VALORE TOTALE: \u20AC 12,75"));
    }

    // On a workshop's screen the inventory window and the inventory it
    // opens read whole, the inventory with the widest total it can show (a
    // sign, fifteen digits and an exponent).
    void wholeOnAWorkshopScreen_data()
    {
        QTest::addColumn<bool>("inventory");  // or the inventory window, filled in
        QTest::newRow("inventory window") << false;
        QTest::newRow("goods inventory") << true;
    }
    void wholeOnAWorkshopScreen()
    {
        QFETCH(bool, inventory);
        // The second value is -0,00000000888888E307, so the sum is -8,88888888888888E307, fifteen
        // significant digits in exponent form that the total label must fit.
        writeArchive({{"A1", "Olio motore", "-8,88888888E307"}, {"A2", "Olio motore", "-8,88888E298"}});
        TfrmMenuRiepilogo menu;
        menu.show();
        Type(&menu, "txtTipologia", "Olio motore");
        TfrmRiepilogo goods(&menu);
        // The menu is checked unless the row asks for the inventory, which is then shown and
        // checked instead.
        QWidget* window = &menu;
        if (inventory) {
            goods.show();
            QCOMPARE(ControlText(&goods, "lblTotale"), QStringLiteral("\u20AC -8,88888888888888E307"));
            window = &goods;
        }
        const QStringList faults = ScreenFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void inventoryWindow()
    {
        writeArchive({{"A1", "Freni", "3"}});
        QWidget mainMenu;
        // The exit button brings back the window registered as TfrmAvvio, so a plain widget is
        // registered under that name to observe it.
        windows().put("TfrmAvvio", &mainMenu);
        TfrmMenuRiepilogo menu;
        QCOMPARE(menu.windowTitle(), QStringLiteral(" Motrivo 3.0 - Inventario Merce"));
        menu.show();
        Type(&menu, "txtTipologia", "fre");
        // Hiding and showing again is what should clear the category box.
        menu.hide();
        menu.show();
        QCOMPARE(ControlText(&menu, "txtTipologia"), QString());  // each showing empties it
        Type(&menu, "txtTipologia", "fre");
        QStringList seen;
        // The hook runs while the inventory dialog is open: it records the dialog's name, title,
        // title label and total, and whether the menu's waiting label is visible at that moment;
        // returning Rejected closes the dialog.
        m_seam->onModal([&](QDialog* d) {
            seen << d->objectName() << d->windowTitle() << ControlText(d, "titTipologia")
                 << ControlText(d, "lblTotale");
            seen << QString::number(Control(&menu, "lblAttendere")->isVisible());
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(Control(&menu, "btnVisualizza"), Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"frmRiepilogo", " Motrivo 3.0 - Inventario Merce", "fre", "\u20AC 3,00", "1"}));
        // Once the dialog has closed, the waiting label is hidden again.
        QVERIFY(!Control(&menu, "lblAttendere")->isVisible());

        m_seam->onModal([&](QDialog* d) {
            seen = {ControlText(d, "lblTitolo")};
            return int(QDialog::Rejected);
        });
        // The guide button opens a dialog whose title label the second hook records.
        Click(&menu, "imgGuida");
        QCOMPARE(seen, QStringList{"Visualizzazione inventario merce."});

        Click(&menu, "imgEsci");
        QVERIFY(!menu.isVisible());
        QVERIFY(mainMenu.isVisible());
        // mainMenu lives on this function's stack, so its registry entry is cleared before it is
        // destroyed and later tests find no pointer to it.
        windows().put("TfrmAvvio", nullptr);
    }
};

// Q_CONSTRUCTOR_FUNCTION runs UseWorkshopScreen during static initialisation, before the main that
// QTEST_MAIN defines.
Q_CONSTRUCTOR_FUNCTION(UseWorkshopScreen)
QTEST_MAIN(TestRiepilogo)
#include "tst_riepilogo.moc"
