// The tyre-storage record against the stated byte layout: every field at its
// offset and width, both ways through the record codec.
#include "tyrefixture.h"

#include "core/schedapneumatico.h"

#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// One expected field of the tyre layout: the name the layout gives it, its offset constant and its
// width in bytes. The tests below walk these rows in file order.
struct TyreField {
    const char* name;
    tyre::Offset offset;
    int width;
};

// Every field in file order, as the archive format states it.
const TyreField kTyreFields[] = {
    {"Marca", tyre::Marca, 50},         {"Modello", tyre::Modello, 50},       {"Stagionalita", tyre::Stagionalita, 50},
    {"Consumo", tyre::Consumo, 12},     {"Aderenza", tyre::Aderenza, 12},     {"Rumore", tyre::Rumore, 12},
    {"Onde", tyre::Onde, 12},           {"Posizione", tyre::Posizione, 50},   {"Misure", tyre::Misure, 50},
    {"Battistrada", tyre::Battistrada, 50}, {"Cerchio", tyre::Cerchio, 50},   {"Ubicazione", tyre::Ubicazione, 120},
    {"DOT", tyre::DOT, 50},             {"Sezione", tyre::Sezione, 50},       {"Serie", tyre::Serie, 50},
    {"Carico", tyre::Carico, 50},       {"Velocita", tyre::Velocita, 50},     {"DataSca", tyre::DataSca, 10},
    {"Preavviso", tyre::Preavviso, 3},  {"TipoInt", tyre::TipoInt, 50},       {"TipoVeicolo", tyre::TipoVeicolo, 50},
    {"MarcaVeicolo", tyre::MarcaVeicolo, 50}, {"Telaio", tyre::Telaio, 50},
    {"Immatricolazione", tyre::Immatricolazione, 30}, {"Alimentazione", tyre::Alimentazione, 50},
    {"Targa", tyre::Targa, 30},         {"Proprietario", tyre::Proprietario, 50}, {"CodFisc", tyre::CodFisc, 16},
    {"Recapito", tyre::Recapito, 50},   {"Note", tyre::Note, 250},            {"Effettuata", tyre::Effettuata, 2},
    {"Deposito", tyre::Deposito, 12},   {"File01", tyre::File01, 250},        {"File02", tyre::File02, 250},
    {"File03", tyre::File03, 250},      {"Desc01", tyre::Desc01, 250},        {"Desc02", tyre::Desc02, 250},
    {"Desc03", tyre::Desc03, 250},
};

}  // namespace

class TestSchedaPneumatico : public QObject {
    Q_OBJECT

private slots:
    // Pairs each table row with layout.field(i) by position, so a row out of order fails on its
    // name even when its offset and width are right. The table holds 38 rows, which matches the
    // field count checked first.
    void offsetsAndWidths()
    {
        const RecordLayout& layout = TSchedaPneumatico();
        QCOMPARE(layout.size(), kTyreSize);
        QCOMPARE(layout.fieldCount(), 38);
        int i = 0;
        for (const TyreField& f : kTyreFields) {
            const Field& field = layout.field(i++);
            QCOMPARE(field.name, QLatin1String(f.name));
            QCOMPARE(field.offset, int(f.offset));
            QCOMPARE(field.width, f.width);
        }
        // The archive name is checked byte for byte, extension included.
        QCOMPARE(QByteArray(PneumaticiArchive), QByteArray("Pneumatici_in_Deposito.pro"));
    }

    // Each field filled to its width with its own letter, so that a field one
    // byte off would show in its neighbour.
    void everyFieldAtItsOffset()
    {
        const RecordLayout& layout = TSchedaPneumatico();
        Record r(layout);
        QList<std::pair<tyre::Offset, QString>> image;
        int i = 0;
        for (const TyreField& f : kTyreFields) {
            // Letters run A to Z and then wrap: field 0 gets 'A', field 25 'Z' and field 26 'A'
            // again. Neighbours therefore always differ, and every field is filled to its full
            // width with no padding left over.
            const QString text(f.width, QChar(u'A' + i++ % 26));
            r.set(QLatin1String(f.name), text);
            image.append({f.offset, text});
        }
        // The encoded record must equal the image built from the same offset and text pairs, and
        // decoding those bytes must give back every value unchanged.
        const QByteArray bytes = layout.encode(r);
        QCOMPARE(bytes, TyreImage(image));
        QCOMPARE(layout.decode(bytes).values(), r.values());
    }

    void longTextsCutAndWindows1252()
    {
        const RecordLayout& layout = TSchedaPneumatico();
        Record r(layout);
        // The widths force the cut: Preavviso holds 3 bytes, so 12345 is stored as 123. Deposito
        // holds 12, so the 16-character text keeps its first 12 and ends in 'e a'.
        r.set("Preavviso", "12345");
        r.set("Deposito", "Deposito e altro");
        r.set("Effettuata", QString::fromUtf8("Sì"));
        r.set("Rumore", QString::fromUtf8("72 dB € ok"));
        const QByteArray bytes = layout.encode(r);
        QCOMPARE(StoredField(bytes, tyre::Preavviso), QByteArray("123"));
        QCOMPARE(StoredField(bytes, tyre::Deposito), QByteArray("Deposito e a"));
        // Under Windows-1252, ì and € each take one byte. So Sì fits the 2-byte Effettuata field,
        // and the 10-character Rumore text takes 10 of its 12 bytes.
        QCOMPARE(StoredField(bytes, tyre::Effettuata), QByteArray("S\xEC"));
        QCOMPARE(StoredField(bytes, tyre::Rumore), QByteArray("72 dB \x80 ok"));
    }
};

QTEST_MAIN(TestSchedaPneumatico)
#include "tst_schedapneumatico.moc"
