// The invoice year menu as a user meets it from the main menu: the year
// handed to the invoice editor (its archive and caption), the revenue
// chart's box, the close routing, the logo link and the section's help.
#include "app/startup.h"
#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/windownames.h"
#include "invoices/statistiche.h"

#include "fixtures.h"
#include "recordingseam.h"
#include "yearmenutests.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

// Fixture for the invoice year menu, set up through YearMenuTests with the main menu's tile, the
// menu's window name, its year field, its open button and the two windows the menu may open;
// menu(), route(), windows(), mainMenu(), m_seam and m_dir all come from that base.
class TestMenuFatture : public YearMenuTests {
    Q_OBJECT

public:
    // The way in: the main menu's "Proforma" tile.
    TestMenuFatture()
        : YearMenuTests({"imgProforma", kTfrmMenuFatture, "txtAnnoFatture", "btnApriFatture",
                         {kTfrmFatture, kTfrmStatistiche}})
    {
    }

private slots:
    void showingProposesTheCurrentYear();
    void yearTable_data();
    void yearTable();
    void chartBoxOpensTheChartWithoutAYear();
    void editorAndChartCloseToTheMainMenu_data();
    void editorAndChartCloseToTheMainMenu();
    void logoLinkOpensTheLogoDialog_data();
    void logoLinkOpensTheLogoDialog();
    void helpShowsTheSectionText();

private:
    // yearTable reads the editor's caption before anything is clicked, so this registry lookup
    // must return the window even when it has not been opened yet.
    QWidget* editor() { return windows().get(QLatin1String(kTfrmFatture)); }
    QWidget* chart() { return windows().get(QLatin1String(kTfrmStatistiche)); }
    // Replaces the whole text of the year field, so each row starts from exactly the text under
    // test.
    void retypeYear(const QString& text) { Retype(menu(), QStringLiteral("txtAnnoFatture"), text); }
};

void TestMenuFatture::showingProposesTheCurrentYear()
{
    // Only showing the menu is checked here: no click happens, so the route stays "avvio" and the
    // year field holds the focus.
    QCOMPARE(menu()->objectName(), QStringLiteral("frmMenuFatture"));
    QCOMPARE(menu()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Emissione fatture proforma"));
    QCOMPARE(ControlText(menu(), "lblInformazioni"),
             QStringLiteral("In questo ambiente \u00E8 possibile emettere fatture proforma per i propri clienti e "
                            "visualizzare grafici statistici degli incassi mensili."));
    QCOMPARE(ControlText(menu(), "intAnnoFatture"), QStringLiteral("Emissione fatture proforma:"));
    QCOMPARE(ControlText(menu(), "intRiepStats"), QStringLiteral("Grafici statistici fatturato:"));
    QCOMPARE(ControlText(menu(), "txtAnnoFatture"), QStringLiteral("2026"));
    QCOMPARE(ControlAs<QLineEdit>(menu(), "txtAnnoFatture")->maxLength(), 4);
    QCOMPARE(route(), QStringLiteral("avvio"));
    QCOMPARE(menu()->focusWidget()->objectName(), QStringLiteral("txtAnnoFatture"));
    // The chart's box has no year of its own.
    QCOMPARE(menu()->findChildren<QLineEdit*>().size(), 1);
}

// A row is accepted only when its archive column is non-empty. "0000" passes while "202" is
// refused. Pasted rows go through the clipboard because " 24 " and "../x" are four characters
// each, so they pass maxLength and must be refused for their content.
void TestMenuFatture::yearTable_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("archive");  // empty: refused
    QTest::newRow("2024") << "2024" << false << "2024";
    QTest::newRow("0000") << "0000" << false << "0000";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("three digits") << "202" << false << "";
    QTest::newRow("pasted blanks around a year") << " 24 " << true << "";
    QTest::newRow("pasted path") << "../x" << true << "";
}

void TestMenuFatture::yearTable()
{
    QFETCH(QString, year);
    QFETCH(bool, pasted);
    QFETCH(QString, archive);
    // Caption taken before the click, so a refused year can be shown to leave it untouched.
    const QString caption = editor()->windowTitle();
    if (pasted) {
        // The field is emptied first so the paste replaces its text instead of adding to it.
        retypeYear(QString());
        QApplication::clipboard()->setText(year);
        ControlAs<QLineEdit>(menu(), "txtAnnoFatture")->paste();
    } else {
        retypeYear(year);
    }
    menu()->setFocus();  // the button click takes the focus away from the field
    Click(menu(), "btnApriFatture");

    if (archive.isEmpty()) {
        // On refusal the editor stays hidden and receives neither a file nor a year.
        checkYearRefused(QStringLiteral("txtAnnoFatture"));
        QVERIFY(!editor()->isVisible());
        QCOMPARE(ControlText(editor(), "lblFile"), QString());
        QCOMPARE(ControlText(editor(), "lblAnno"), QString());
        QCOMPARE(editor()->windowTitle(), caption);
    } else {
        QVERIFY(m_seam->messages.isEmpty());
        QVERIFY(editor()->isVisible());
        QVERIFY(!menu()->isVisible());
        QVERIFY(!mainMenu()->isVisible());
        QCOMPARE(route(), QStringLiteral("fatture"));
        // The archive path is the test directory, the year and ".fat"; for "2024" that gives
        // <dir>/2024.fat. The file is only named here: the check that follows shows it is not
        // created.
        QCOMPARE(ControlText(editor(), "lblFile"), m_dir->path() + u'/' + archive + ".fat");
        QCOMPARE(ControlText(editor(), "lblAnno"), archive);
        // The caption ends with the accepted year, for example "… proforma anno 2024".
        QCOMPARE(editor()->windowTitle(), " Motrivo 3.0 - Emissione fatture proforma anno " + archive);
    }
    // The menu opens no file and makes none.
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

// The year field is given "20", which the year button would refuse; the chart button ignores the
// field and still opens the chart with no message.
void TestMenuFatture::chartBoxOpensTheChartWithoutAYear()
{
    // Whatever the year field holds.
    retypeYear(QStringLiteral("20"));
    Click(menu(), "btnApriRiepStats");
    QVERIFY(m_seam->messages.isEmpty());
    QVERIFY(chart()->isVisible());
    QVERIFY(!menu()->isVisible());
    QCOMPARE(route(), QStringLiteral("statistiche_fat"));
    QVERIFY(qobject_cast<TfrmStatistiche*>(chart()));
    // The chart proposes the current year on its own year panel.
    QVERIFY(Control(chart(), "panAvvio")->isVisible());
    // The chart fills in the current year by itself, not the menu's "20", and has no archive file
    // yet.
    QCOMPARE(ControlText(chart(), "txtAnno"), QStringLiteral("2026"));
    QCOMPARE(ControlText(chart(), "lblFile"), QString());
    QCOMPARE(ControlText(editor(), "lblFile"), QString());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestMenuFatture::editorAndChartCloseToTheMainMenu_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    // Each row names the button that opens a window and that window's registry name, so both
    // windows go through the same close check.
    QTest::newRow("editor") << "btnApriFatture" << kTfrmFatture;
    QTest::newRow("chart") << "btnApriRiepStats" << kTfrmStatistiche;
}

void TestMenuFatture::editorAndChartCloseToTheMainMenu()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    // Opening either window hides the menu; closing it must bring back the main menu, not this
    // menu.
    Click(menu(), button);
    QWidget* opened = windows().get(window);
    QVERIFY(opened->isVisible());
    opened->close();
    QVERIFY(mainMenu()->isVisible());
    QVERIFY(!menu()->isVisible());
    // The tile shows the menu again, from the current year and the main menu's route.
    Click(mainMenu(), "btnProforma");
    QCOMPARE(ControlText(menu(), "txtAnnoFatture"), QStringLiteral("2026"));
    QCOMPARE(route(), QStringLiteral("avvio"));
}

void TestMenuFatture::logoLinkOpensTheLogoDialog_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("link") << "lnkWeb";
    QTest::newRow("its picture") << "imgEmail";
}

// The link receives a real mouse press, and its picture goes through the shared Click helper.
// Either way exactly one frmLogo modal must open, while the menu stays visible and the route does
// not change.
void TestMenuFatture::logoLinkOpensTheLogoDialog()
{
    QFETCH(QString, control);
    if (control == QStringLiteral("lnkWeb"))
        QTest::mouseClick(Control(menu(), control), Qt::LeftButton);
    else
        Click(menu(), control);
    QCOMPARE(m_seam->modals.size(), 1);
    QCOMPARE(m_seam->modals[0].name, QStringLiteral("frmLogo"));
    QVERIFY(menu()->isVisible());
    QCOMPARE(route(), QStringLiteral("avvio"));
}

void TestMenuFatture::helpShowsTheSectionText()
{
    // Eight paragraphs are expected. Paragraphs 1 and 5 are compared in full, and 3, 6 and 7 only
    // by fragments, so a change to the other wording does not break this test.
    const HelpShown help = ClickForHelp(menu(), "imgGuida");
    QCOMPARE(m_seam->modals.size(), 1);
    QCOMPARE(m_seam->modals[0].name, QStringLiteral("frmGuida"));
    QCOMPARE(help.title, QStringLiteral("Applicazione Emissione fatture proforma."));
    const QStringList& paragraphs = help.paragraphs;
    QCOMPARE(paragraphs.size(), 8);
    // The paragraphs given word for word.
    QCOMPARE(paragraphs[1],
             QStringLiteral("E' possibile utilizzare un logo personalizzato da far apparire nelle fatture proforma e "
                            "si pu\u00F2 stabilire da che numero far partire la numerazione automatica dei documenti. "
                            "Il calcolo del totale e dell'ammontare dell'IVA in base all'aliquota specificata \u00E8 "
                            "un'operazione effettuata automaticamente dal programma. Se l'articolo o servizio da "
                            "fatturare \u00E8 esente da IVA, bisogna spuntare la relativa casella. Tutti gli importi "
                            "sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e arrotondamento "
                            "del totale ai due centesimi."));
    QCOMPARE(paragraphs[5],
             QStringLiteral("La casella Saldata va spuntata quando la fattura proforma \u00E8 stata saldata dal "
                            "cliente. E' anche possibile applicare una percentuale di sconto ad ogni articolo "
                            "riportato nel documento."));
    QVERIFY(paragraphs[3].startsWith(QStringLiteral("Per inserire un nuovo documento in archivio")));
    QVERIFY(paragraphs[3].contains(QStringLiteral("dei documenti da un numero superiore")));
    QVERIFY(paragraphs[6].endsWith(QStringLiteral("L'applicazione consente anche di visualizzare e stampare il "
                                                  "riepilogo mensile, trimestrale o annuale delle fatture proforma "
                                                  "emesse.")));
    QVERIFY(paragraphs[7].contains(QStringLiteral("fatture proforma emesse nell'anno solare selezionato.")));
    // The help dialog is modal over the menu and leaves it on screen.
    QVERIFY(menu()->isVisible());
}

// Builds the test executable's main around this class; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMenuFatture)
#include "tst_menufatture.moc"
