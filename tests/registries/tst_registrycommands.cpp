// The customer and supplier editors' print, preview, PDF and export
// commands reach the shared record print and export window.
#include "fixtures.h"
#include "printingseam.h"

#include "ui/controls.h"
#include "ui/registry.h"
#include "registries/clienti.h"
#include "registries/fornitori.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Any name other than "clienti" yields the supplier editor. The data rows use only "clienti" and
// "fornitori".
std::unique_ptr<RecordEditor> MakeEditor(const QString& which)
{
    if (which == QLatin1String("clienti"))
        return std::make_unique<TfrmClienti>();
    return std::make_unique<TfrmFornitori>();
}

}  // namespace

class TestRegistryCommands : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after each test function run, once per data row here.
    void cleanup() { ExpectScriptUsed(); }

    // Each row pairs an editor with the field typed into, the PDF file name, and the object names
    // of its export, search and call-back dialogs.
    void outputs_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("exportForm");
        QTest::addColumn<QString>("searchForm");
        QTest::addColumn<QString>("callBackForm");
        QTest::newRow("customers") << "clienti" << "txtCognome" << "Cliente.pdf" << "frmExpClienti"
                                   << "frmTrovaClienti" << "frmRicontatta";
        QTest::newRow("suppliers") << "fornitori" << "txtDitta" << "Fornitore.pdf" << "frmExpFornitori"
                                   << "frmTrovaFornitori" << "frmRicontattaFor";
    }

    void outputs()
    {
        QFETCH(QString, editor);
        QFETCH(QString, field);
        QFETCH(QString, pdf);
        QFETCH(QString, exportForm);
        QFETCH(QString, searchForm);
        QFETCH(QString, callBackForm);
        QTemporaryDir dir;
        // The seam is installed on a fresh temporary folder, so the PDF checked below can only
        // come from this row's run.
        PrintingSeam* seam = PrintingSeam::install(dir.path());
        auto window = MakeEditor(editor);
        window->show();
        // Nothing is saved before the output commands. The typed surname must reach the PDF,
        // preview and print straight from the screen.
        Type(window.get(), field, QStringLiteral("Ferraresi"));

        // What is on screen, saved or not, goes into the PDF, which then opens.
        Click(window.get(), QStringLiteral("cmdPDF"));
        QVERIFY(PdfText(seam->folder + pdf).contains(QStringLiteral("Ferraresi")));
        QCOMPARE(seam->opened, QStringList{seam->folder + pdf});

        Click(window.get(), QStringLiteral("cmdAnteprima"));
        // Exactly one preview was requested, and its output file holds the typed text.
        QCOMPARE(seam->previews, 1);
        QVERIFY(PdfText(seam->previewTo).contains(QStringLiteral("Ferraresi")));

        Click(window.get(), QStringLiteral("cmdStampa"));
        QVERIFY(PdfText(seam->printTo).contains(QStringLiteral("Ferraresi")));

        // The export window is found under the editor by its instance name.
        bool found = false;
        // The handler sees the dialog that is about to run. The flag is set only if that dialog is
        // the editor's child found by the export object name, which proves it was parented to the
        // editor.
        seam->onModal([&](QDialog* d) {
            found = window->findChild<QDialog*>(exportForm) == d;
            return 0;
        });
        Click(window.get(), QStringLiteral("cmdEsporta"));
        QVERIFY(found);
        QCOMPARE(seam->modals.last().name, exportForm);

        // The search and the call-back list open with the editor's caller tag.
        QString tag;
        // The caller tag is read from the dialog's "lblMemory" label. It must equal the row's
        // editor name ("clienti" or "fornitori").
        seam->onModal([&tag](QDialog* d) { tag = ControlText(d, QStringLiteral("lblMemory")); return 0; });
        Click(window.get(), QStringLiteral("cmdTrova"));
        QCOMPARE(seam->modals.last().name, searchForm);
        QCOMPARE(tag, editor);
        Click(window.get(), QStringLiteral("cmdRicontatta"));
        QCOMPARE(seam->modals.last().name, callBackForm);
        // The window registry is cleared so the editor's dialogs do not remain for the next data
        // row.
        windows().clear();
    }
};

QTEST_MAIN(TestRegistryCommands)
#include "tst_registrycommands.moc"
