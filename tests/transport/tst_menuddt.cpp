// The DDT year menu as a user meets it, from the main menu's DDT tile: the
// year opening the editor on its archive, the years it refuses, the close
// routing, the logo link and the help.
#include "app/startup.h"
#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/windownames.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

// Each test starts from the DDT menu, reached by clicking the main menu's DDT tile.
class TestMenuDDT : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Reassigning the pointer destroys the previous temporary directory, so the archive checks
        // start in an empty folder every time.
        m_dir = std::make_unique<QTemporaryDir>();
        m_seam = RecordingSeam::install(m_dir->path());
        // The year field is expected to default to this clock's year, 2025.
        m_seam->clock = QDateTime(QDate(2025, 6, 30), QTime(10, 0));
        RegisterWindows();
        mainMenu()->show();
        // Opening the year menu hides the main menu.
        QVERIFY(Click(mainMenu(), QStringLiteral("imgDDT")));
        QVERIFY(menu()->isVisible());
        QVERIFY(!mainMenu()->isVisible());
    }
    void cleanup()
    {
        ExpectScriptUsed();
        // Clearing the registry drops every window that RegisterWindows put there, so the next
        // init starts fresh.
        windows().clear();
    }

    void opensTheEditorOnTheYearsArchive()
    {
        QCOMPARE(menu()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Emissione DDT"));
        QCOMPARE(ControlText(menu(), "intAnnoPreventivi"), QStringLiteral("Emissione DDT:"));
        QCOMPARE(ControlText(menu(), "lblInformazioni"),
                 QString::fromUtf8("In questo ambiente è possibile archiviare i documenti di trasporto emessi per "
                                   "consegnare la merce ai propri clienti."));
        QCOMPARE(ControlText(menu(), "txtAnnoPreventivi"), QStringLiteral("2025"));
        // lblMemory changes from "avvio" to "ddt" once the editor is opened from here.
        QCOMPARE(ControlText(menu(), "lblMemory"), QStringLiteral("avvio"));
        QVERIFY(Click(menu(), QStringLiteral("btnApriPreventivi")));
        QVERIFY(editor()->isVisible());
        QVERIFY(!menu()->isVisible());
        QCOMPARE(ControlText(menu(), "lblMemory"), QStringLiteral("ddt"));
        QCOMPARE(editor()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Emissione DDT anno 2025"));
        // The editor's archive is the clock year's file in the program folder.
        QCOMPARE(ControlText(editor(), "lblFile"), m_dir->path() + QStringLiteral("/2025.ddt"));
        QCOMPARE(ControlText(editor(), "lblPosizione"), QString());
        QVERIFY(m_seam->messages.isEmpty());
        // Neither the menu nor the showing of the editor opens the archive.
        QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/2025.ddt")));
        // The editor closes back to the main menu, not to this one.
        QVERIFY(Click(editor(), QStringLiteral("cmdEsci")));
        QVERIFY(mainMenu()->isVisible());
        QVERIFY(!menu()->isVisible());
    }

    void refusesAYearOfOtherThanFourDigits()
    {
        auto* year = ControlAs<QLineEdit>(menu(), "txtAnnoPreventivi");
        year->setFocus();
        // Moving to the end without selecting lets one Backspace turn "2025" into "202", three
        // digits.
        year->end(false);
        QTest::keyClick(year, Qt::Key_Backspace);
        QVERIFY(Click(menu(), QStringLiteral("btnApriPreventivi")));
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->messages.value(0).text, MsgYearFourDigits);
        QVERIFY(menu()->isVisible());
        QVERIFY(!editor()->isVisible());
        // After the message, focus is expected back on the year field.
        QCOMPARE(menu()->focusWidget(), year);
        // Letters neither typed nor pasted get in.
        QTest::keyClicks(year, QStringLiteral("a-"));
        QCOMPARE(year->text(), QStringLiteral("202"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        // A paste of "x" is refused just as typed letters are.
        year->paste();
        QCOMPARE(year->text(), QStringLiteral("202"));
        // Enter moves to "Apri" and opens nothing.
        QTest::keyClick(year, Qt::Key_Return);
        // Enter only moves focus to Apri; the editor stays hidden.
        QCOMPARE(menu()->focusWidget()->objectName(), QStringLiteral("btnApriPreventivi"));
        QVERIFY(!editor()->isVisible());
    }

    void closingGoesBackToTheMainMenu_data()
    {
        QTest::addColumn<bool>("byPicture");
        QTest::newRow("exit picture") << true;
        QTest::newRow("close box") << false;
    }
    void closingGoesBackToTheMainMenu()
    {
        QFETCH(bool, byPicture);
        if (byPicture)
            QVERIFY(Click(menu(), QStringLiteral("imgEsci")));
        else
            menu()->close();
        QVERIFY(mainMenu()->isVisible());
        QVERIFY(!menu()->isVisible());
        QVERIFY(!editor()->isVisible());
    }

    void logoLinkAndHelp_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("link") << "lnkWeb" << "frmLogo";
        QTest::newRow("its picture") << "imgEmail" << "frmLogo";
        QTest::newRow("help") << "imgGuida" << "frmGuida";
    }
    void logoLinkAndHelp()
    {
        QFETCH(QString, control);
        QFETCH(QString, dialog);
        QString title;
        // The handler rejects every dialog; only the help dialog's title is read.
        m_seam->onModal([&](QDialog* d) {
            if (dialog == u"frmGuida")
                title = ControlText(d, "lblTitolo");
            return int(QDialog::Rejected);
        });
        QVERIFY(Click(menu(), control));
        // Exactly one modal: each control opens its dialog once.
        QCOMPARE(m_seam->modals.size(), 1);
        QCOMPARE(m_seam->modals.value(0).name, dialog);
        QVERIFY(menu()->isVisible());
        if (dialog == u"frmGuida")
            QCOMPARE(title, QStringLiteral("Applicazione Emissione DDT."));
    }

private:
    QWidget* menu() { return windows().get(QLatin1String(kTfrmMenuDDT)); }
    QWidget* editor() { return windows().get(QLatin1String(kTfrmDDT)); }
    QWidget* mainMenu() { return windows().get(QLatin1String(kTfrmAvvio)); }

    // This is replaced in every init; the seam is installed on the new path each time.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingSeam* m_seam = nullptr;
};

QTEST_MAIN(TestMenuDDT)
#include "tst_menuddt.moc"
