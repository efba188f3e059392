// Speed of the quote dialogs over an archive of 20 000 quotes, beside a
// plain read and decode of the whole archive: the search with two criteria
// and the pending list (target: at most three times the plain read each),
// the export filling its grid and writing its file (target: under 4 s) and
// one quote written to "Preventivo.pdf" (target: under 200 ms). The
// invoice's quote import searches the same archive (target: under 150 ms)
// and copies one quote into the invoice editor.
#include "invoices/fatture.h"
#include "invoices/importadocumenti.h"
#include "quotes/exppreventivi.h"
#include "quotes/preventivibrevi.h"
#include "quotes/stampapreventivi.h"
#include "quotes/trovapreventivi.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchQuoteDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmPreventiviBrevi> m_editor;
    RecordingSeam* m_seam = nullptr;
    QString path() const { return m_seam->folder + QLatin1String(kQuoteArchive); }

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        const RecordLayout& layout = TSchedaDocumento();
        QByteArray bytes;
        for (int i = 1; i <= 20000; ++i) {
            Record r(layout);
            r.set("NumFatt", QString::number(i));
            r.set("Data", "01/02/2024");
            r.set("Cliente", i % 4 ? "Rossi Mario" : "Bianchi Anna");
            r.set("CittaCliente", "Perugia");
            r.set("IvaCliente", "01234567890");
            r.set("Riferimenti", "Tagliando completo");
            r.set("TotFattura", "125,50");
            r.set("Saldata", i % 2 ? "No" : "S\u00EC");
            for (int n = 1; n <= 30; ++n) {
                const QString nn = TwoDigits(n);
                r.set("Desc" + nn, "Ricambio " + nn);
                r.set("Prezzo" + nn, "12,50");
                r.set("Es" + nn, "No");
            }
            bytes += layout.encode(r);
        }
        test::WriteFile(path(), bytes);
        m_editor = std::make_unique<TfrmPreventiviBrevi>();
        windows().put(QLatin1String(kTfrmPreventiviBrevi), m_editor.get());
        m_editor->show();
    }

    void cleanupTestCase() { windows().put(QLatin1String(kTfrmPreventiviBrevi), nullptr); }

    // The yardstick: every quote read and decoded.
    void wholeArchiveReadAndDecoded()
    {
        QBENCHMARK {
            int n = 0;
            Archive(path(), TSchedaDocumento()).forEach([&n](int, const Record& r) { n += r.values().size(); });
            QVERIFY(n > 0);
        }
    }

    // Two criteria, three quotes in four listed, sorted: the quote editor's
    // search and the invoice's quote import.
    void searchTwoCriteria_data()
    {
        QTest::addColumn<bool>("invoiceImport");
        QTest::newRow("quote search") << false;
        QTest::newRow("invoice's quote import") << true;
    }
    void searchTwoCriteria()
    {
        QFETCH(bool, invoiceImport);
        std::unique_ptr<ListWindow> search;
        if (invoiceImport)
            search = std::make_unique<TfrmImportaPreventivi>(m_editor.get());
        else
            search = std::make_unique<TfrmTrovaPreventivi_PB>(m_editor.get());
        SetControlText(search.get(), QStringLiteral("txtCliente"), QStringLiteral("rossi"));
        SetControlText(search.get(), QStringLiteral("txtCittaCliente"), QStringLiteral("perugia"));
        QBENCHMARK {
            search->search();
        }
        QCOMPARE(search->lines().size(), 15000);
    }

    // One quote of thirty lines into the invoice's controls.
    void copyIntoTheInvoice()
    {
        TfrmFatture invoice;
        invoice.show();
        const Record quote = Archive(path(), TSchedaDocumento()).read(20000);
        QBENCHMARK {
            QVERIFY(ApplyDocumentImport(&invoice, QuoteImport, quote));
        }
        QCOMPARE(ControlText(&invoice, QStringLiteral("txtDesc30")), QStringLiteral("Ricambio 30"));
    }

    void pendingList()
    {
        TfrmSospesi_PB list(m_editor.get());
        QBENCHMARK {
            list.fill();
        }
        QCOMPARE(list.lines().size(), 10000);
    }

    void exportTheArchive()
    {
        QBENCHMARK {
            m_seam->answers = {MsgAnswer::Yes, MsgAnswer::No};
            m_seam->onModal([](QDialog* d) {
                test::Click(d, QStringLiteral("cmdEsporta"));
                return 0;
            });
            RunExport(m_editor.get(), PreventiviExport());
        }
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("Preventivi_30_Voci.xls")).size() > 20000 * 25 * 25);
    }

    // A full quote of thirty lines written to "Preventivo.pdf".
    void quotePdf()
    {
        for (int n = 1; n <= 30; ++n) {
            SetControlText(m_editor.get(), "txtDesc" + TwoDigits(n), QStringLiteral("Ricambio ") + TwoDigits(n));
            SetControlText(m_editor.get(), "txtPrezzo" + TwoDigits(n), QStringLiteral("12,50"));
        }
        TfrmCrea_PDF_Prev_PB dialog(m_editor.get());
        dialog.show();
        QBENCHMARK {
            m_seam->answers = {MsgAnswer::No};
            dialog.btnStampaClick();
        }
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("Preventivo.pdf")).size() > 1000);
    }
};

QTEST_MAIN(BenchQuoteDialogs)
#include "bench_quotedialogs.moc"
