// Speed of the schedule's four grids on a year of 5 000 appointments, all
// in March so that the month grid and the whole year list every one and the
// imminent grid most, and of the invoice export on a year of 5 000 invoices:
// each opened from its window, filled, sorted and written under 1 s.
#include "invoices/fatture.h"
#include "vehicles/scadenzario.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "core/schedadocumento.h"
#include "core/text.h"

#include "../vehicles/appointmentfixture.h"
#include "editortests.h"
#include "fixtures.h"
#include "recordingseam.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

namespace {

// Clicks command of window; the export window it opens is exported at once.
void ExportFrom(RecordingSeam* seam, QWidget* window, const QString& command)
{
    seam->answers = {MsgAnswer::Yes, MsgAnswer::No};
    seam->onModal([](QDialog* d) {
        test::Click(d, QStringLiteral("cmdEsporta"));
        return 0;
    });
    QVERIFY(test::Click(window, command));
}

}  // namespace

class BenchExpGrids : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        m_seam->clock = QDateTime(QDate(2026, 3, 10), QTime(8, 0));
        using namespace test::appointment;
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i) {
            // In file order the keys run backwards, so that the sort has work to do.
            const QString time = TwoDigits(18 - i % 10) + u':' + TwoDigits(59 - i % 60);
            bytes += test::AppointmentImage(DateText(QDate(2026, 3, 31 - i % 31)), time, QStringLiteral("31"),
                                            {{Conducente, "Rossi Mario " + QString::number(i)},
                                             {Veicolo, "Autovettura"}, {Marca, "Fiat"}, {Modello, "Panda"},
                                             {Targa, "AB" + QString::number(100 + i % 900) + "CD"},
                                             {Manutenzione, "Tagliando"}, {Costo, "120,00"},
                                             {Dettagli, "Cambio olio e filtri, controllo freni e pneumatici"}});
        }
        test::WriteFile(m_seam->folder + "2026.sca", bytes);
        test::WriteFile(m_seam->folder + "2026.fat",
                        test::DocumentArchive(TSchedaDocumento(), 5000,
                                              {{"Data", "01/02/2026"}, {"Ditta", "Officina Bianchi"},
                                               {"Cliente", "Rossi Mario"}, {"PercIva", "22"},
                                               {"TotFattura", "1.234,56"}, {"Note", "Consegna < 10 giorni"}},
                                              QStringLiteral("/2026")));
    }

    void scheduleGrid_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("imminent") << "btnOK";
        QTest::newRow("day") << "btnGiorno";
        QTest::newRow("month") << "btnMese";
        QTest::newRow("whole year") << "cmdEsporta";
    }

    void scheduleGrid()
    {
        QFETCH(QString, command);
        TfrmScadenzario window;
        window.show();
        if (command == u"cmdEsporta")
            QVERIFY(test::Click(&window, QStringLiteral("btnApri")));
        QBENCHMARK {
            ExportFrom(m_seam, &window, command);
        }
        QCOMPARE(m_seam->lastMessage().text, MsgExportDone);
    }

    void invoiceExport()
    {
        TfrmFatture editor;
        SetControlText(&editor, "lblFile", m_seam->folder + "2026.fat");
        editor.show();
        QBENCHMARK {
            ExportFrom(m_seam, &editor, QStringLiteral("cmdEsporta"));
        }
        QVERIFY(QFileInfo(m_seam->folder + "Fatture.xls").size() > 5000 * 25 * 20);
    }
};

QTEST_MAIN(BenchExpGrids)
#include "bench_expgrids.moc"
