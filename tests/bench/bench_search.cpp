// Speed of the customer search, the call-back list and the find box on
// 20 000 customers, each beside a plain sequential read and decode of the
// same archive.
#include "registries/ricontatta.h"
#include "core/schede.h"
#include "registries/trovaclienti.h"

#include "core/archive.h"
#include "ui/controls.h"

#include "recordingseam.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;

class BenchSearch : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        RecordingSeam::install(m_dir.path());
        m_path = m_dir.path() + "/Clienti.pro";
        const char* surnames[] = {"Rossi", "Bianchi", "Verdi", "Russo", "Ferrari", "Esposito", "Romano",
                                  "Colombo", "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "Costa"};
        const char* makes[] = {"Fiat Panda", "Fiat Punto", "Lancia Ypsilon", "Alfa Romeo Giulia",
                               "Volkswagen Golf", "Renault Clio", "Ford Fiesta", "Toyota Yaris"};
        const char* names[] = {"Mario", "Luca", "Anna", "Giulia", "Paolo", "Sara", "Marco", "Elena"};
        QByteArray bytes;
        const RecordLayout& layout = TSchedaCliente();
        for (int i = 0; i < 20000; ++i) {
            Record r(layout);
            r.set("Cognome", QString::fromLatin1(surnames[i % 15]) + QString::number(i));
            r.set("Nome", QLatin1String(names[i % 8]));
            r.set("Recapito", "333 " + QString::number(1000000 + i));
            r.set("Marca", QLatin1String(makes[i % 8]));
            r.set("Targa", "AB" + QString::number(100 + i % 900) + "CD");
            r.set("ComuneRes", "Torino");
            r.set("Questioni", "Richiamare per il tagliando");
            r.set("Note", QStringLiteral("Cliente dal 2010, preferisce essere contattato il mattino"));
            r.set("Ricontatta", i % 3 == 0 ? QStringLiteral("S\u00EC") : QStringLiteral("No"));
            bytes += layout.encode(r);
        }
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The yardstick: every record read and decoded, nothing else.
    void sequentialReadAndDecode()
    {
        QBENCHMARK {
            int n = 0;
            // Every field decoded: records are decoded lazily, so a read
            // alone would decode nothing.
            Archive(m_path, TSchedaCliente()).forEach([&n](int, const Record& r) { n += r.values().isEmpty() ? 0 : 1; });
            QCOMPARE(n, 20000);
        }
    }

    // Surname and make: about half of the customers match.
    void searchWithTwoCriteria()
    {
        TfrmTrovaClienti window(nullptr);
        ControlAs<QLineEdit>(&window, "txtCognome")->setText("r");
        ControlAs<QLineEdit>(&window, "txtMarca")->setText("a");
        QBENCHMARK {
            window.search();
        }
        qInfo("listed %d", int(window.lines().size()));
    }

    void callBackListFill()
    {
        TfrmRicontatta window(nullptr);
        QBENCHMARK {
            window.fill();
        }
        qInfo("listed %d", int(window.lines().size()));
    }

    // A text on no line: the press walks the whole list once.
    void findNextOverTheResult()
    {
        TfrmTrovaClienti window(nullptr);
        window.search();
        ControlAs<QLineEdit>(&window, "txtTrova")->setText("nessuno");
        QBENCHMARK {
            window.findNext();
        }
    }
};

QTEST_MAIN(BenchSearch)
#include "bench_search.moc"
