// Every window a table writes into or opens is one the program registers: a
// pick, an attachment or a date whose window is missing would write nowhere,
// and a tile would open nothing, without a message.
#include "app/startup.h"
#include "core/callertag.h"
#include "ui/registry.h"
#include "registries/ricontatta.h"
#include "registries/trovaclienti.h"
#include "registries/trovafornitori.h"
#include "ui/allegacartella.h"
#include "shell/avvio.h"
#include "ui/calendario.h"
#include "jobcards/menulavoro.h"
#include "invoices/datifattura.h"
#include "invoices/importadocumenti.h"
#include "invoices/menufatture.h"
#include "invoices/trovafatture.h"
#include "warehouse/scadenze.h"
#include "warehouse/scadute.h"
#include "warehouse/sottoscorta.h"
#include "warehouse/trovaattrezzature.h"
#include "warehouse/importamagazzinodoc.h"
#include "warehouse/trovamagazzino.h"
#include "vehicles/disponibili.h"
#include "vehicles/scadenzepne.h"
#include "vehicles/trovaflotta.h"
#include "vehicles/trovapneumatici.h"

#include <QTest>

using namespace motrivo;

class TestWindowNames : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any row, so the registry is filled when each lookup happens; without it
    // every name would be reported as missing.
    void initTestCase() { RegisterWindows(); }

    void everyTargetIsRegistered_data()
    {
        QTest::addColumn<QStringList>("targets");
        // Helper that turns a list window's config into the names of the windows its targets write
        // into, so each list row below is built the same way.
        const auto picks = [](const ListConfig& config) { return TargetWindows(config.targets); };
        QTest::newRow("frmTrovaClienti") << picks(TfrmTrovaClienti::Config());
        QTest::newRow("frmTrovaFornitori") << picks(TfrmTrovaFornitori::Config());
        QTest::newRow("frmRicontatta") << picks(TfrmRicontatta::Config());
        QTest::newRow("frmRicontattaFor") << picks(TfrmRicontattaFor::Config());
        QTest::newRow("frmTrovaMagazzino") << picks(TfrmTrovaMagazzino::Config());
        QTest::newRow("frmSottoscorta") << picks(TfrmSottoscorta::Config());
        QTest::newRow("frmTrovaAttrezzature") << picks(TfrmTrovaAttrezzature::Config());
        // The inspection lists and the equipment value share one table.
        QTest::newRow("frmScadenze") << picks(TfrmScadenze::Config());
        QTest::newRow("frmScadute") << picks(TfrmScadute::Config());
        QTest::newRow("frmTrovaFlotta") << picks(TfrmTrovaFlotta::Config());
        QTest::newRow("frmDisponibili") << picks(TfrmDisponibili::Config());
        QTest::newRow("frmTrovaPneumatici") << picks(TfrmTrovaPneumatici::Config());
        QTest::newRow("frmScadenzePne") << picks(TfrmScadenzePne::Config());
        QTest::newRow("frmScadutiPne") << picks(TfrmScadutiPne::Config());
        // Import windows are not described by a ListConfig, so their target names come from
        // dedicated functions here and on the next row.
        QTest::newRow("frmImportaMagazzinoDoc") << ImportTargetWindows();
        QTest::newRow("frmImportaPreventivi, frmImportaDDT") << DocumentImportTargetWindows();
        QTest::newRow("frmTrovaFatture") << picks(TfrmTrovaFatture::Config());
        QTest::newRow("frmSospese") << picks(TfrmSospese::Config());
        // DatiFattura is a single HiddenBlockConfig; a one-element span over its address lets it
        // go through the same TargetWindows call that takes a sequence of blocks.
        QTest::newRow("frmDatiFattura") << TargetWindows(std::span<const HiddenBlockConfig>(&DatiFattura, 1));
        QTest::newRow("frmAllegaCartella") << AttachmentTargetWindows();
        QTest::newRow("frmCalendario") << DateTargetWindows();
        // Menu windows hold their targets in their boxes rather than in a list config.
        QTest::newRow("frmMenuLavoro") << TargetWindows(TfrmMenuLavoro::Config.boxes);
        QTest::newRow("frmMenuFatture") << TargetWindows(TfrmMenuFatture::Config.boxes);
        // The home screen's tiles each carry a window name as a Latin-1 C string, converted here
        // so the whole set can be checked as one row.
        QStringList tiles;
        for (const SectionTile& tile : SectionTiles)
            tiles << QLatin1String(tile.window);
        QTest::newRow("frmAvvio") << tiles;
    }

    void everyTargetIsRegistered()
    {
        QFETCH(QStringList, targets);
        // A row whose list came back empty would pass the loop below without checking anything, so
        // at least one name is required.
        QVERIFY(!targets.isEmpty());
        // Each name is passed as the failure message, so a failing row reports exactly which
        // window is unregistered.
        for (const QString& window : targets)
            QVERIFY2(windows().has(window), qPrintable(window));
    }
};

// The moc output must be included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWindowNames)
#include "tst_windownames.moc"
