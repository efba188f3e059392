// The customer and supplier records at byte level: every field's offset and
// width as the archives written by earlier copies of the program hold them.
#include "editortests.h"

#include "core/schede.h"

#include <QTest>

using namespace motrivo;
using motrivo::test::RecordImage;

namespace {

// One expected field. The offset counts from the start of the record to the field's length byte,
// and the text follows in width bytes. So each field starts one byte past the end of the one
// before: Cognome at 0 with width 50 ends at 50, and Nome starts at 51.
struct Expected {
    const char* field;
    int offset;  // of the length byte
    int width;
};

// The 38 customer fields in archive order. The last one, Desc03, takes 2760 + 1 + 250 = 3011 bytes
// in all, which is the size checked in sizes().
constexpr Expected kCliente[] = {
    {"Cognome", 0, 50}, {"Nome", 51, 50}, {"Ditta", 102, 50}, {"Sesso", 153, 1}, {"Recapito", 155, 50},
    {"IndirizzoRes", 206, 50}, {"ProvRes", 257, 2}, {"ComuneRes", 260, 50}, {"CapRes", 311, 5},
    {"DataNasc", 317, 30}, {"ComuneNasc", 348, 50}, {"ProvNasc", 399, 2}, {"TelCasa", 402, 30},
    {"TelUff", 433, 30}, {"TelCel", 464, 30}, {"Pec", 495, 60}, {"Email", 556, 50}, {"CodFisc", 607, 16},
    {"Carta", 624, 30}, {"ScadeCarta", 655, 30}, {"PartitaIva", 686, 11}, {"Iban", 698, 27},
    {"Veicolo", 726, 50}, {"Marca", 777, 50}, {"Colore", 828, 50}, {"Immatricolazione", 879, 30},
    {"Alimentazione", 910, 50}, {"Targa", 961, 30}, {"Questioni", 992, 250}, {"Note", 1243, 250},
    {"CodiceDest", 1494, 7}, {"Ricontatta", 1502, 2}, {"File01", 1505, 250}, {"File02", 1756, 250},
    {"File03", 2007, 250}, {"Desc01", 2258, 250}, {"Desc02", 2509, 250}, {"Desc03", 2760, 250},
};

// The 30 supplier fields in archive order. The last one, Desc03, ends at 3392 + 1 + 250 = 3643,
// the supplier record size.
constexpr Expected kFornitore[] = {
    {"Ditta", 0, 50}, {"Titolare", 51, 120}, {"Recapito", 172, 50}, {"IndirizzoRes", 223, 50},
    {"ProvRes", 274, 2}, {"ComuneRes", 277, 50}, {"CapRes", 328, 5}, {"Pagamento", 334, 250},
    {"TelCasa", 585, 30}, {"TelUff", 616, 30}, {"TelCel", 647, 30}, {"Fax", 678, 30}, {"Email", 709, 50},
    {"CodFisc", 760, 16}, {"Carta", 777, 30}, {"ScadeCarta", 808, 30}, {"PartitaIva", 839, 11},
    {"Iban", 851, 27}, {"Articoli", 879, 250}, {"Offerte", 1130, 250}, {"Ordine", 1381, 250},
    {"Questioni", 1632, 250}, {"Note", 1883, 250}, {"Ricontatta", 2134, 2}, {"File01", 2137, 250},
    {"File02", 2388, 250}, {"File03", 2639, 250}, {"Desc01", 2890, 250}, {"Desc02", 3141, 250},
    {"Desc03", 3392, 250},
};

const RecordLayout& LayoutNamed(const QString& name)
{
    // Any name other than "cliente" selects the supplier layout.
    return name == QLatin1String("cliente") ? TSchedaCliente() : TSchedaFornitore();
}

}  // namespace

class TestSchede : public QObject {
    Q_OBJECT

private slots:
    void sizes()
    {
        QCOMPARE(TSchedaCliente().size(), 3011);
        QCOMPARE(TSchedaCliente().fieldCount(), 38);
        QCOMPARE(TSchedaFornitore().size(), 3643);
        QCOMPARE(TSchedaFornitore().fieldCount(), 30);
        // Besides the layouts, the archive file names that the other tests build their paths from
        // are checked.
        QCOMPARE(QLatin1String(ClientiArchive), QLatin1String("Clienti.pro"));
        QCOMPARE(QLatin1String(FornitoriArchive), QLatin1String("Fornitori.pro"));
    }

    void fields_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        // Both tables are walked into one data set. Each row carries the field's index in its
        // table, so the test can check that indexOf keeps the archive order.
        const std::pair<const char*, std::span<const Expected>> tables[] = {{"cliente", kCliente},
                                                                             {"fornitore", kFornitore}};
        for (const auto& [layout, table] : tables)
            for (std::size_t i = 0; i < table.size(); ++i)
                QTest::addRow("%s %s", layout, table[i].field)
                    << QString::fromLatin1(layout) << int(i) << QString::fromLatin1(table[i].field)
                    << table[i].offset << table[i].width;
    }

    void fields()
    {
        QFETCH(QString, layout);
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, width);
        const RecordLayout& l = LayoutNamed(layout);
        QCOMPARE(l.indexOf(field), index);
        QCOMPARE(l.field(index).offset, offset);
        QCOMPARE(l.field(index).width, width);

        // A text one character too long lands at the offset cut to the
        // width, and nothing else of the record is written.
        Record r(l);
        // A text one character longer than the field, such as 51 'x' for Cognome.
        r.set(index, QString(width + 1, u'x'));
        // The encoded image must equal an image that holds only the width 'x' at that field, so
        // the extra character is dropped and no other byte changes.
        QCOMPARE(l.encode(r), RecordImage(l.size(), {{offset, QByteArray(width, 'x')}}));
        // Read back from a hand-made image.
        QCOMPARE(l.decode(RecordImage(l.size(), {{offset, "S\xEC"}})).value(field), QString::fromUtf8("Sì").left(width));
    }
};

QTEST_MAIN(TestSchede)
#include "tst_schede.moc"
