// The equipment record against the stated byte layout: every field at its
// offset and width, both ways through the record codec.
#include "equipmentfixture.h"

#include "core/schedaattrezzatura.h"

#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

class TestSchedaAttrezzatura : public QObject {
    Q_OBJECT

private slots:
    void offsetsAndWidths()
    {
        const RecordLayout& layout = TSchedaAttrezzatura();
        QCOMPARE(layout.size(), kEquipmentSize);
        QCOMPARE(layout.fieldCount(), 28);
        int i = 0;
        for (const EquipmentField& f : kEquipmentFields) {
            const Field& field = layout.field(i++);
            QCOMPARE(field.name, QLatin1String(f.name));
            QCOMPARE(field.offset, f.offset);
            QCOMPARE(field.width, f.width);
        }
    }

    // Each field filled to its width with its own letter, so that a field one
    // byte off would show in its neighbour.
    void everyFieldAtItsOffset()
    {
        const RecordLayout& layout = TSchedaAttrezzatura();
        Record r(layout);
        QList<std::pair<QString, QString>> image;
        int i = 0;
        for (const EquipmentField& f : kEquipmentFields) {
            const QString text(f.width, QChar(u'A' + i % 26));
            r.set(QLatin1String(f.name), text);
            image.append({QLatin1String(f.name), text});
            ++i;
        }
        const QByteArray bytes = layout.encode(r);
        QCOMPARE(bytes, EquipmentImage(image));
        QCOMPARE(layout.decode(bytes).values(), r.values());
    }

    void longTextsCutAndFlagInWindows1252()
    {
        const RecordLayout& layout = TSchedaAttrezzatura();
        Record r(layout);
        r.set("Preavviso", "12345");
        r.set("Effettuata", QString::fromUtf8("Sì"));
        r.set("Euro", QString::fromUtf8("€ 1234567890123456"));
        const QByteArray bytes = layout.encode(r);
        QCOMPARE(StoredField(bytes, 1210), QByteArray("123"));
        QCOMPARE(StoredField(bytes, 1939), QByteArray("S\xEC"));
        QCOMPARE(StoredField(bytes, 82), QByteArray("\x80 1234567890123"));
        QCOMPARE(QByteArray(AttrezzatureArchive), QByteArray("Attrezzature.pro"));
    }
};

QTEST_MAIN(TestSchedaAttrezzatura)
#include "tst_schedaattrezzatura.moc"
