// Speed of "Crea PDF" on one full job card: the template filled from the
// editor, prepared and written to "Scheda_di_Lavoro.pdf" (target < 200 ms),
// beside the fill and prepare alone.
#include "jobcards/lavoro.h"
#include "jobcards/stampalavoro.h"

#include "ui/controls.h"
#include "ui/registry.h"
#include "ui/windownames.h"

#include "recordingseam.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchStampaLavoro : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmLavoro> m_editor;
    std::unique_ptr<TfrmCrea_PDF_Lav> m_dialog;

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        m_editor = std::make_unique<TfrmLavoro>();
        windows().put(QLatin1String(kTfrmLavoro), m_editor.get());
        m_editor->show();
        // Every field and item line of the card filled past its memo's edge.
        for (QLineEdit* edit : m_editor->findChildren<QLineEdit*>())
            edit->setText(QString(120, u'W'));
        m_dialog = std::make_unique<TfrmCrea_PDF_Lav>(m_editor.get());
        m_dialog->show();
    }

    void cleanupTestCase()
    {
        m_dialog.reset();
        windows().put(QLatin1String(kTfrmLavoro), nullptr);
    }

    void fillAndPrepare()
    {
        QBENCHMARK {
            QCOMPARE(m_dialog->prepare().pageCount(), 1);
        }
    }

    // One press of "Crea PDF", answered No so that the dialog stays.
    void pdfOfOneCard()
    {
        QBENCHMARK {
            m_seam->answers.push_back(MsgAnswer::No);
            m_dialog->btnStampaClick();
        }
        QVERIFY(QFileInfo(m_dir.path() + "/Scheda_di_Lavoro.pdf").size() > 0);
    }
};

QTEST_MAIN(BenchStampaLavoro)
#include "bench_stampalavoro.moc"
