// Speed of the job-card arrows over a year of 5 000 cards: each arrow reads
// the one card it shows, so a step costs the same at the start of the year
// as at its end, beside a read and decode of the whole archive.
#include "jobcards/lavoro.h"
#include "jobcards/schedalavoro.h"

#include "common/archive.h"
#include "common/controls.h"
#include "common/registry.h"
#include "common/windownames.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchLavoro : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmLavoro> m_editor;
    QString path() const { return m_dir.path() + "/2024.lav"; }

private slots:
    void initTestCase()
    {
        RecordingSeam::install(m_dir.path());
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
