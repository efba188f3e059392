/*
 * Each test gets a fresh temporary folder with a RecordingSeam installed over it, the seam's clock
 * set to 5 March 2026 10:00, the frame's optional prepare step run, and then the menu opened
 * through its tile on the main menu. Cleanup calls ExpectScriptUsed and clears the window
 * registry, so the next test finds no window left from this one. menu(), mainMenu() and route()
 * look windows up by their registered names. The close case runs four ways: by imgEsci or by the
 * close box, each with or without a refused year first.
 */
#include "yearmenutests.h"

#include "fixtures.h"

#include "core/messages.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "ui/windownames.h"

#include <QTest>

namespace motrivo::test {

void YearMenuTests::init()
{
    // Assigning a new QTemporaryDir destroys the previous test's one, which removes that folder,
    // so every test writes into an empty folder of its own.
    m_dir = std::make_unique<QTemporaryDir>();
    m_seam = RecordingSeam::install(m_dir->path());
    m_seam->clock = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    // prepare defaults to an empty std::function; calling an empty one would throw, hence the
    // check.
    if (m_frame.prepare)
        m_frame.prepare();
    // A failed QVERIFY returns from init, so the test body does not run without its menu.
    QVERIFY(OpenFromMainMenu(m_frame.tile, m_frame.window));
}

void YearMenuTests::cleanup()
{
    ExpectScriptUsed();
    windows().clear();
}

QWidget* YearMenuTests::menu() const
{
    return windows().get(m_frame.window);
}

QWidget* YearMenuTests::mainMenu() const
{
    return windows().get(QLatin1String(kTfrmAvvio));
}

QString YearMenuTests::route() const
{
    return ControlText(menu(), QStringLiteral("lblMemory"));
}

void YearMenuTests::checkYearRefused(const QString& field) const
{
    // Exactly one message since init: the refusal adds a single warning and nothing else.
    QCOMPARE(m_seam->messages.size(), 1);
    QCOMPARE(m_seam->lastMessage().kind, MessageKind::Warning);
    QCOMPARE(m_seam->lastMessage().text, MsgYearFourDigits);
    QCOMPARE(menu()->focusWidget()->objectName(), field);
    QVERIFY(menu()->isVisible());
    QCOMPARE(route(), QStringLiteral("avvio"));
}

void YearMenuTests::closingReturnsToTheMainMenu_data()
{
    QTest::addColumn<bool>("afterRefusedYear");
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("imgEsci") << false << false;
    QTest::newRow("close box") << false << true;
    QTest::newRow("imgEsci after a refused year") << true << false;
    QTest::newRow("close box after a refused year") << true << true;
}

void YearMenuTests::closingReturnsToTheMainMenu()
{
    QFETCH(bool, afterRefusedYear);
    QFETCH(bool, byCloseBox);
    if (afterRefusedYear) {
        // Three digits are one short of a year, so the button must refuse it.
        Retype(menu(), m_frame.yearField, QStringLiteral("201"));
        Click(menu(), m_frame.yearButton);
        QCOMPARE(m_seam->lastMessage().text, MsgYearFourDigits);
    }
    if (byCloseBox)
        menu()->close();
    else
        Click(menu(), QStringLiteral("imgEsci"));
    QVERIFY(mainMenu()->isVisible());
    QVERIFY(!menu()->isVisible());
    // isCreated is checked first, so a window the boxes never opened passes without being fetched.
    for (const QString& name : m_frame.opened)
        QVERIFY2(!windows().isCreated(name) || !windows().get(name)->isVisible(), qPrintable(name));
}

}  // namespace motrivo::test
