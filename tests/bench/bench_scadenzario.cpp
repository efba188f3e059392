// Speed of the schedule's alert on a year of 5 000 appointments, none of
// them imminent, so that every record is read: the rule alone, the window
// shown by the main menu, and beside them a plain sequential read and decode
// of the same archive. The search and a list over the same year (target
// < 150 ms, within three times the plain read).
#include "vehicles/scadenzario.h"
#include "core/schedascadenza.h"
#include "vehicles/trovascadenzario.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "core/text.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;

class BenchScadenzario : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    RecordingSeam* m_seam = nullptr;

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        m_seam->clock = QDateTime(QDate(2026, 3, 10), QTime(8, 0));
        m_path = m_seam->folder + "2026.sca";
        const char* months[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
        const RecordLayout& layout = TSchedaScadenza();
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i) {
            // Spread over the year, all either past or beyond their notice.
            const QDate due = i % 2 ? QDate(2026, 1, 1).addDays(i % 60) : QDate(2026, 4, 1).addDays(i % 270);
            Record r(layout);
            r.set("Giorno", TwoDigits(due.day()));
            r.set("Mese", QLatin1String(months[due.month() - 1]));
            r.set("Anno", "2026");
            r.set("Data", DateText(due));
            r.set("OreApp", TwoDigits(8 + i % 10));
            r.set("MinutiApp", TwoDigits(i % 60));
            r.set("Ora", TwoDigits(8 + i % 10) + ":" + TwoDigits(i % 60));
            r.set("Avviso", QString::number(i % 15));
            r.set("Conducente", "Rossi Mario " + QString::number(i));
            r.set("Veicolo", "Autovettura");
            r.set("Marca", "Fiat");
            r.set("Modello", "Panda");
            r.set("Targa", "AB" + QString::number(100 + i % 900) + "CD");
            r.set("Manutenzione", "Tagliando");
            r.set("Dettagli", "Cambio olio e filtri, controllo freni e pneumatici");
            r.set("Costo", "120,00");
            r.set("DaConfermare", "No");
            r.set("Effettuata", i % 3 ? QStringLiteral("No") : QStringLiteral("S\u00EC"));
            bytes += layout.encode(r);
        }
        test::WriteFile(m_path, bytes);
    }

    // The yardstick: every record read and every field decoded, nothing else.
    void sequentialReadAndDecode()
    {
        qsizetype fields = 0;
        QBENCHMARK {
            Archive(m_path, TSchedaScadenza()).forEach([&fields](int, const Record& r) { fields += r.values().size(); });
        }
        QVERIFY(fields % (5000 * 25) == 0);
    }

    void alertRule()
    {
        QBENCHMARK {
            QVERIFY(!HasImminentAppointment(m_path, QDate(2026, 3, 10)));
        }
    }

    // The start panel as the main menu shows it: the year proposed, the
    // alert computed, the banner chosen.
    void windowShown()
    {
        TfrmScadenzario window;
        QBENCHMARK {
            window.show();
            window.hide();
        }
        QVERIFY(m_seam->sounds.isEmpty());
    }

    // Owner and year: every appointment matches, the most to list and sort.
    void searchWithTwoCriteria()
    {
        TfrmScadenzario editor;
        openYear(editor);
        TfrmTrovaScadenzario window(&editor);
        ControlAs<QLineEdit>(&window, "txtData")->setText("/2026");
        ControlAs<QLineEdit>(&window, "txtConducente")->setText("rossi");
        QBENCHMARK {
            window.search();
        }
        qInfo("listed %d", int(window.lines().size()));
    }

    // Two thirds of the year are still to be done.
    void toDoListFill()
    {
        TfrmScadenzario editor;
        openYear(editor);
        TfrmConfermati window(&editor);
        QBENCHMARK {
            window.fill();
        }
        qInfo("listed %d", int(window.lines().size()));
    }

private:
    void openYear(TfrmScadenzario& editor)
    {
        SetControlText(&editor, "txtAnno", "2026");
        editor.btnApriClick();
        QCOMPARE(editor.archivePath(), m_path);
    }
};

QTEST_MAIN(BenchScadenzario)
#include "bench_scadenzario.moc"
