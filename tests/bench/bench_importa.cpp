// Speed of the article import on 10 000 articles: the search beside a plain
// sequential read and decode of the same archive, and one stock withdrawal.
#include "warehouse/importamagazzinodoc.h"
#include "core/schedaarticolo.h"

#include "core/archive.h"
#include "ui/controls.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace motrivo;

class BenchImporta : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The seam is installed on this same temporary folder in initTestCase.
    QString path() const { return m_dir.path() + "/Magazzino.pro"; }

private slots:
    void initTestCase()
    {
        RecordingSeam::install(m_dir.path());
        // There are 8 kinds and 7 makes, so i % 8 and i % 7 cycle on their own; two kinds contain
        // "freno", so 10 000 / 8 × 2 = 2 500 articles match that search.
        const char* kinds[] = {"Filtro olio", "Filtro aria", "Pastiglie freno", "Disco freno", "Candela",
                               "Cinghia distribuzione", "Ammortizzatore", "Pneumatico 205/55 R16"};
        const char* makes[] = {"Bosch", "Brembo", "Mann", "NGK", "Michelin", "Monroe", "Gates"};
        QByteArray bytes;
        const RecordLayout& layout = TSchedaArticolo();
        for (int i = 0; i < 10000; ++i) {
            Record r(layout);
            r.set("Codice", "ART-" + QString::number(100000 + i));
            r.set("Tipologia", QLatin1String(kinds[i % 8]));
            r.set("Marca", QLatin1String(makes[i % 7]));
            r.set("Modello", "M" + QString::number(i % 300));
            r.set("Descrizione", QLatin1String(kinds[i % 8]) + " per vetture di segmento B e C, codice " +
                                     QString::number(i));
            r.set("Fornitore", "Ricambi Nord srl");
            r.set("Costo", "4,00");
            r.set("Prezzo", "12,50");
            // Stock of 1 000 000, so the 25 withdrawals below never run it out.
            r.set("Giacenza", QString::number(1000000));
            r.set("Collocazione", "Scaffale " + QString::number(i % 40));
            r.set("Note", "Ordinare a fine mese");
            // The archive is the encoded records one after another, in the order of i.
            bytes += layout.encode(r);
        }
        test::WriteFile(path(), bytes);
    }

    // The yardstick: every record read and every field decoded.
    void sequentialReadAndDecode()
    {
        QBENCHMARK {
            int n = 0;
            Archive(path(), TSchedaArticolo()).forEach([&n](int, const Record& r) {
                // Counts each record with at least one value, so all 10 000 must decode.
                n += r.values().isEmpty() ? 0 : 1;
            });
            QCOMPARE(n, 10000);
        }
    }

    void search_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("listed");
        QTest::newRow("a quarter listed") << "freno" << 2500;
        // An empty description leaves every article in the list.
        QTest::newRow("every article listed and sorted") << "" << 10000;
    }

    void search()
    {
        QFETCH(QString, description);
        QFETCH(int, listed);
        TfrmImportaMagazzinoDoc window(nullptr);
        ControlAs<QLineEdit>(&window, "txtDescrizione")->setText(description);
        QBENCHMARK {
            window.search();
        }
        QCOMPARE(int(window.lines().size()), listed);
    }

    // One withdrawal from the last article, from the press to the closed
    // dialog. Each press needs a listed, selected line, which the search
    // gives; only the press is timed, and the median of the runs reported.
    void scaricaGiacenza()
    {
        // read(10000) takes the last record, the one written with i = 9999, whose code is
        // ART-109999.
        const auto stock = [this] { return Archive(path(), TSchedaArticolo()).read(10000).value("Giacenza").toInt(); };
        const int before = stock();
        QList<double> runs;
        // A new window each time: the search, the selected row and the quantity are set up before
        // the timer starts.
        for (int i = 0; i < 25; ++i) {
            TfrmImportaMagazzinoDoc window(nullptr);
            ControlAs<QLineEdit>(&window, "txtCodice")->setText("ART-109999");
            window.search();
            ControlAs<QListWidget>(&window, "lstRecords")->setCurrentRow(0);
            ControlAs<QLineEdit>(&window, "txtQuant")->setText("1");
            QElapsedTimer timer;
            timer.start();
            window.ScaricaGiacenza();
            // Nanoseconds divided by 1e6 give milliseconds.
            runs << timer.nsecsElapsed() / 1e6;
        }
        std::sort(runs.begin(), runs.end());
        // Each of the 25 presses withdrew a quantity of 1.
        QCOMPARE(stock(), before - 25);
        // With 25 sorted runs, index 25 / 2 = 12 is the 13th run, the median.
        QTest::setBenchmarkResult(runs[runs.size() / 2], QTest::WalltimeMilliseconds);
    }
};

QTEST_MAIN(BenchImporta)
#include "bench_importa.moc"
