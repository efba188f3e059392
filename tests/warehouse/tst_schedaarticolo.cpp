// The article record byte by byte: every field at its stated offset, the
// record 4805 bytes long.
#include "editortests.h"

#include "core/schedaarticolo.h"

#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

class TestSchedaArticolo : public QObject {
    Q_OBJECT
private slots:
    void offsets_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        // Each field starts one byte after the previous one ends: Codice covers 0 to 29 and
        // Tipologia starts at 31, Tipologia ends at 280 and Marca starts at 282. CartellaDesc ends
        // at 4803, leaving one last byte in the 4805-byte record.
        const struct {
            const char* field;
            int offset;
            int width;
        } rows[] = {
            {"Codice", 0, 30},          {"Tipologia", 31, 250},   {"Marca", 282, 250},
            {"Modello", 533, 250},      {"Accessori", 784, 250},  {"Descrizione", 1035, 250},
            {"Fornitore", 1286, 250},   {"Recapiti", 1537, 50},   {"Data", 1588, 50},
            {"Costo", 1639, 15},        {"Valore", 1655, 15},     {"Documento", 1671, 250},
            {"Ordine", 1922, 250},      {"Prezzo", 2173, 15},     {"PercIva", 2189, 5},
            {"Prezzo_con_Iva", 2195, 15}, {"Collocazione", 2211, 250}, {"Giacenza", 2462, 15},
            {"Sottoscorta", 2478, 15},  {"Consumo", 2494, 12},    {"Aderenza", 2507, 12},
            {"Rumore", 2520, 12},       {"Onde", 2533, 12},       {"Note", 2546, 250},
            {"File01", 2797, 250},      {"File02", 3048, 250},    {"File03", 3299, 250},
            {"Desc01", 3550, 250},      {"Desc02", 3801, 250},    {"Desc03", 4052, 250},
            {"Cartella", 4303, 250},    {"CartellaDesc", 4554, 250},
        };
        for (const auto& r : rows)
            QTest::newRow(r.field) << QString::fromLatin1(r.field) << r.offset << r.width;
    }

    void offsets()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, width);
        const RecordLayout& layout = TSchedaArticolo();
        const int index = layout.indexOf(field);
        QVERIFY(index >= 0);
        QCOMPARE(layout.field(index).offset, offset);
        QCOMPARE(layout.field(index).width, width);

        // Written and read back at exactly that place; a text longer than
        // the field is cut to its width.
        Record r(layout);
        // Three characters over the width, so a layout that did not cut the text would spill into
        // the next field.
        r.set(index, QString(width + 3, u'x'));
        const QByteArray bytes = layout.encode(r);
        // The expected image is a 4805-byte record holding only this field's bytes at its offset.
        QCOMPARE(bytes, RecordImage(4805, {{offset, QByteArray(width, 'x')}}));
        QCOMPARE(layout.decode(bytes).value(index), QString(width, u'x'));
    }

    void sizeAndCount()
    {
        // 32 fields, as many as the rows in offsets_data.
        QCOMPARE(TSchedaArticolo().size(), 4805);
        QCOMPARE(TSchedaArticolo().fieldCount(), 32);
    }

    void euroSignInWindows1252()
    {
        Record r(TSchedaArticolo());
        r.set(QStringLiteral("Note"), QStringLiteral("5 \u20AC"));
        // Note starts at byte 2546; the euro sign is stored as one Windows-1252 byte, so "5 €"
        // takes three bytes.
        QCOMPARE(StoredField(TSchedaArticolo().encode(r), 2546), QByteArray("5 \x80"));
    }
};

QTEST_MAIN(TestSchedaArticolo)
#include "tst_schedaarticolo.moc"
