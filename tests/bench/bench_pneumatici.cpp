// Speed of the tyre search with two criteria and the due list on 20 000
// tyres (target < 150 ms, within three times a plain read and decode of the
// same archive), and of the receipt prepared from the editor (< 200 ms).
#include "vehicles/depositopne.h"
#include "vehicles/scadenzepne.h"
#include "core/schedapneumatico.h"
#include "vehicles/stampapne.h"
#include "vehicles/trovapneumatici.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/registry.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

class BenchPneumatici : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    RecordingSeam* m_seam = nullptr;

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        m_seam->clock = QDateTime(QDate(2026, 12, 10), QTime(8, 0));
        m_path = m_dir.path() + "/" + PneumaticiArchive;
        const char* makes[] = {"Michelin", "Pirelli", "Bridgestone", "Continental", "Goodyear", "Dunlop"};
        const char* owners[] = {"Rossi", "Bianchi", "Verdi", "Russo", "Ferrari", "Esposito", "Romano"};
        const char* seasons[] = {"Pneumatici estivi", "Pneumatici invernali", "Pneumatici 4 stagioni"};
        QByteArray bytes;
        const RecordLayout& layout = TSchedaPneumatico();
        for (int i = 0; i < 20000; ++i) {
            Record r(layout);
            r.set("Marca", QLatin1String(makes[i % 6]));
            r.set("Modello", "Modello " + QString::number(i % 40));
            r.set("Stagionalita", QLatin1String(seasons[i % 3]));
            r.set("Proprietario", QLatin1String(owners[i % 7]) + QString::number(i));
            r.set("MarcaVeicolo", "Fiat Panda");
            r.set("Targa", "AB" + QString::number(100 + i % 900) + "CD");
            r.set("TipoInt", "Cambio stagionale");
            r.set("DataSca", QDate(2026, 1, 1).addDays(i % 730).toString("dd/MM/yyyy"));
            r.set("Preavviso", QString::number(i % 30));
            r.set("Effettuata", i % 4 == 0 ? QStringLiteral("S\u00EC") : QStringLiteral("No"));
            r.set("Deposito", i % 2 ? QStringLiteral("Deposito") : QStringLiteral("Montato"));
            r.set("Ubicazione", "Scaffale " + QString::number(i % 50));
            r.set("Note", QStringLiteral("Cerchi in lega, bulloni antifurto nel bagagliaio"));
            bytes += layout.encode(r);
        }
        test::WriteFile(m_path, bytes);
    }

    // The yardstick: every record read and decoded, nothing else.
    void sequentialReadAndDecode()
    {
        QBENCHMARK {
            // Every field decoded, as records decode lazily.
            qsizetype fields = 0;
            Archive(m_path, TSchedaPneumatico()).forEach([&](int, const Record& r) { fields += r.values().size(); });
            QCOMPARE(fields, 20000 * 38);
        }
    }

    // Make and season: about a sixth of the tyres match.
    void searchWithTwoCriteria()
    {
        TfrmTrovaPneumatici window(nullptr);
        ControlAs<QLineEdit>(&window, "txtMarca")->setText("li");
        ControlAs<QLineEdit>(&window, "txtStagionalita")->setText("invern");
        QBENCHMARK {
            window.search();
        }
        qInfo("listed %d", int(window.lines().size()));
    }

    void dueListFill()
    {
        TfrmScadenzePne window(nullptr);
        QBENCHMARK {
            window.fill();
        }
        qInfo("listed %d", int(window.lines().size()));
    }

    // The receipt filled from a full editor and prepared.
    void receiptPrepared()
    {
        TfrmDepositoPne editor;
        windows().put("TfrmDepositoPne", &editor);
        editor.show();
        for (QLineEdit* edit : editor.findChildren<QLineEdit*>())
            edit->setText(QString(60, u'W'));
        TfrmStampaPne dialog(&editor);
        dialog.show();
        QBENCHMARK {
            QCOMPARE(dialog.prepare().pageCount(), 1);
        }
        windows().put("TfrmDepositoPne", nullptr);
    }
};

QTEST_MAIN(BenchPneumatici)
#include "bench_pneumatici.moc"
