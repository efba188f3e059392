// Speed of the quote editor over an archive of 20 000 quotes: the last
// quote, the next one and a save each read or write the one record they
// need by its position, so each stays under 20 ms however long the archive.
#include "quotes/preventivibrevi.h"

#include "common/controls.h"
#include "common/messages.h"
#include "common/schedadocumento.h"
#include "common/text.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchPreventivi : public QObject {
    Q_OBJECT

    static constexpr int kQuotes = 20000;
    QTemporaryDir m_dir;
    std::unique_ptr<TfrmPreventiviBrevi> m_editor;
    RecordingSeam* m_seam = nullptr;
    QString path() const { return m_seam->folder + QLatin1String(kQuoteArchive); }
    QString text(const char* control) const { return ControlText(m_editor.get(), QLatin1String(control)); }

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        const RecordLayout& layout = TSchedaDocumento();
        Record r(layout);
        r.set("Data", "01/02/2024");
        r.set("Ditta", "Officina Bianchi");
        r.set("Cliente", "Rossi Mario");
        r.set("PercIva", "22");
        r.set("TotFattura", "1.234,56");
        for (int n = 1; n <= 30; ++n) {
            const QString nn = TwoDigits(n);
            r.set("Quant" + nn, "2");
            r.set("Desc" + nn, "Ricambio " + nn);
            r.set("Prezzo" + nn, "12,50");
            r.set("Importo" + nn, "25,00");
            r.set("Es" + nn, "No");
        }
        QByteArray bytes;
        bytes.reserve(qsizetype(kQuotes) * layout.size());
        for (int i = 1; i <= kQuotes; ++i) {
            r.set("NumFatt", QString::number(i));
            bytes += layout.encode(r);
        }
        test::WriteFile(path(), bytes);
        m_editor = std::make_unique<TfrmPreventiviBrevi>();
        m_editor->show();
    }

    void lastQuote()
    {
        QBENCHMARK {
            m_editor->cmdUltimoClick();
        }
        QCOMPARE(text("lblPosizione"), QString::number(kQuotes));
        QCOMPARE(text("txtNumFatt"), QString::number(kQuotes));
    }

    // One step on from the first quote per run.
    void nextQuote()
    {
        m_editor->cmdPrimoClick();
        int steps = 0;
        QBENCHMARK {
            m_editor->cmdAvantiClick();
            ++steps;
        }
        QCOMPARE(text("lblPosizione"), QString::number(1 + steps));
    }

    // The last quote saved over itself: calculation, checks, one record written.
    void saveOverTheLast()
    {
        m_editor->cmdUltimoClick();
        QBENCHMARK {
            m_editor->cmdSalvaClick();
        }
        QCOMPARE(m_seam->messages.constLast().text, MsgChangesSaved);
        QCOMPARE(QFileInfo(path()).size(), qint64(kQuotes) * TSchedaDocumento().size());
    }
};

QTEST_MAIN(BenchPreventivi)
#include "bench_preventivi.moc"
