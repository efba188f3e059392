// The document records at byte level: where each field of a quote and of a
// DDT sits, how a flag is stored, where a quote lands in
// "Preventivi_30_Voci.pro" and a hand-made DDT read back.
#include "editortests.h"

#include "core/archive.h"
#include "core/schedadocumento.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;

// Every slot only reads the two document layouts or archives in its own temporary directory, so
// the slots share no state.
class TestSchedaDocumento : public QObject {
    Q_OBJECT

private slots:
    void offsets_data();
    void offsets();
    void flagsAndCuts();
    void tenthRecordAndItsFlag();
    void partialTailCountsWholeRecordsAndAppendAligns();
    void handMadeDDTReadBack();
};

// A quote's fields, then a DDT's: the DDT shares head and tail with the
// quote, and its transport block of seven moves everything after it 71
// bytes on.
void TestSchedaDocumento::offsets_data()
{
    QTest::addColumn<bool>("ddt");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    // Each row gives the offset of a field's length byte and the field's text width.
    struct Field {
        const char* name;
        int offset;
        int width;
    };
    // Each offset is the previous offset plus its width plus 1, so Data sits at 0 + 30 + 1 = 31.
    // Targa ends at 1055 + 31 = 1086, where the Quant array begins. The last Es field ends at 4476
    // + 3 × 30 = 4566, where TotImponibile begins.
    const Field rows[] = {
        {"NumFatt", 0, 30},          {"Data", 31, 20},           {"Ditta", 52, 50},
        {"ViaDitta", 103, 50},       {"CapDitta", 154, 12},      {"CittaDitta", 167, 50},
        {"ProvDitta", 218, 2},       {"IvaDitta", 221, 30},      {"CodFiscDitta", 252, 30},
        {"Libero01", 283, 50},       {"Libero02", 334, 50},      {"Cliente", 385, 50},
        {"ViaCliente", 436, 50},     {"CapCliente", 487, 12},    {"CittaCliente", 500, 50},
        {"ProvCliente", 551, 2},     {"IvaCliente", 554, 30},    {"CodFiscCliente", 585, 30},
        {"Riferimenti", 616, 50},    {"Pagamento", 667, 50},     {"Banca", 718, 50},
        {"Iban", 769, 50},           {"Veicolo", 820, 50},       {"Marca", 871, 50},
        {"Colore", 922, 50},         {"Immatricolazione", 973, 30}, {"Alimentazione", 1004, 50},
        {"Targa", 1055, 30},         {"TotImponibile", 4566, 10}, {"PercIva", 4577, 10},
        {"TotImposta", 4588, 10},    {"TotIva", 4599, 10},       {"TotEsente", 4610, 10},
        {"TotFattura", 4621, 10},    {"Note", 4632, 250},        {"Saldata", 4883, 2},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << false << QString::fromLatin1(r.name) << r.offset << r.width;
    // Each line array: element n at start + (w + 1) * (n - 1).
    const struct {
        const char* name;
        int start;
        int width;
    } arrays[] = {{"Quant", 1086, 6},       {"Codice", 1296, 20}, {"Desc", 1926, 55}, {"Prezzo", 3606, 10},
                  {"PercSconto", 3936, 6}, {"Importo", 4146, 10}, {"Es", 4476, 2}};
    for (const auto& a : arrays) {
        // The first, second, a middle and the last element are enough to pin each array. Quant30,
        // for example, lies at 1086 + 7 × 29 = 1289.
        for (int n : {1, 2, 17, 30}) {
            // Zero-padded to two digits, the same form the layouts give to repeated fields.
            const QString name = QStringLiteral("%1%2").arg(QLatin1String(a.name)).arg(n, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(name)) << false << name << a.start + (a.width + 1) * (n - 1) << a.width;
        }
    }
    // Head, Libero02 and Iban keep the quote's offsets. Vettore takes Veicolo's place at 820. The
    // seven transport fields end at 1156, so Quant01 moves from 1086 to 1157 (71 bytes), and every
    // later field, Saldata included, moves by the same amount.
    const Field ddt[] = {
        {"NumFatt", 0, 30},        {"Data", 31, 20},           {"Libero02", 334, 50},
        {"Iban", 769, 50},         {"Vettore", 820, 50},       {"Destinazione", 871, 50},
        {"Causale", 922, 50},      {"Aspetto", 973, 50},       {"OraPartenza", 1024, 50},
        {"OraConsegna", 1075, 50}, {"Porto", 1126, 30},        {"Quant01", 1157, 6},
        {"Quant30", 1360, 6},      {"Codice01", 1367, 20},     {"Codice30", 1976, 20},
        {"Desc01", 1997, 55},      {"Desc30", 3621, 55},       {"Prezzo01", 3677, 10},
        {"Prezzo30", 3996, 10},    {"PercSconto01", 4007, 6},  {"PercSconto30", 4210, 6},
        {"Importo01", 4217, 10},   {"Importo30", 4536, 10},    {"Es01", 4547, 2},
        {"Es30", 4634, 2},         {"TotImponibile", 4637, 10}, {"PercIva", 4648, 10},
        {"TotImposta", 4659, 10},  {"TotIva", 4670, 10},       {"TotEsente", 4681, 10},
        {"TotFattura", 4692, 10},  {"Note", 4703, 250},        {"Saldata", 4954, 2},
    };
    // The "DDT " prefix keeps these row tags apart from the quote rows that use the same field
    // names.
    for (const auto& r : ddt)
        QTest::addRow("DDT %s", r.name) << true << QString::fromLatin1(r.name) << r.offset << r.width;
}

void TestSchedaDocumento::offsets()
{
    QFETCH(bool, ddt);
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, width);
    // The two record sizes differ by the 71 bytes of the transport block. The index check comes
    // first, so a missing name fails there instead of reaching field() with -1.
    const RecordLayout& layout = ddt ? TSchedaDDT() : TSchedaDocumento();
    QCOMPARE(layout.size(), ddt ? 4957 : 4886);
    const int index = layout.indexOf(field);
    QVERIFY(index >= 0);
    QCOMPARE(layout.field(index).offset, offset);
    QCOMPARE(layout.field(index).width, width);
}

void TestSchedaDocumento::flagsAndCuts()
{
    Record r(TSchedaDocumento());
    // "Sì" is stored as length 2, 'S', then the single byte 0xEC.
    r.set("Saldata", QString::fromUtf8("Sì"));
    r.set("Es01", "No");
    r.set("Es30", QString::fromUtf8("Sì"));
    // Importo05 sits at 4146 + 11 × 4 = 4190. The fifteen characters stay in the record, and
    // encode writes length 10 and the first ten.
    r.set("Importo05", "123456789012,50");  // a label: only the save cuts it
    // Fifteen characters give length 0x0F. ü becomes 0xFC and € becomes 0x80, while Ł has no byte
    // in the code page and becomes '?'.
    r.set("Cliente", QString::fromUtf8("Müller Łukasz €"));
    const QByteArray bytes = TSchedaDocumento().encode(r);
    QCOMPARE(bytes.size(), 4886);
    QCOMPARE(bytes.mid(4883, 3), QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(bytes.mid(4476, 3), QByteArray("\x02No", 3));
    // Es30 lies 29 steps of 1 + 2 bytes after Es01.
    QCOMPARE(bytes.mid(4476 + 3 * 29, 3), QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(bytes.mid(4146 + 11 * 4, 11), QByteArray("\x0A" "1234567890", 11));
    QCOMPARE(bytes.mid(385, 16), QByteArray("\x0FM\xFCller ?ukasz \x80", 16));
    QCOMPARE(bytes.at(0), '\0');  // a blank number stores length 0
}

// Record 10 starts at 9 × 4886 = 43974, where NumFatt's length byte is 2 for "10". Its Saldata is
// at 43974 + 4883 = 48857, and record 9's Saldata lies one record size earlier, at 48857 - 4886.
void TestSchedaDocumento::tenthRecordAndItsFlag()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kQuoteArchive);
    Archive archive(path, TSchedaDocumento());
    for (int n = 1; n <= 10; ++n) {
        Record r(TSchedaDocumento());
        r.set("NumFatt", QString::number(n));
        r.set("Saldata", n == 10 ? QString::fromUtf8("Sì") : QStringLiteral("No"));
        QCOMPARE(archive.append(r), n);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    QCOMPARE(all.size(), 10 * 4886);
    QCOMPARE(all.mid(43974, 3), QByteArray("\x02" "10", 3));
    QCOMPARE(all.mid(48857, 3), QByteArray("\x02\x53\xEC", 3));
    QCOMPARE(all.mid(48857 - 4886, 3), QByteArray("\x02No", 3));
}

// The file holds 2 × 4886 + 100 bytes of 'x', so count is 2. The append lands at 9772, covering
// the 100 extra bytes, and leaves exactly three records. The same Archive object then reads record
// 3 back.
void TestSchedaDocumento::partialTailCountsWholeRecordsAndAppendAligns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kQuoteArchive);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2 * 4886 + 100, 'x'));
    }
    Archive archive(path, TSchedaDocumento());
    QCOMPARE(archive.count(), 2);
    Record r(TSchedaDocumento());
    r.set("NumFatt", "3");
    QCOMPARE(archive.append(r), 3);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    QCOMPARE(all.size(), 3 * 4886);
    QCOMPARE(all.mid(9772, 2), QByteArray("\x01" "3", 2));
    QCOMPARE(archive.read(3).value("NumFatt"), QStringLiteral("3"));
}

// Bytes laid down by hand, as another program would have written them:
// the DDT's fields read back from their offsets, the flags by their bytes.
void TestSchedaDocumento::handMadeDDTReadBack()
{
    // The offsets are those of the DDT layout. Quant30 lies at 1157 + 7 × 29 = 1360, and Es02 lies
    // three bytes after Es01.
    const QByteArray bytes = test::RecordImage(4957, {{0, "A12"}, {820, "Corriere"}, {1126, "Franco"},
                                                      {1157 + 7 * 29, "2,5"}, {3677, "10,00"}, {4547, "S\xEC"},
                                                      {4547 + 3, "No"}, {4692, "158,06"}, {4703, "Fragile"},
                                                      {4954, "S\xEC"}});
    const Record r = TSchedaDDT().decode(bytes);
    QCOMPARE(r.value("NumFatt"), QStringLiteral("A12"));
    QCOMPARE(r.value("Vettore"), QStringLiteral("Corriere"));
    QCOMPARE(r.value("Porto"), QStringLiteral("Franco"));
    QCOMPARE(r.value("Quant30"), QStringLiteral("2,5"));
    QCOMPARE(r.value("Prezzo01"), QStringLiteral("10,00"));
    QCOMPARE(r.value("Es01"), QString::fromUtf8("Sì"));
    QCOMPARE(r.value("Es02"), QStringLiteral("No"));
    QCOMPARE(r.value("TotFattura"), QStringLiteral("158,06"));
    QCOMPARE(r.value("Note"), QStringLiteral("Fragile"));
    QCOMPARE(r.value("Saldata"), QString::fromUtf8("Sì"));
    // Re-encoding the decoded record is expected to give back the very same 4957 bytes.
    QCOMPARE(TSchedaDDT().encode(r), bytes);
    // The DDT replaces the quote's vehicle block, so Targa has no field there.
    QCOMPARE(TSchedaDDT().indexOf(QStringLiteral("Targa")), -1);
}

// The test needs no application object, so QTEST_APPLESS_MAIN runs the slots without creating one.
QTEST_APPLESS_MAIN(TestSchedaDocumento)
#include "tst_schedadocumento.moc"
