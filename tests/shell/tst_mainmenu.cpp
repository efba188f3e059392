// The main menu: section tiles, about, splash and help windows, links, exit.
#include "app/startup.h"
#include "ui/help.h"
#include "ui/registry.h"
#include "ui/windowkinds.h"
#include "shell/avvio.h"
#include "shell/crypt.h"
#include "vehicles/depositopne.h"

#include "ui/controls.h"
#include "fixtures.h"
#include "recordingseam.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

// Each test starts from init's fresh folder, seam and shown menu, and cleanup drops every
// registered window. Most tests script a modal dialog through m_seam->onModal before the click
// that opens it, and read the dialog's controls inside the hook, while the dialog still exists.
class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tileShowsItsSection_data();
    void tileShowsItsSection();
    void tyreTileShowsTheTyreEditor();
    void informationWindowsAreModal_data();
    void informationWindowsAreModal();
    void picturesHoldTheirTexts_data();
    void picturesHoldTheirTexts();
    void linksOpenTheirTarget_data();
    void linksOpenTheirTarget();
    void overviewHelp();
    void helpWindowKeepsItsSizeWhateverTheText();
    void mainHelpTextShape();
    void siteOpensTheBareAddress();
    void esciQuits();
    void closingTheMenuQuits();

private:
    // Looked up in the window registry by form name on every call rather than kept, because
    // cleanup clears the registry between tests.
    QWidget* menu() { return windows().get(QStringLiteral("TfrmAvvio")); }
    // One temporary folder per test; init replaces it, and QTemporaryDir removes the old folder
    // when the previous object is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records what the code under test asks of the outside: quits, messages, modal dialogs with
    // name and caption, opened targets, and the program folder.
    RecordingSeam* m_seam = nullptr;
};

void TestMainMenu::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_seam = RecordingSeam::install(m_dir->path());
    // Registers the window kinds that menu() and the tests look up by name.
    RegisterWindows();
    menu()->show();
}

void TestMainMenu::cleanup()
{
    // Checked while the test's windows are still registered; the clear after it is what lets
    // tileShowsItsSection find its section window not yet created.
    ExpectScriptUsed();
    windows().clear();
}

// Twelve sections, each reached from two controls, give 24 rows. For the row imgClienti: window
// TfrmClienti, expected objectName frmClienti, and the caption made of the common prefix, leading
// space included, and Anagrafica Clienti.
void TestMainMenu::tileShowsItsSection_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    const struct {
        const char* tile;
        const char* window;
        const char* title;
    } sections[] = {
        {"Automezzi", "TfrmFlotta", "Parco Automezzi"},
        {"Clienti", "TfrmClienti", "Anagrafica Clienti"},
        {"Fornitori", "TfrmFornitori", "Anagrafica Fornitori"},
        {"Preventivi", "TfrmPreventiviBrevi", "Emissione Preventivi"},
        {"Lavoro", "TfrmMenuLavoro", "Emissione Schede di Lavoro"},
        {"Magazzino", "TfrmMagazzino", "Magazzino Autoricambi"},
        {"Inventario", "TfrmMenuRiepilogo", "Inventario Merce"},
        {"DDT", "TfrmMenuDDT", "Emissione DDT"},
        {"Scadenzario", "TfrmScadenzario", "Scadenzario Manutenzioni"},
        {"Proforma", "TfrmMenuFatture", "Emissione fatture proforma"},
        {"Pneumatici", "TfrmDepositoPne", "Pneumatici in deposito"},
        {"Attrezzature", "TfrmAttrezzature", "Inventario Attrezzature"},
    };
    for (const char* kind : {"img", "btn"}) {
        for (const auto& s : sections) {
            const QString control = QLatin1String(kind) + QLatin1String(s.tile);
            const QString window = QLatin1String(s.window);
            // mid(1) drops the window kind's leading T, which gives the objectName the form must
            // carry.
            QTest::newRow(qPrintable(control)) << control << window << window.mid(1)
                                               << QStringLiteral(" Motrivo 3.0 - ") + QString::fromUtf8(s.title);
        }
    }
}

// A tile creates its section window on demand and swaps it for the menu; closing the section swaps
// back, with nothing quit, shown or asked along the way.
void TestMainMenu::tileShowsItsSection()
{
    QFETCH(QString, control);
    QFETCH(QString, window);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    // A section window is made the first time it is asked for.
    QVERIFY(!windows().isCreated(window));
    Click(menu(), control);
    QVERIFY(windows().isCreated(window));
    QWidget* section = windows().get(window);
    QVERIFY(section->isVisible());
    QCOMPARE(section->objectName(), form);
    QCOMPARE(section->windowTitle(), caption);
    QVERIFY(!menu()->isVisible());

    section->close();
    QVERIFY(!section->isVisible());
    QVERIFY(menu()->isVisible());
    // Closing a section window must not end the program, unlike closing the menu itself in
    // closingTheMenuQuits.
    QCOMPARE(m_seam->quits, 0);
    QVERIFY(m_seam->messages.isEmpty());
    QVERIFY(m_seam->modals.isEmpty());
}

// The tile and the pickers that name the tyre-storage editor reach the
// editor itself, on a blank record, not a stand-in window.
void TestMainMenu::tyreTileShowsTheTyreEditor()
{
    Click(menu(), QStringLiteral("btnPneumatici"));
    // qobject_cast gives null unless the registry holds the editor's own class, so the QVERIFY
    // after it fails on any other window registered under that name.
    auto* editor = qobject_cast<TfrmDepositoPne*>(windows().get(QStringLiteral("TfrmDepositoPne")));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(ControlText(editor, QStringLiteral("txtPreavviso")), QStringLiteral("0"));
    QCOMPARE(ControlText(editor, QStringLiteral("lblPosizione")), QString());
    editor->close();
    QVERIFY(menu()->isVisible());
}

// Each row: the menu picture that opens the window, the dialog's expected objectName and its
// caption, leading space included.
void TestMainMenu::informationWindowsAreModal_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("imgInfo") << QStringLiteral("imgInfo") << QStringLiteral("frmInfo")
                             << QStringLiteral(" Informazioni su Motrivo 3.0");
    QTest::newRow("imgCopyright") << QStringLiteral("imgCopyright") << QStringLiteral("frmSplash")
                                  << QStringLiteral(" Motrivo 3.0 - Verdanel Software");
    QTest::newRow("imgGuida") << QStringLiteral("imgGuida") << QStringLiteral("frmGuida")
                              << QStringLiteral(" Guida all'utilizzo del software");
}

// The hook gets the open dialog and returns its result code; the flags it sets are read only after
// Click returns.
void TestMainMenu::informationWindowsAreModal()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    bool menuVisibleBehind = false;
    bool closedByChiudi = false;
    m_seam->onModal([&](QDialog* d) {
        // Read inside the hook: the menu stays shown behind these dialogs, unlike behind a section
        // window.
        menuVisibleBehind = menu()->isVisible();
        // "Chiudi" is the way out of each of them.
        Click(d, QStringLiteral("btnChiudi"));
        closedByChiudi = !d->isVisible();
        return int(QDialog::Rejected);
    });
    Click(menu(), control);
    QCOMPARE(m_seam->modals.size(), 1);
    QCOMPARE(m_seam->modals[0].name, name);
    QCOMPARE(m_seam->modals[0].caption, caption);
    QVERIFY(menuVisibleBehind);
    QVERIFY(closedByChiudi);
    QVERIFY(menu()->isVisible());
    // The opener destroys the window when it returns.
    QVERIFY(!menu()->findChild<QDialog*>());
}

// Each window that shows a banner, with the resource its imgLogo label is expected to draw.
void TestMainMenu::picturesHoldTheirTexts_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("picture");
    QTest::newRow("about") << QStringLiteral("imgInfo") << QStringLiteral(":/icons/logo.svg");
    QTest::newRow("splash") << QStringLiteral("imgCopyright") << QStringLiteral(":/icons/splash.svg");
}

// The title and subtitle drawn on a window's banner read whole: nothing of
// them runs past the picture, where the window would cut it off.
void TestMainMenu::picturesHoldTheirTexts()
{
    QFETCH(QString, opener);
    QFETCH(QString, picture);
    // Taken inside the hook, while the dialog and its label still exist.
    QImage shown;
    m_seam->onModal([&](QDialog* d) {
        shown = ControlAs<QLabel>(d, QStringLiteral("imgLogo"))->pixmap().toImage();
        return int(QDialog::Rejected);
    });
    Click(menu(), opener);

    QSvgRenderer svg(picture);
    QVERIFY(svg.isValid());
    // The reference image is the SVG drawn at its own viewBox size on a transparent image of that
    // size.
    const QRectF area = svg.viewBoxF();
    const QSize size = area.size().toSize();
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        svg.render(&painter);
    }
    // The window shows this picture, at its own size.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), whole);

    // Drawn in the middle of a canvas three times its size, the picture
    // leaves the border empty unless a text runs past its edges.
    QImage canvas(size * 3, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // The viewBox grows by one width and one height on every side, so the canvas, three times the
    // size, still draws one unit per pixel: a 300x200 viewBox at 0,0 becomes -300,-200 sized
    // 900x600, and the picture's own area lands at 300,200 to 599,399.
    svg.setViewBox(area.adjusted(-area.width(), -area.height(), area.width(), area.height()));
    {
        QPainter painter(&canvas);
        svg.render(&painter);
    }
    // The middle third of the canvas, where the picture's own area is drawn.
    const QRect inside(QPoint(size.width(), size.height()), size);
    // Counts every pixel outside that third with any opacity; only drawing past the viewBox edges
    // can put one there.
    int outside = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (!inside.contains(x, y) && qAlpha(canvas.pixel(x, y)) > 0)
                ++outside;
    QCOMPARE(outside, 0);
}

// Each window has two pressable controls leading to one target, the link label and its icon: the
// mail target for both rows of the about window, the site for the splash, the manual for help.
void TestMainMenu::linksOpenTheirTarget_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("expected");
    const QString mail = QStringLiteral(
        "mailto:info@motrivo.it?subject=Software%20Motrivo%203.0"
        "&body=Salve,%20desidererei%20avere%20le%20seguenti%20informazioni%20sul%20software%20in%20oggetto:");
    const QString site = QStringLiteral("https://www.motrivo.it");
    // <folder> stands for the program folder of the run.
    const QString manual = QStringLiteral("<folder>Guida.pdf");
    QTest::newRow("about, address") << QStringLiteral("imgInfo") << QStringLiteral("lnkWeb") << mail;
    QTest::newRow("about, envelope icon") << QStringLiteral("imgInfo") << QStringLiteral("imgEmail") << mail;
    QTest::newRow("splash, address") << QStringLiteral("imgCopyright") << QStringLiteral("lnkWeb") << site;
    QTest::newRow("splash, globe icon") << QStringLiteral("imgCopyright") << QStringLiteral("imgWeb") << site;
    QTest::newRow("help, PDF link") << QStringLiteral("imgGuida") << QStringLiteral("lnkWeb") << manual;
    QTest::newRow("help, PDF icon") << QStringLiteral("imgGuida") << QStringLiteral("imgPDF") << manual;
}

void TestMainMenu::linksOpenTheirTarget()
{
    QFETCH(QString, opener);
    QFETCH(QString, pressed);
    QFETCH(QString, expected);
    // The program folder is known only once the seam is installed, so the placeholder is filled
    // here, not in the data.
    expected.replace(QStringLiteral("<folder>"), m_seam->folder);
    const QColor orange(255, 165, 0);
    const QColor darkBlue(0, 0, 139);
    QColor atRest, whilePressed, afterRelease;
    QStringList openedWhilePressed;
    m_seam->onModal([&](QDialog* d) {
        // The colour is always read from lnkWeb, also when the icon is the pressed control:
        // pressing the icon must light up the link label too.
        auto* link = d->findChild<LinkLabel*>(QStringLiteral("lnkWeb"));
        QWidget* target = Control(d, pressed);
        atRest = link->colour();
        QTest::mousePress(target, Qt::LeftButton);
        whilePressed = link->colour();
        // A copy of the targets opened so far, taken between press and release: nothing may open
        // before the release.
        openedWhilePressed = m_seam->opened;
        QTest::mouseRelease(target, Qt::LeftButton);
        afterRelease = link->colour();
        return int(QDialog::Rejected);
    });
    Click(menu(), opener);
    QCOMPARE(atRest, darkBlue);
    QCOMPARE(whilePressed, orange);
    QVERIFY(openedWhilePressed.isEmpty());
    QCOMPARE(afterRelease, darkBlue);
    // The release opens exactly one target, the row's, and shows no message.
    QCOMPARE(m_seam->opened, QStringList{expected});
    QVERIFY(m_seam->messages.isEmpty());
}

void TestMainMenu::overviewHelp()
{
    QString title, text;
    QSize size;
    bool readOnly = false;
    m_seam->onModal([&](QDialog* d) {
        title = ControlAs<QLabel>(d, QStringLiteral("lblTitolo"))->text();
        auto* memo = ControlAs<QPlainTextEdit>(d, QStringLiteral("txtGuida"));
        text = memo->toPlainText();
        readOnly = memo->isReadOnly();
        size = d->size();
        return int(QDialog::Rejected);
    });
    Click(menu(), QStringLiteral("imgGuida"));
    QCOMPARE(title, QStringLiteral("Uno sguardo ad Motrivo 3.0."));
    // The stored help text uses CR LF line ends, while QPlainTextEdit::toPlainText gives plain LF,
    // so the stored text is converted before comparing.
    QCOMPARE(text, HelpText("avvio").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(readOnly);
    QCOMPARE(size, QSize(676, 598));
}

void TestMainMenu::helpWindowKeepsItsSizeWhateverTheText()
{
    QSize size;
    QString title;
    m_seam->onModal([&](QDialog* d) {
        size = d->size();
        title = ControlAs<QLabel>(d, QStringLiteral("lblTitolo"))->text();
        return int(QDialog::Rejected);
    });
    // A 40,000-character text with no break (200 x's, repeated 200 times) must not grow the window
    // past its fixed 676x598.
    ShowHelp(menu(), QStringLiteral("Argomento lungo."), QString(200, u'x').repeated(200));
    QCOMPARE(size, QSize(676, 598));
    QCOMPARE(title, QStringLiteral("Argomento lungo."));
    QCOMPARE(m_seam->modals.size(), 1);
    QCOMPARE(m_seam->modals[0].name, QStringLiteral("frmGuida"));
}

void TestMainMenu::mainHelpTextShape()
{
    const QString text = HelpText("avvio");
    // Paragraphs are separated by one blank CR LF line; 20 pieces mean 19 separators, and each
    // piece must be a single non-blank line.
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 20);
    for (const QString& p : paragraphs) {
        QVERIFY2(!p.trimmed().isEmpty(), qPrintable(p));
        QVERIFY2(!p.contains(u'\n') && !p.contains(u'\r'), qPrintable(p));
    }
    QVERIFY(!text.endsWith(u'\n'));
    // The first access needs the password the installed store holds.
    QVERIFY(paragraphs[16].contains(kInitialPassword));
    QCOMPARE(UnscramblePassword(ScramblePassword(kInitialPassword)), kInitialPassword);
}

void TestMainMenu::siteOpensTheBareAddress()
{
    // The site picture opens the same site the splash links open, and the menu stays shown behind.
    Click(menu(), QStringLiteral("imgSito"));
    QCOMPARE(m_seam->opened, QStringList{QStringLiteral("https://www.motrivo.it")});
    QVERIFY(menu()->isVisible());
}

void TestMainMenu::esciQuits()
{
    Click(menu(), QStringLiteral("imgEsci"));
    QCOMPARE(m_seam->quits, 1);
}

void TestMainMenu::closingTheMenuQuits()
{
    // close() returning true means the menu accepts the close, and closing it asks the program to
    // quit once.
    QVERIFY(menu()->close());
    QCOMPARE(m_seam->quits, 1);
}

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
