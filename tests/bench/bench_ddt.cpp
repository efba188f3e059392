// Speed of the DDT editor over year archives of 50 and 5 000 documents:
// first, last, next, New and Save each read or write at most the one
// record they need, or only the archive's size, so the two sizes take the
// same time, well under 50 ms.
#include "transport/ddt.h"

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

class BenchDDT : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

    // The editor on a year archive of `count` full documents.
    std::unique_ptr<TfrmDDT> open(int count)
    {
        m_seam = RecordingSeam::install(m_dir.path());
        const QString path = m_seam->folder + QString::number(count) + QStringLiteral(".ddt");
        test::WriteFile(path, test::DocumentArchive(TSchedaDDT(), count,
                                                    {{"Data", "01/02/2025"}, {"Ditta", "Officina Bianchi"},
                                                     {"Cliente", "Rossi Mario"}, {"Vettore", "Corriere Rapido"},
                                                     {"PercIva", "22"}}));
        auto editor = std::make_unique<TfrmDDT>();
        SetControlText(editor.get(), "lblFile", path);
        editor->show();
        return editor;
    }

    static void sizes()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("50") << 50;
        QTest::newRow("5000") << 5000;
    }

private slots:
    void first_data() { sizes(); }
    void first()
    {
        QFETCH(int, count);
        auto editor = open(count);
        QBENCHMARK {
            editor->cmdPrimoClick();
        }
        QCOMPARE(ControlText(editor.get(), "lblPosizione"), QStringLiteral("1"));
    }

    void last_data() { sizes(); }
    void last()
    {
        QFETCH(int, count);
        auto editor = open(count);
        QBENCHMARK {
            editor->cmdUltimoClick();
        }
        QCOMPARE(ControlText(editor.get(), "txtNumFatt"), QString::number(count));
    }

    // One step on per run, from the first; at the last the step stays put.
    void next_data() { sizes(); }
    void next()
    {
        QFETCH(int, count);
        auto editor = open(count);
        editor->cmdPrimoClick();
        QBENCHMARK {
            editor->cmdAvantiClick();
        }
        QVERIFY(ControlText(editor.get(), "lblPosizione").toInt() > 1);
    }

    void newDocument_data() { sizes(); }
    void newDocument()
    {
        QFETCH(int, count);
        auto editor = open(count);
        QBENCHMARK {
            editor->cmdNuovoClick();
        }
        QCOMPARE(ControlText(editor.get(), "txtNumFatt"), QString::number(count + 1));
    }

    // The last document saved over itself: calculation, checks, one record.
    void save_data() { sizes(); }
    void save()
    {
        QFETCH(int, count);
        auto editor = open(count);
        editor->cmdUltimoClick();
        // The first write lands while the system still flushes the archive
        // the fixture has just written: it measures the disk, not the save.
        editor->cmdSalvaClick();
        QBENCHMARK {
            editor->cmdSalvaClick();
        }
        QCOMPARE(m_seam->messages.constLast().text, MsgChangesSaved);
        QCOMPARE(QFileInfo(ControlText(editor.get(), "lblFile")).size(), qint64(count) * TSchedaDDT().size());
    }
};

QTEST_MAIN(BenchDDT)
#include "bench_ddt.moc"
