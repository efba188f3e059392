// Speed of the invoice period summaries over a year of 5 000 invoices, all
// of them in March so that the monthly summary lists and sums every one
// (target: under 150 ms and at most three times a plain read and decode of
// the year).
#include "invoices/fatture.h"
#include "invoices/riepiloghi.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "core/schedadocumento.h"

#include "editortests.h"
#include "fixtures.h"
#include "recordingseam.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace motrivo;

namespace {

// The fastest of five runs, in milliseconds.
double Best(const std::function<void()>& run)
{
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

class BenchRiepiloghi : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmFatture> m_editor;
    QString path() const { return m_dir.path() + "/2026.fat"; }

    void readAndDecode()
    {
        int n = 0;
        Archive(path(), TSchedaDocumento()).forEach([&n](int, const Record& r) { n += r.values().isEmpty() ? 0 : 1; });
        QCOMPARE(n, 5000);
    }

private slots:
    void initTestCase()
    {
        RecordingSeam::install(m_dir.path());
        test::WriteFile(path(), test::DocumentArchive(TSchedaDocumento(), 5000,
                                                      {{"Data", "15/03/2026"}, {"Cliente", "Rossi Mario"},
                                                       {"IvaCliente", "01234567890"}, {"Riferimenti", "Ordine 5"},
                                                       {"TotImponibile", "1000,50"}, {"TotImposta", "220,11"},
                                                       {"TotEsente", "14,00"}, {"TotFattura", "1234,61"}},
                                                      QStringLiteral("/2026")));
        m_editor = std::make_unique<TfrmFatture>();
        SetControlText(m_editor.get(), "lblFile", path());
        SetControlText(m_editor.get(), "lblAnno", "2026");
    }

    void cleanupTestCase() { m_editor.reset(); }

    // The yardstick: every record read and every field decoded.
    void sequentialReadAndDecode()
    {
        QBENCHMARK {
            readAndDecode();
        }
    }

    void monthlyVisualizza()
    {
        TfrmRiepMensile summary(*m_editor);
        SetControlText(&summary, "lblAnno", "2026");
        summary.show();
        auto* choice = ControlAs<QComboBox>(&summary, "cboSelezione");
        choice->setCurrentIndex(choice->findText("MARZO"));
        QBENCHMARK {
            summary.fill();
        }
        QCOMPARE(summary.lines().size(), 5000);
        QCOMPARE(ControlText(&summary, "lblTotale"), QStringLiteral("\u20AC 6173050,00"));
    }

    // The annual summary as it opens, against the yardstick.
    void annualAgainstTheRead()
    {
        TfrmRiepAnnuale summary(*m_editor);
        summary.show();
        const double read = Best([this] { readAndDecode(); });
        const double fill = Best([&summary] { summary.fill(); });
        qInfo("read and decode %.1f ms, annual summary %.1f ms: %.2f times", read, fill, fill / read);
        QCOMPARE(summary.lines().size(), 5000);
        QVERIFY(RecordingSeam::installed()->messages.isEmpty());
        QVERIFY(fill < 150);
        QVERIFY(fill <= 3 * read);
    }
};

QTEST_MAIN(BenchRiepiloghi)
#include "bench_riepiloghi.moc"
