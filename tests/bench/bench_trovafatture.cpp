// Speed of the invoice search and of the unpaid list over a year archive of
// 5 000 invoices, beside a plain read and decode of the whole archive: each
// list under 150 ms and at most three times the plain read.
#include "invoices/fatture.h"
#include "invoices/trovafatture.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "ui/windownames.h"

#include "editortests.h"
#include "fixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchTrovaFatture : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmFatture> m_editor;

private slots:
    void initTestCase()
    {
        RecordingSeam* seam = RecordingSeam::install(m_dir.path());
        const QString archive = seam->folder + QStringLiteral("2026.fat");
        test::WriteFile(archive, test::DocumentArchive(TSchedaDocumento(), 5000,
                                                       {{"Data", "01/02/2026"}, {"Cliente", "Rossi Mario"},
                                                        {"CittaCliente", "Perugia"}, {"IvaCliente", "01234567890"},
                                                        {"TotFattura", "1.234,56"}, {"Saldata", "No"}},
                                                       QStringLiteral("/2026")));
        m_editor = std::make_unique<TfrmFatture>();
        windows().put(QLatin1String(kTfrmFatture), m_editor.get());
        SetControlText(m_editor.get(), QStringLiteral("lblFile"), archive);
        m_editor->show();
    }

    void cleanupTestCase() { windows().put(QLatin1String(kTfrmFatture), nullptr); }

    // The plain read is the yardstick of the two lists, which list every
    // invoice of the year.
    void yearOf5000_data()
    {
        QTest::addColumn<QString>("reader");
        for (const char* reader : {"read and decode", "search, two criteria", "unpaid list"})
            QTest::newRow(reader) << QString::fromLatin1(reader);
    }
    void yearOf5000()
    {
        QFETCH(QString, reader);
        TfrmTrovaFatture search(m_editor.get());
        SetControlText(&search, QStringLiteral("txtCliente"), QStringLiteral("rossi"));
        SetControlText(&search, QStringLiteral("txtCittaCliente"), QStringLiteral("perugia"));
        TfrmSospese unpaid(m_editor.get());
        qsizetype listed = 0;
        QBENCHMARK {
            if (reader == u"search, two criteria") {
                search.search();
                listed = search.lines().size();
            } else if (reader == u"unpaid list") {
                unpaid.fill();
                listed = unpaid.lines().size();
            } else {
                listed = 0;
                Archive(m_editor->archivePath(), TSchedaDocumento()).forEach([&listed](int, const Record&) {
                    ++listed;
                });
            }
        }
        QCOMPARE(listed, 5000);
    }
};

QTEST_MAIN(BenchTrovaFatture)
#include "bench_trovafatture.moc"
