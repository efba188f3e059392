// The data generator, at a small scale: the program's own readers take every
// record back, the amounts are the ones the program computes, and a seed
// always gives the same bytes.
#include "datagen.h"
#include "fixtures.h"

#include "core/archive.h"
#include "core/documenttotals.h"
#include "core/ini.h"
#include "core/issuerblock.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "core/articlevalues.h"
#include "core/schedaarticolo.h"
#include "warehouse/magazzino.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace motrivo;

// initTestCase generates one folder under "dati/" with seed 7, and every test reads that same
// folder. sameSeedSameBytes is the only test that writes more folders, beside it in the same
// temporary directory.
class TestDataGen : public QObject {
    Q_OBJECT

private:
    // Every test asks for the same seed and scale, so counts and file lists computed here match
    // what initTestCase wrote.
    static DataGenOptions options(const QString& folder, quint64 seed)
    {
        DataGenOptions o;
        o.folder = folder;
        o.seed = seed;
        o.scale = 0.004;  // 80 customers, 10 job cards a year
        return o;
    }
    // Only files directly in the folder, keyed by name; QMap keeps them sorted, so two folders
    // compare equal regardless of listing order.
    static QMap<QString, QByteArray> folderBytes(const QString& folder)
    {
        QMap<QString, QByteArray> bytes;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            bytes.insert(name, test::ReadFile(folder + u'/' + name));
        return bytes;
    }

    QTemporaryDir m_dir;
    QString m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The trailing slash lets file names be appended directly, as in m_folder + file.
        m_folder = m_dir.path() + QStringLiteral("/dati/");
        GenerateData(options(m_folder, 7));
    }

    void everyRecordReadsBackWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("section");
        const DataGenOptions o = options(m_folder, 7);
        int written = 0;
        // Sections without a layout have no record format to read back and get no rows; written
        // counts sections, not files, and at least 8 must have layouts.
        for (int s = 0; s < int(DataSections().size()); ++s) {
            const DataSection& section = DataSections()[s];
            if (!section.layout)
                continue;
            for (const QString& file : DataSectionFiles(section, o))
                QTest::newRow(qPrintable(file)) << file << s;
            ++written;
        }
        QVERIFY(written >= 8);
    }

    // Whole records only, as many as asked for, each one the same bytes
    // once decoded and encoded again (no length byte past its width, zeros
    // after the text), and no character the archive's code page lacks.
    void everyRecordReadsBackWhole()
    {
        QFETCH(QString, file);
        QFETCH(int, section);
        const DataSection& s = DataSections()[section];
        const RecordLayout& layout = s.layout();
        const QString path = m_folder + file;
        const QByteArray raw = test::ReadFile(path);
        const int expected = DataSectionRecords(s, options(m_folder, 7));
        // The size must be an exact multiple: 10 records of 500 bytes must give exactly 5000
        // bytes, with no partial record at the end.
        QCOMPARE(raw.size(), qsizetype(expected) * layout.size());

        Archive archive(path, layout);
        QCOMPARE(archive.count(), expected);
        int seen = 0;
        bool accented = false;
        archive.forEach([&](int n, const Record& r) {
            ++seen;
            // Record numbers start at 1: record 1 is bytes 0 to size-1, record 2 starts at size.
            QCOMPARE(layout.encode(r), raw.mid(qsizetype(n - 1) * layout.size(), layout.size()));
            for (const QString& v : r.values()) {
                QVERIFY2(!v.contains(u'?'), qPrintable(v));
                accented = accented || v.contains(QRegularExpression(QStringLiteral("[àèéìòùÀ-ž€]")));
            }
        });
        QCOMPARE(seen, expected);
        // Only files of 20 records or more must hold an accented character; a smaller one may have
        // none by chance.
        if (expected >= 20)
            QVERIFY(accented);
    }

    // Quotes, invoices and DDTs: every line amount and the five totals are
    // the ones the editors' calculation gives for the stored lines and rate.
    void documentTotalsReproduce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("transport");
        QTest::newRow("quotes") << QString::fromLatin1(kQuoteArchive) << false;
        QTest::newRow("invoices, first year") << QStringLiteral("2007.fat") << false;
        QTest::newRow("invoices, last year") << QStringLiteral("2026.fat") << false;
        QTest::newRow("DDTs, last year") << QStringLiteral("2026.ddt") << true;
    }

    void documentTotalsReproduce()
    {
        QFETCH(QString, file);
        QFETCH(bool, transport);
        // DDTs are read with their own layout, TSchedaDDT.
        Archive archive(m_folder + file, transport ? TSchedaDDT() : TSchedaDocumento());
        QVERIFY(archive.count() > 0);
        archive.forEach([](int, const Record& r) {
            QVector<DocumentLine> lines;
            // Every slot up to kDocumentLines is read, empty ones included, each field named with
            // the line's number through TwoDigits.
            for (int n = 1; n <= kDocumentLines; ++n) {
                const QString nn = TwoDigits(n);
                // A line counts as exempt only when its Es field, trimmed, is exactly "Sì".
                lines.append({Trim(r.value(QStringLiteral("Quant") + nn)), Trim(r.value(QStringLiteral("Prezzo") + nn)),
                              Trim(r.value(QStringLiteral("PercSconto") + nn)), QString(),
                              Trim(r.value(QStringLiteral("Es") + nn)) == QStringLiteral("S\u00EC")});
            }
            const DocumentTotalsResult t = DocumentTotals(lines, Trim(r.value(QStringLiteral("PercIva"))));
            QVERIFY(t.ok);
            for (int n = 1; n <= kDocumentLines; ++n)
                QCOMPARE(t.lines.at(n - 1).amount, Trim(r.value(QStringLiteral("Importo") + TwoDigits(n))));
            // The five totals are compared untrimmed, unlike the line amounts above, so the stored
            // field must equal the computed string exactly.
            QCOMPARE(QStringList({t.taxable, t.tax, t.withVat, t.exemptTotal, t.total}),
                     QStringList({r.value(QStringLiteral("TotImponibile")), r.value(QStringLiteral("TotImposta")),
                                  r.value(QStringLiteral("TotIva")), r.value(QStringLiteral("TotEsente")),
                                  r.value(QStringLiteral("TotFattura"))}));
            // A record whose lines all came out empty would total "0,00" and pass the comparisons
            // above; this rejects it.
            QVERIFY(t.total != QStringLiteral("0,00"));
        });
    }

    void articleAmountsAreTheEditors()
    {
        Archive archive(m_folder + QString::fromLatin1(MagazzinoArchive), TSchedaArticolo());
        archive.forEach([](int, const Record& r) {
            // A calculation that gives no value becomes "?", so it shows in the failed comparison
            // instead of failing silently.
            QCOMPARE(r.value(QStringLiteral("Prezzo_con_Iva")),
                     PriceWithVat(r.value(QStringLiteral("Prezzo")), r.value(QStringLiteral("PercIva")))
                         .value_or(QStringLiteral("?")));
            QCOMPARE(r.value(QStringLiteral("Valore")),
                     StockValue(r.value(QStringLiteral("Costo")), r.value(QStringLiteral("Giacenza")))
                         .value_or(QStringLiteral("?")));
        });
    }

    void settingsReadAsTheProgramReadsThem()
    {
        const QString numbering = m_folder + QStringLiteral("Numerazione.ini");
        // Each of the four numbering series must start at 1.
        for (const char* series : {"Numerazione Schede Lavoro", "Numerazione Documenti di Trasporto",
                                   "Numerazione Preventivi Brevi", "Numerazione Fatture"})
            QCOMPARE(IniRead(numbering, QString::fromUtf8(series), QStringLiteral("Inizio")), QStringLiteral("1"));
        const QStringList issuer = ReadIssuerBlock(numbering);
        QCOMPARE(issuer.size(), int(IssuerEntries.size()));
        QCOMPARE(issuer.at(3), QStringLiteral("Forl\u00EC"));
        QCOMPARE(issuer.at(8), QStringLiteral("Capitale sociale 10.000 \u20AC"));
        QCOMPARE(VatRates(m_folder + QStringLiteral("Quintaris.ini")),
                 QStringList({QStringLiteral("22,00"), QStringLiteral("10,00"), QStringLiteral("4,00")}));
    }

    // The same seed gives the same folder byte for byte, written again over
    // itself or afresh; another seed another one.
    void sameSeedSameBytes()
    {
        const QMap<QString, QByteArray> first = folderBytes(m_folder);
        // A floor on the file count, so the comparisons below cannot pass on a folder that was
        // nearly empty.
        QVERIFY(first.size() >= 2 * 20 + 7);
        const QString again = m_dir.path() + QStringLiteral("/ancora");
        GenerateData(options(again, 7));
        QCOMPARE(folderBytes(again), first);
        // A second run over a folder that already exists must rewrite it to the same bytes, not
        // append to it.
        GenerateData(options(again, 7));
        QCOMPARE(folderBytes(again), first);

        const QString other = m_dir.path() + QStringLiteral("/altro");
        GenerateData(options(other, 8));
        const QMap<QString, QByteArray> different = folderBytes(other);
        // Another seed writes the same set of files; only the quote archive is required to differ.
        QCOMPARE(different.keys(), first.keys());
        QVERIFY(different.value(QString::fromLatin1(kQuoteArchive)) != first.value(QString::fromLatin1(kQuoteArchive)));
    }
};

// No GUI application is needed: the generator and readers only touch files.
QTEST_GUILESS_MAIN(TestDataGen)
#include "tst_datagen.moc"
