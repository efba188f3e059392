// The two kinds of window: a dialog closes only through its own buttons and
// cannot be resized, a section window closes back to the main menu.
#include "recordingseam.h"

#include "designs/exportwindow.h"
#include "ui/help.h"
#include "ui/registry.h"
#include "ui/seam.h"
#include "ui/windowkinds.h"
#include "registries/registryoutputs.h"
#include "registries/ricontatta.h"
#include "core/schede.h"
#include "registries/trovaclienti.h"
#include "registries/trovafornitori.h"
#include "ui/allegacartella.h"
#include "ui/calendario.h"
#include "shell/carta.h"
#include "shell/codfisc.h"
#include "shell/iban.h"
#include "shell/info.h"
#include "shell/logo.h"
#include "vehicles/trovaflotta.h"
#include "warehouse/datipneumatici.h"
#include "warehouse/giacenza.h"
#include "warehouse/importamagazzinodoc.h"
#include "warehouse/scadenze.h"
#include "warehouse/scadute.h"
#include "warehouse/sottoscorta.h"
#include "warehouse/trovaattrezzature.h"
#include "warehouse/trovamagazzino.h"
#include "warehouse/valoretotale.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace motrivo;

using MakeDialog = std::function<QDialog*(QWidget* owner)>;
// Registering the factory type lets it travel as a QTest data column; addColumn<MakeDialog> needs
// it.
Q_DECLARE_METATYPE(MakeDialog)

namespace {

// Builds a factory for any dialog that is constructed from its owner alone, so each dialog class
// fits in one data row.
template <class Dialog>
MakeDialog Make()
{
    return [](QWidget* owner) -> QDialog* { return new Dialog(owner); };
}

// A dialog that lays itself out and leaves its size to the layout.
QDialog* LaidOutDialog(QWidget* owner)
{
    // The same form name and caption serve both hand-built dialogs; only the way they are sized
    // differs.
    auto* dialog = new FixedDialog(QStringLiteral("frmProva"), QStringLiteral(" Prova"), owner);
    auto* box = new QVBoxLayout(dialog);
    box->addWidget(new QLabel(QStringLiteral("Giacenza attuale:"), dialog));
    box->addWidget(new QPushButton(QStringLiteral("Applica e chiudi"), dialog));
    return dialog;
}

// A dialog whose controls are placed by hand, at a size it chose.
QDialog* PlacedDialog(QWidget* owner)
{
    auto* dialog = new FixedDialog(QStringLiteral("frmProva"), QStringLiteral(" Prova"), owner);
    (new QPushButton(QStringLiteral("Chiudi"), dialog))->setGeometry(10, 10, 80, 24);
    // The size the dialog chose, 300 by 120, is what the resize test expects to find kept.
    dialog->resize(300, 120);
    return dialog;
}

}  // namespace

class TestWindowKinds : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, whichever way it ended.
    void cleanup() { ExpectScriptUsed(); }

    void escapeDoesNotCloseADialog()
    {
        QTemporaryDir dir;
        // Each test installs its own seam over its own temporary folder.
        RecordingSeam::install(dir.path());
        FixedDialog dialog(QStringLiteral("frmProva"), QStringLiteral(" Prova"), nullptr);
        // The button closes the dialog; it is the only way out the test allows.
        auto* field = new QPushButton(QStringLiteral("Chiudi"), &dialog);
        connect(field, &QPushButton::clicked, &dialog, &QDialog::close);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape reaches the dialog itself but leaves it shown.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        field->click();
        QVERIFY(!dialog.isVisible());
    }

    void noDialogCanBeResized_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::newRow("laid out") << MakeDialog(&LaidOutDialog);
        QTest::newRow("placed by hand") << MakeDialog(&PlacedDialog);
        QTest::newRow("stock") << Make<TfrmGiacenza>();
        QTest::newRow("tyre label") << Make<TfrmDatiPneumatici>();
        QTest::newRow("help") << Make<TfrmGuida>();
        QTest::newRow("attachments") << Make<TfrmAllegaCartella>();
        QTest::newRow("date picker") << Make<TfrmCalendario>();
        QTest::newRow("logo") << Make<TfrmLogo>();
        QTest::newRow("fiscal code") << Make<TfrmCodFisc>();
        QTest::newRow("VAT number") << Make<TfrmPartitaIva>();
        QTest::newRow("credit card") << Make<TfrmCarta>();
        QTest::newRow("IBAN") << Make<TfrmIban>();
        QTest::newRow("about") << Make<TfrmInfo>();
        QTest::newRow("splash") << Make<TfrmSplash>();
        QTest::newRow("fleet picker") << Make<TfrmTrovaFlotta>();
        QTest::newRow("customer picker") << Make<TfrmTrovaClienti>();
        QTest::newRow("supplier picker") << Make<TfrmTrovaFornitori>();
        QTest::newRow("customer call-backs") << Make<TfrmRicontatta>();
        QTest::newRow("supplier call-backs") << Make<TfrmRicontattaFor>();
        QTest::newRow("article picker") << Make<TfrmTrovaMagazzino>();
        QTest::newRow("article import") << Make<TfrmImportaMagazzinoDoc>();
        QTest::newRow("low stock") << Make<TfrmSottoscorta>();
        QTest::newRow("equipment search") << Make<TfrmTrovaAttrezzature>();
        QTest::newRow("equipment due") << Make<TfrmScadenze>();
        QTest::newRow("equipment overdue") << Make<TfrmScadute>();
        QTest::newRow("equipment value") << Make<TfrmValoreTotale>();
        // The export dialog needs a definition, so this row wraps it in a lambda; the definition
        // is built on the first call and kept for the rest of the run.
        QTest::newRow("export") << MakeDialog([](QWidget* owner) -> QDialog* {
            static const ExportDefinition definition = ClientiExport(TSchedaCliente());
            return new TfrmExport(definition, owner);
        });
    }

    void noDialogCanBeResized()
    {
        QFETCH(MakeDialog, make);
        QTemporaryDir dir;
        RecordingSeam* seam = RecordingSeam::install(dir.path());
        QWidget owner;
        owner.show();
        // The dialog is declared after the owner, so it is destroyed first.
        std::unique_ptr<QDialog> dialog(make(&owner));
        QSize shown;
        QSize afterResize;
        QSize minimum;
        QSize maximum;
        // The handler stands in for the modal loop: it reads the size as shown, then asks for 120
        // by 80 more, as a border drag would; a 300 by 120 dialog asks for 420 by 200 and must
        // stay 300 by 120. Returning Rejected ends the modal run.
        seam->onModal([&](QDialog* d) {
            shown = d->size();
            minimum = d->minimumSize();
            maximum = d->maximumSize();
            // What dragging the border would ask for.
            d->resize(shown + QSize(120, 80));
            afterResize = d->size();
            return int(QDialog::Rejected);
        });
        // The seam calls the handler while the dialog is shown as modal.
        RunModal(dialog.get());
        QVERIFY(!shown.isEmpty());
        // Equal minimum and maximum, both at the shown size, pin the dialog to it.
        QCOMPARE(minimum, maximum);
        QCOMPARE(minimum, shown);
        QCOMPARE(afterResize, shown);
        // The registry is emptied so the next row starts without leftover windows.
        windows().clear();
    }

    void closingASectionShowsTheMainMenu()
    {
        QTemporaryDir dir;
        RecordingSeam::install(dir.path());
        auto* menu = new QWidget;
        // The main menu is found under "TfrmAvvio", so it is registered there before the section
        // closes.
        windows().put(QStringLiteral("TfrmAvvio"), menu);
        SectionWindow section(QStringLiteral("frmProva"), SectionCaption(QStringLiteral("Prova")));
        // SectionCaption puts the program name and version before the given caption.
        QCOMPARE(section.windowTitle(), QStringLiteral(" Motrivo 3.0 - Prova"));
        section.show();
        // Closing hides the section and shows the registered menu again.
        section.close();
        QVERIFY(!section.isVisible());
        QVERIFY(menu->isVisible());
        windows().clear();
    }
};

QTEST_MAIN(TestWindowKinds)
#include "tst_windowkinds.moc"
