// The job-card year menu as a user meets it: the year fields, the two "Apri"
// boxes writing into their windows, the close routing and the help; and the
// year-menu design's own columns (a box without a year, the logo link) on a
// menu of the test's.
#include "app/startup.h"
#include "ui/controls.h"
#include "ui/help.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/widgets.h"
#include "ui/windownames.h"
#include "designs/yearmenu.h"
#include "jobcards/menulavoro.h"

#include "fixtures.h"
#include "recordingseam.h"
#include "yearmenutests.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The job-card editor as far as the menu relies on it: its lblFile.
QWidget* EditorStandIn()
{
    // Registered under kTfrmLavoro by the setup lambda in the constructor, so the menu finds it by
    // that name; its caption starts as the section caption, and apriWritesItsWindow expects the
    // menu to replace it with the caption that carries the year.
    auto* w = new SectionWindow(QStringLiteral("frmLavoro"), SectionCaption(QStringLiteral("Archivio Schede di Lavoro")));
    // Kept hidden because the tests read only its text: apriWritesItsWindow expects the year
    // archive's path in it, and yearThatIsNotFourDigitsIsRefused expects it to stay empty.
    Named<QLabel>(w, QStringLiteral("lblFile"))->hide();
    return w;
}

// A menu of the design with the columns the job-card menu leaves out: a box
// that opens its window without a year, and the logo link.
class TestMenu : public YearMenu {
public:
    // The first box has every year column, so opening it with "2024" should write m_dir/2024.fat
    // into lblFile and "2024" into lblAnno and set the title " Fatture anno 2024"; the second has
    // no year field, extension or caption, so boxWithoutYearAndLogoLink expects it to open
    // whatever the year field holds.
    static constexpr YearBox Boxes[] = {
        {.tag = "fatture",
         .window = "TestTarget",
         .heading = "intFatture",
         .headingText = "Emissione:",
         .button = "btnApriFatture",
         .yearField = "txtAnnoFatture",
         .yearLabel = "titAnnoFatture",
         .extension = ".fat",
         .caption = " Fatture anno ",
         .yearInto = "lblAnno"},
        {.tag = "statistiche", .window = "TestChart", .heading = "intStats", .headingText = "Grafici:",
         .button = "btnApriRiepStats"},
    };
    // Reuses the job-card help topic, and sets logoLink so that imgEmail and lnkWeb are present;
    // Boxes is a static constexpr array, so the span it gives outlives every menu built from it.
    static constexpr YearMenuConfig Config{.form = "frmTestMenu",
                                           .title = "Prova",
                                           .information = "Prova.",
                                           .boxes = Boxes,
                                           .helpTitle = "Prova.",
                                           .helpTopic = "menulavoro",
                                           .logoLink = true};
    TestMenu() : YearMenu(Config) {}
    // Counts calls to the override below, which stands in for the logo dialog so the test can
    // check both clicks without a modal opening.
    int logoClicks = 0;

protected:
    // Both imgEmail and lnkWeb must reach this override for boxWithoutYearAndLogoLink to see two
    // clicks.
    void lnkWebClick() override { ++logoClicks; }
};

}  // namespace

class TestMenuLavoro : public YearMenuTests {
    Q_OBJECT

public:
    // The way in: the main menu's "Lavoro" tile.
    TestMenuLavoro()
        : YearMenuTests({"imgLavoro", kTfrmMenuLavoro, "txtAnnoLavoro", "btnApriLavoro",
                         {kTfrmLavoro, kTfrmMenuRiepLavoro},
                         [] { windows().put(QLatin1String(kTfrmLavoro), EditorStandIn()); }})
    {
    }

private slots:
    void showingProposesTheCurrentYear();
    void apriWritesItsWindow_data();
    void apriWritesItsWindow();
    void yearThatIsNotFourDigitsIsRefused_data();
    void yearThatIsNotFourDigitsIsRefused();
    void yearFieldTakesDigitsOnly_data();
    void yearFieldTakesDigitsOnly();
    void enterMovesToApriWithoutOpening();
    void showingAgainForgetsTheYearOpened();
    void helpShowsTheJobCardText();
    void boxWithoutYearAndLogoLink();

private:
    QWidget* editor() { return windows().get(QLatin1String(kTfrmLavoro)); }
    QWidget* summary() { return windows().get(QLatin1String(kTfrmMenuRiepLavoro)); }
};

void TestMenuLavoro::showingProposesTheCurrentYear()
{
    QCOMPARE(menu()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Emissione Schede di Lavoro"));
    QCOMPARE(ControlText(menu(), "lblInformazioni"),
             QStringLiteral("In questo ambiente \u00E8 possibile emettere Schede di Lavoro da utilizzarsi "
                            "dall'accettazione dei veicoli in officina alla loro riconsegna ai clienti."));
    // Both year fields start on the same proposed year; showingAgainForgetsTheYearOpened expects
    // them back on it after a year was opened.
    QCOMPARE(ControlText(menu(), "txtAnnoLavoro"), QStringLiteral("2026"));
    QCOMPARE(ControlText(menu(), "txtAnnoRiepLavoro"), QStringLiteral("2026"));
    // No box has been opened yet, so the route is still the starting one.
    QCOMPARE(route(), QStringLiteral("avvio"));
    QCOMPARE(menu()->focusWidget()->objectName(), QStringLiteral("txtAnnoLavoro"));
    // A four-character limit, which is why yearFieldTakesDigitsOnly sees a typed fifth digit
    // dropped.
    QCOMPARE(ControlAs<QLineEdit>(menu(), "txtAnnoRiepLavoro")->maxLength(), 4);
    // The title band and the illustration.
    for (const char* picture : {"imgLogo01", "imgLogo02", "imgLogo03", "icoMacchinario"})
        QCOMPARE(PictureFault(menu(), QLatin1String(picture)), QString());
}

void TestMenuLavoro::apriWritesItsWindow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("yearControls");
    QTest::newRow("editor on 2014") << "txtAnnoLavoro" << "btnApriLavoro" << "2014" << kTfrmLavoro << "lavoro"
                                    << " Motrivo 3.0 - Archivio Schede di Lavoro anno 2014" << QStringList();
    // Only the year's length is checked, so "0000" opens the editor like any other four-digit
    // year.
    QTest::newRow("editor on 0000") << "txtAnnoLavoro" << "btnApriLavoro" << "0000" << kTfrmLavoro << "lavoro"
                                    << " Motrivo 3.0 - Archivio Schede di Lavoro anno 0000" << QStringList();
    // Only the summary gets the year in its own year field and both interval bounds; the editor's
    // rows expect no year controls.
    QTest::newRow("summary on 2014")
        << "txtAnnoRiepLavoro" << "btnApriRiepLavoro" << "2014" << kTfrmMenuRiepLavoro << "rieplavoro"
        << " Motrivo 3.0 - Riepilogo Schede di Lavoro anno 2014"
        << QStringList{"txtAnno", "lblAnnoInizio", "lblAnnoFine"};
}

void TestMenuLavoro::apriWritesItsWindow()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, year);
    QFETCH(QString, window);
    QFETCH(QString, tag);
    QFETCH(QString, caption);
    QFETCH(QStringList, yearControls);
    // The other box's year must not leak into this one.
    Retype(menu(), field == "txtAnnoLavoro" ? "txtAnnoRiepLavoro" : "txtAnnoLavoro", "1999");
    // Retype replaces the field's whole text, so only `year` is in the box being opened.
    Retype(menu(), field, year);
    Click(menu(), button);

    QWidget* target = windows().get(window);
    QVERIFY(target->isVisible());
    // Opening a box hides both the year menu and the main menu behind the target window.
    QVERIFY(!menu()->isVisible());
    QVERIFY(!mainMenu()->isVisible());
    // The route takes the tag of the box opened: "lavoro" or "rieplavoro".
    QCOMPARE(route(), tag);
    QCOMPARE(target->windowTitle(), caption);
    // Both boxes open the same archive, for example m_dir/2014.lav for "2014"; only the window
    // that receives it differs.
    QCOMPARE(ControlText(target, "lblFile"), m_dir->path() + u'/' + year + ".lav");
    for (const QString& control : yearControls)
        QCOMPARE(ControlText(target, control), year);
    QVERIFY(m_seam->messages.isEmpty());
    // The menu opened no file.
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestMenuLavoro::yearThatIsNotFourDigitsIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("year");
    for (const char* box : {"Lavoro", "RiepLavoro"}) {
        const QString field = QStringLiteral("txtAnno") + QLatin1String(box);
        const QString button = QStringLiteral("btnApri") + QLatin1String(box);
        // addRow formats the name, giving rows such as "Lavoro: empty" and "RiepLavoro: one
        // digit", three for each box.
        QTest::addRow("%s: empty", box) << field << button << "";
        QTest::addRow("%s: three digits", box) << field << button << "201";
        QTest::addRow("%s: one digit", box) << field << button << "7";
    }
}

void TestMenuLavoro::yearThatIsNotFourDigitsIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, year);
    // The captions are saved first, so the checks below prove that a refused year leaves both
    // windows exactly as they were.
    const QString editorCaption = editor()->windowTitle();
    const QString summaryCaption = summary()->windowTitle();
    Retype(menu(), field, year);
    menu()->setFocus();  // the button click takes the focus away from the field
    Click(menu(), button);

    checkYearRefused(field);
    QCOMPARE(ControlText(editor(), "lblFile"), QString());
    QCOMPARE(editor()->windowTitle(), editorCaption);
    QCOMPARE(ControlText(summary(), "lblFile"), QStringLiteral("FilePath"));
    QCOMPARE(ControlText(summary(), "txtAnno"), QString());
    QCOMPARE(summary()->windowTitle(), summaryCaption);
    QVERIFY(!editor()->isVisible() && !summary()->isVisible());
}

void TestMenuLavoro::yearFieldTakesDigitsOnly_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // Typed text is filtered one character at a time: "2a,0-1x5" keeps only its four ASCII digits
    // and shows "2015".
    QTest::newRow("typed letters, comma and minus are swallowed") << false << "2a,0-1x5" << "2015";
    QTest::newRow("typed blanks are swallowed") << false << " 20 15" << "2015";
    QTest::newRow("a fifth digit does not go in") << false << "20156" << "2015";
    // Full-width digits count as digits in Unicode but are still dropped, so only ASCII 0-9 get
    // through.
    QTest::newRow("typed full-width digits are swallowed") << false << "\uFF12\uFF10" << "";
    QTest::newRow("pasted year") << true << "2015" << "2015";
    // Pasted text is accepted or refused whole, so " 24 " leaves the field empty instead of
    // keeping "24".
    QTest::newRow("pasted blanks around a year are refused") << true << " 24 " << "";
    QTest::newRow("pasted letter is refused whole") << true << "20a5" << "";
    QTest::newRow("pasted full-width digits are refused") << true << "\uFF12\uFF10\uFF11\uFF15" << "";
    QTest::newRow("pasted path is refused") << true << "../x" << "";
}

void TestMenuLavoro::yearFieldTakesDigitsOnly()
{
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    for (const char* name : {"txtAnnoLavoro", "txtAnnoRiepLavoro"}) {
        // Each field is emptied first, so the result depends only on this row's input.
        Retype(menu(), QLatin1String(name), QString());
        auto* field = ControlAs<QLineEdit>(menu(), QLatin1String(name));
        if (pasted) {
            // As the field's context menu pastes.
            QApplication::clipboard()->setText(input);
            field->paste();
        } else {
            Type(menu(), QLatin1String(name), input);
        }
        QCOMPARE(field->text(), shown);
    }
}

void TestMenuLavoro::enterMovesToApriWithoutOpening()
{
    // The trailing "\r" is an Enter key; it moves the focus to that box's Apri button but does not
    // open anything.
    Retype(menu(), "txtAnnoLavoro", "2015\r");
    QCOMPARE(menu()->focusWidget()->objectName(), QStringLiteral("btnApriLavoro"));
    Retype(menu(), "txtAnnoRiepLavoro", "2016\r");
    QCOMPARE(menu()->focusWidget()->objectName(), QStringLiteral("btnApriRiepLavoro"));
    QVERIFY(menu()->isVisible());
    QCOMPARE(route(), QStringLiteral("avvio"));
    // The summary's year field stays empty, which shows that the summary was not filled either.
    QCOMPARE(ControlText(summary(), "txtAnno"), QString());
    // A second Enter presses the button it reached.
    QTest::keyClick(menu()->focusWidget(), Qt::Key_Return);
    QVERIFY(summary()->isVisible());
    QCOMPARE(ControlText(summary(), "txtAnno"), QStringLiteral("2016"));
}

void TestMenuLavoro::showingAgainForgetsTheYearOpened()
{
    Retype(menu(), "txtAnnoLavoro", "2014");
    // Opening the editor changes the route and hides the menu; the checks below show that the next
    // showing resets both year fields and the route.
    Click(menu(), "btnApriLavoro");
    QVERIFY(editor()->isVisible());
    // The editor goes back to the main menu, and the tile shows the menu again.
    editor()->close();
    QVERIFY(mainMenu()->isVisible());
    // The main menu's button shows the job-card menu again.
    Click(mainMenu(), "btnLavoro");
    QCOMPARE(ControlText(menu(), "txtAnnoLavoro"), QStringLiteral("2026"));
    QCOMPARE(ControlText(menu(), "txtAnnoRiepLavoro"), QStringLiteral("2026"));
    QCOMPARE(route(), QStringLiteral("avvio"));
    // Closing the year menu returns to the main menu and leaves the editor hidden.
    menu()->close();
    QVERIFY(mainMenu()->isVisible());
    QVERIFY(!editor()->isVisible());
}

void TestMenuLavoro::helpShowsTheJobCardText()
{
    const HelpShown help = ClickForHelp(menu(), "imgGuida");
    // The help opens exactly one modal, the help window.
    QCOMPARE(m_seam->modals.size(), 1);
    QCOMPARE(m_seam->modals[0].name, QStringLiteral("frmGuida"));
    QCOMPARE(help.title, QStringLiteral("Emissione Schede di Lavoro."));
    // The memo shows the topic's nine paragraphs.
    QCOMPARE(help.paragraphs, HelpText("menulavoro").split(QStringLiteral("\r\n\r\n")));
    // The help text is split on blank lines ("\r\n\r\n"), and the topic gives nine pieces.
    QCOMPARE(help.paragraphs.size(), 9);
    QVERIFY(menu()->isVisible());
}

void TestMenuLavoro::boxWithoutYearAndLogoLink()
{
    // The box names "TestTarget" and "TestChart" as its windows, so these must be registered under
    // exactly those names; only the year box's target needs lblFile and the lblAnno named by
    // yearInto.
    auto* target = new SectionWindow(QStringLiteral("frmTarget"), QStringLiteral("Target"));
    Named<QLabel>(target, QStringLiteral("lblFile"));
    Named<QLabel>(target, QStringLiteral("lblAnno"));
    auto* chart = new SectionWindow(QStringLiteral("frmChart"), QStringLiteral("Chart"));
    windows().put(QStringLiteral("TestTarget"), target);
    windows().put(QStringLiteral("TestChart"), chart);
    auto* testMenu = new TestMenu;
    windows().put(QStringLiteral("TestMenu"), testMenu);
    testMenu->show();

    // The link and its picture open the section's logo dialog; the menu stays.
    Click(testMenu, "imgEmail");
    // A real mouse click on the link label, next to the picture click above.
    QTest::mouseClick(Control(testMenu, "lnkWeb"), Qt::LeftButton);
    QCOMPARE(testMenu->logoClicks, 2);
    QVERIFY(testMenu->isVisible());

    // A box without a year opens its window whatever the year field holds.
    Retype(testMenu, "txtAnnoFatture", "20");
    Click(testMenu, "btnApriRiepStats");
    QVERIFY(m_seam->messages.isEmpty());
    QVERIFY(chart->isVisible());
    QVERIFY(!testMenu->isVisible());
    // A box without a year still sets the route to its own tag.
    QCOMPARE(testMenu->route(), QStringLiteral("statistiche"));
    // The chart keeps its own title, because that box has no caption to write.
    QCOMPARE(chart->windowTitle(), QStringLiteral("Chart"));

    // Shown again by hand, since opening the chart hid the menu.
    testMenu->show();
    Retype(testMenu, "txtAnnoFatture", "2024");
    Click(testMenu, "btnApriFatture");
    QVERIFY(target->isVisible());
    // The box's extension replaces ".lav", so this archive ends in ".fat".
    QCOMPARE(ControlText(target, "lblFile"), m_dir->path() + QStringLiteral("/2024.fat"));
    QCOMPARE(ControlText(target, "lblAnno"), QStringLiteral("2024"));
    QCOMPARE(target->windowTitle(), QStringLiteral(" Fatture anno 2024"));
}

QTEST_MAIN(TestMenuLavoro)
#include "tst_menulavoro.moc"
