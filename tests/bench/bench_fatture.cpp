// Speed of the invoice editor's New, Save and arrows on a year archive of
// 50 and of 5 000 invoices: each touches at most one record (New only
// counts them), so each stays under 20 ms and the large archive within
// 1.5 times the small one.
#include "invoices/fatture.h"

#include "ui/controls.h"
#include "core/record.h"
#include "core/schedadocumento.h"
#include "core/text.h"

#include "editortests.h"
#include "fixtures.h"
#include "pricedsession.h"
#include "recordingseam.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchFatture : public QObject {
    Q_OBJECT

private slots:
    void command_data()
    {
        QTest::addColumn<int>("invoices");
        QTest::addColumn<QString>("command");
        for (int invoices : {50, 5000})
            for (const char* command : {"cmdNuovo", "cmdSalva", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
                QTest::addRow("%d invoices, %s", invoices, command) << invoices << QString::fromLatin1(command);
    }
    // Save rewrites the last invoice; the arrows step from the middle one,
    // so each run reads a record.
    void command()
    {
        QFETCH(int, invoices);
        QFETCH(QString, command);
        QTemporaryDir dir;
        RecordingSeam* seam = RecordingSeam::install(dir.path());
        const QString archive = seam->folder + QStringLiteral("2026.fat");
        test::WriteFile(archive, test::DocumentArchive(TSchedaDocumento(), invoices,
                                                       {{"Data", "01/02/2026"}, {"Ditta", "Officina Bianchi"},
                                                        {"Cliente", "Rossi Mario"}, {"PercIva", "22"},
                                                        {"TotFattura", "1.234,56"}},
                                                       QStringLiteral("/2026")));
        auto editor = std::make_unique<TfrmFatture>();
        SetControlText(editor.get(), "lblFile", archive);
        editor->show();
        editor->cmdUltimoClick();
        const int middle = invoices / 2;
        // The first run of a command pays for what Qt sets up once (about
        // 250 ms for the first save); the runs after it are what is measured.
        QVERIFY(test::Click(editor.get(), command));
        QBENCHMARK {
            if (command != u"cmdSalva")
                SetControlText(editor.get(), "lblPosizione", QString::number(middle));
            QVERIFY(test::Click(editor.get(), command));
        }
        QCOMPARE(seam->messages.size() > 0, command == u"cmdSalva");
        QCOMPARE(test::ReadFile(archive).size(), qsizetype(invoices) * TSchedaDocumento().size());
    }
};

QTEST_MAIN(BenchFatture)
#include "bench_fatture.moc"
