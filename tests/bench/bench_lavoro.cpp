// Speed of the job-card arrows over a year of 5 000 cards: each arrow reads
// the one card it shows, so a step costs the same at the start of the year
// as at its end, beside a read and decode of the whole archive. The search,
// the not-returned list and the period summary read the whole year (target:
// under 150 ms and at most three times the plain read each), the export
// fills its grid and writes the file (target: under 1 s).
#include "jobcards/explavoro.h"
#include "jobcards/lavoro.h"
#include "jobcards/menurieplavoro.h"
#include "jobcards/rieplavoro.h"
#include "core/schedalavoro.h"
#include "jobcards/trovalavoro.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "ui/windownames.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchLavoro : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmLavoro> m_editor;
    RecordingSeam* m_seam = nullptr;
    QString path() const { return m_dir.path() + "/2024.lav"; }

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        const RecordLayout& layout = TSchedaLavoro();
        QByteArray bytes;
        for (int i = 1; i <= 5000; ++i) {
            Record r(layout);
            r.set("NumScheda", QString::number(i));
            r.set("Data", "01/02/2024");
            r.set("Marca", "Fiat Panda");
            r.set("Targa", "AB" + QString::number(100 + i % 900) + "CD");
            r.set("Cliente", "Rossi Mario");
            r.set("Lavori", "Tagliando completo con sostituzione filtri e controllo freni");
            r.set("TotFattura", "125,50");
            r.set("Riconsegnato", i % 2 ? "No" : "S\u00EC");
            for (int n = 1; n <= 20; ++n) {
                const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                r.set("Descrizione" + nn, "Ricambio " + nn);
                r.set("Prezzo" + nn, "12,50");
                r.set("Es" + nn, "No");
            }
            bytes += layout.encode(r);
        }
        test::WriteFile(path(), bytes);
        m_editor = std::make_unique<TfrmLavoro>();
        windows().put(QLatin1String(kTfrmLavoro), m_editor.get());
        m_editor->show();
        SetControlText(m_editor.get(), QStringLiteral("lblFile"), path());
    }

    void cleanupTestCase() { windows().put(QLatin1String(kTfrmLavoro), nullptr); }

    // The yardstick: every card read and decoded.
    void wholeArchiveReadAndDecoded()
    {
        QBENCHMARK {
            int n = 0;
            Archive(path(), TSchedaLavoro()).forEach([&n](int, const Record& r) { n += r.values().size(); });
            QVERIFY(n > 0);
        }
    }

    // Every card matches the customer criterion: the whole year listed, sorted.
    void searchTheYear()
    {
        TfrmTrovaLavoro search(m_editor.get());
        SetControlText(&search, QStringLiteral("txtCliente"), QStringLiteral("rossi"));
        QBENCHMARK {
            search.search();
        }
        QCOMPARE(search.lines().size(), 5000);
    }

    void notReturnedList()
    {
        TfrmDaRiconsegnare list(m_editor.get());
        QBENCHMARK {
            list.fill();
        }
        QCOMPARE(list.lines().size(), 2500);
    }

    void periodSummary()
    {
        TfrmMenuRiepLavoro menu;
        SetControlText(&menu, QStringLiteral("lblFile"), path());
        SetControlText(&menu, QStringLiteral("lblDataInizio"), QStringLiteral("01/01/2024"));
        SetControlText(&menu, QStringLiteral("lblDataFine"), QStringLiteral("31/12/2024"));
        SetControlText(&menu, QStringLiteral("txtCliente"), QStringLiteral("rossi"));
        TfrmRiepLavoro summary(&menu);
        QBENCHMARK {
            summary.fill();
        }
        QCOMPARE(summary.lines().size(), 5000);
    }

    void exportTheYear()
    {
        const ExportDefinition definition = LavoroExport(m_editor.get());
        QBENCHMARK {
            m_seam->answers = {MsgAnswer::Yes, MsgAnswer::No};
            m_seam->onModal([](QDialog* d) {
                test::Click(d, QStringLiteral("cmdEsporta"));
                return 0;
            });
            RunExport(m_editor.get(), definition);
        }
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("Schede_di_Lavoro.xls")).size() > 5000 * 25 * 30);
    }

    // Last, then back one: two cards read and shown.
    void arrowsAtTheEndOfTheYear()
    {
        QBENCHMARK {
            test::Click(m_editor.get(), QStringLiteral("cmdUltimo"));
            test::Click(m_editor.get(), QStringLiteral("cmdIndietro"));
        }
        QCOMPARE(ControlText(m_editor.get(), QStringLiteral("lblPosizione")), QStringLiteral("4999"));
    }
};

QTEST_MAIN(BenchLavoro)
#include "bench_lavoro.moc"
