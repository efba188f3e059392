// Speed of the DDT dialogs over a year archive of 5 000 DDTs, beside a
// plain read and decode of the whole archive: the search with two criteria
// and the undelivered list (targets: under 150 ms and at most three times
// the plain read each), the export filling its grid and writing "DDT.xls"
// (under 1 s) and one DDT written to "DDT.pdf" (under 200 ms).
#include "transport/ddt.h"
#include "transport/expddt.h"
#include "transport/stampaddt.h"
#include "transport/trovaddt.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "ui/windownames.h"

#include "editortests.h"
#include "fixtures.h"

#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchDdtDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmDDT> m_editor;
    RecordingSeam* m_seam = nullptr;
    QString path() const { return m_seam->folder + QStringLiteral("2026.ddt"); }

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        test::WriteFile(path(), test::DocumentArchive(TSchedaDDT(), 5000,
                                                      {{"Data", "01/02/2026"}, {"Cliente", "Rossi Mario"},
                                                       {"CittaCliente", "Perugia"}, {"IvaCliente", "01234567890"},
                                                       {"TotFattura", "750,00"}, {"Saldata", "No"}}));
        m_editor = std::make_unique<TfrmDDT>();
        windows().put(QLatin1String(kTfrmDDT), m_editor.get());
        SetControlText(m_editor.get(), QStringLiteral("lblFile"), path());
        m_editor->show();
    }

    void cleanupTestCase() { windows().put(QLatin1String(kTfrmDDT), nullptr); }

    // The yardstick: every DDT read and decoded.
    void wholeArchiveReadAndDecoded()
    {
        QBENCHMARK {
            int n = 0;
            Archive(path(), TSchedaDDT()).forEach([&n](int, const Record& r) { n += r.values().size(); });
            QVERIFY(n > 0);
        }
    }

    void searchTwoCriteria()
    {
        TfrmTrovaDDT search(m_editor.get());
        SetControlText(&search, QStringLiteral("txtCliente"), QStringLiteral("rossi"));
        SetControlText(&search, QStringLiteral("txtCittaCliente"), QStringLiteral("perugia"));
        QBENCHMARK {
            search.search();
        }
        QCOMPARE(search.lines().size(), 5000);
    }

    void undeliveredList()
    {
        TfrmSospesiDDT list(m_editor.get());
        QBENCHMARK {
            list.fill();
        }
        QCOMPARE(list.lines().size(), 5000);
    }

    void exportTheYear()
    {
        QBENCHMARK {
            m_seam->answers = {MsgAnswer::Yes, MsgAnswer::No};
            m_seam->onModal([](QDialog* d) {
                test::Click(d, QStringLiteral("cmdEsporta"));
                return 0;
            });
            RunExport(m_editor.get(), DDTExport(m_editor.get()));
        }
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("DDT.xls")).size() > 5000 * 25 * 25);
    }

    // The first DDT of the year, thirty lines, written to "DDT.pdf".
    void ddtPdf()
    {
        test::Click(m_editor.get(), QStringLiteral("cmdPrimo"));
        TfrmCrea_PDF_DDT dialog(m_editor.get());
        dialog.show();
        QBENCHMARK {
            m_seam->answers = {MsgAnswer::No};
            dialog.btnStampaClick();
        }
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("DDT.pdf")).size() > 1000);
    }
};

QTEST_MAIN(BenchDdtDialogs)
#include "bench_ddtdialogs.moc"
