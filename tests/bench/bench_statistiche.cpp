// Speed of the revenue chart's "Apri" over a year of 5 000 invoices (target:
// under 150 ms and at most three times the plain read), beside a read and
// decode of the whole archive.
#include "invoices/statistiche.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "core/schedadocumento.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;

// Fills a year archive of 5 000 invoices once, then times the plain decode and repeated clicks on
// the chart's "Apri".
class BenchStatistiche : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.path() + "/2024.fat"; }

private slots:
    void initTestCase()
    {
        RecordingSeam* seam = RecordingSeam::install(m_dir.path());
        // The fixed clock falls in 2024, the same year as the archive's name and every invoice
        // date.
        seam->clock = QDateTime(QDate(2024, 6, 1), QTime(9, 0));
        const RecordLayout& layout = TSchedaDocumento();
        QByteArray bytes;
        for (int i = 1; i <= 5000; ++i) {
            Record r(layout);
            r.set("NumFatt", QString::number(i) + "/2024");
            // The day runs 01 to 28 and the month 01 to 12, so every date is valid: i = 1 gives
            // "02/02/2024", i = 11 gives "12/12/2024".
            r.set("Data", QStringLiteral("%1/%2/2024").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10,
                                                                                                   QLatin1Char('0')));
            r.set("Cliente", "Rossi Mario");
            for (int n = 1; n <= 30; ++n) {
                const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                r.set("Desc" + nn, "Ricambio " + nn);
                r.set("Prezzo" + nn, "12,50");
                r.set("Importo" + nn, "12,50");
                r.set("Es" + nn, "No");
            }
            // i % 900 keeps totals between 100,25 and 999,25; i = 900 wraps back to 100,25.
            r.set("TotFattura", QString::number(100 + i % 900) + ",25");
            bytes += layout.encode(r);
        }
        test::WriteFile(path(), bytes);
    }

    // The yardstick: every record read and every field decoded.
    void sequentialReadAndDecode()
    {
        // QBENCHMARK may run the body several times, so n restarts each pass.
        QBENCHMARK {
            int n = 0;
            Archive(path(), TSchedaDocumento()).forEach([&n](int, const Record& r) { n += r.values().isEmpty() ? 0 : 1; });
            QCOMPARE(n, 5000);
        }
    }

    void apri()
    {
        TfrmStatistiche window;
        window.show();
        auto* apri = ControlAs<QPushButton>(&window, "btnApri");
        QBENCHMARK {
            apri->click();
        }
        // An empty message list shows that no click raised a message to the user.
        QVERIFY(RecordingSeam::installed()->messages.isEmpty());
        // The March memo is printed for a look by eye, not checked.
        qInfo("March: %s", qPrintable(ControlText(&window, "memMarzo")));
    }
};

QTEST_MAIN(BenchStatistiche)
#include "bench_statistiche.moc"
