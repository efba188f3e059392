// Speed of the DDT editor over year archives of 50 and 5 000 documents:
// first, last, next, New and Save each read or write at most the one
// record they need, or only the archive's size, so the two sizes take the
// same time, well under 50 ms.
#include "transport/ddt.h"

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

class BenchDDT : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

    // The editor on a year archive of `count` full documents.
    std::unique_ptr<TfrmDDT> open(int count)
    {
        m_seam = RecordingSeam::install(m_dir.path());
        const RecordLayout& layout = TSchedaDDT();
        Record r(layout);
        r.set("Data", "01/02/2025");
        r.set("Ditta", "Officina Bianchi");
        r.set("Cliente", "Rossi Mario");
        r.set("Vettore", "Corriere Rapido");
        r.set("PercIva", "22");
        for (int n = 1; n <= 30; ++n) {
            const QString nn = TwoDigits(n);
            r.set("Quant" + nn, "2");
            r.set("Desc" + nn, "Ricambio " + nn);
            r.set("Prezzo" + nn, "12,50");
            r.set("Importo" + nn, "25,00");
            r.set("Es" + nn, "No");
        }
        QByteArray bytes;
        bytes.reserve(qsizetype(count) * layout.size());
        for (int i = 1; i <= count; ++i) {
            r.set("NumFatt", QString::number(i));
            bytes += layout.encode(r);
        }
        const QString path = m_seam->folder + QString::number(count) + QStringLiteral(".ddt");
        test::WriteFile(path, bytes);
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
        QBENCHMARK {
            editor->cmdSalvaClick();
        }
        QCOMPARE(m_seam->messages.constLast().text, MsgChangesSaved);
        QCOMPARE(QFileInfo(ControlText(editor.get(), "lblFile")).size(), qint64(count) * TSchedaDDT().size());
    }
};

QTEST_MAIN(BenchDDT)
#include "bench_ddt.moc"
