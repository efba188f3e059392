// The two kinds of window: a dialog closes only through its own buttons, a
// section window closes back to the main menu.
#include "recordingseam.h"

#include "common/registry.h"
#include "common/windowkinds.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;

class TestWindowKinds : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ExpectScriptUsed(); }

    void escapeDoesNotCloseADialog()
    {
        QTemporaryDir dir;
        RecordingSeam::install(dir.path());
        // A QDialog would normally close on Escape; this one must stay open.
        FixedDialog dialog(QStringLiteral("frmProva"), QStringLiteral(" Prova"), nullptr);
        auto* field = new QPushButton(QStringLiteral("Chiudi"), &dialog);
        // The button's close is the only way out of the dialog.
        connect(field, &QPushButton::clicked, &dialog, &QDialog::close);
        dialog.show();
        // Waiting until the window is exposed makes sure the key press reaches a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        field->click();
        QVERIFY(!dialog.isVisible());
    }

    void closingASectionShowsTheMainMenu()
    {
        QTemporaryDir dir;
        RecordingSeam::install(dir.path());
        // The menu is registered but never shown by the test, so its visibility after close comes
        // from the section window.
        auto* menu = new QWidget;
        windows().put(QStringLiteral("TfrmAvvio"), menu);
        SectionWindow section(QStringLiteral("frmProva"), SectionCaption(QStringLiteral("Prova")));
        // SectionCaption adds the product prefix and a leading blank to the section's name.
        QCOMPARE(section.windowTitle(), QStringLiteral(" Motrivo 3.0 - Prova"));
        section.show();
        section.close();
        QVERIFY(!section.isVisible());
        QVERIFY(menu->isVisible());
        // Clearing the registry keeps the menu from being found by a later test.
        windows().clear();
    }
};

QTEST_MAIN(TestWindowKinds)
#include "tst_windowkinds.moc"
