// Speed of the quote editor over an archive of 20 000 quotes: the last
// quote, the next one and a save each read or write the one record they
// need by its position, so each stays under 20 ms however long the archive.
#include "quotes/preventivibrevi.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "core/schedadocumento.h"
#include "core/text.h"

#include "editortests.h"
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
        test::WriteFile(path(), test::DocumentArchive(TSchedaDocumento(), kQuotes,
                                                      {{"Data", "01/02/2024"}, {"Ditta", "Officina Bianchi"},
                                                       {"Cliente", "Rossi Mario"}, {"PercIva", "22"},
                                                       {"TotFattura", "1.234,56"}}));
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
