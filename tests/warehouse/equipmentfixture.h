#pragma once
// Hand-made equipment records, built byte by byte at the offsets the
// archive format states, independent of the record codec.
#include "editortests.h"
#include "fixtures.h"

#include "common/cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace motrivo::test {

struct EquipmentField {
    const char* name;
    int offset;  // of the length byte
    int width;
};

// Every field of an equipment record, in file order.
inline const EquipmentField kEquipmentFields[] = {
    {"Codice", 0, 30},        {"Tipologia", 31, 50},    {"Euro", 82, 15},        {"Marca", 98, 50},
    {"Descrizione", 149, 250}, {"Matricola", 400, 50},  {"Alimentazione", 451, 50}, {"Dimensioni", 502, 50},
    {"Utilizzo", 553, 250},   {"Documento", 804, 250},  {"DataAcq", 1055, 10},   {"Garanzia", 1066, 50},
    {"Persona", 1117, 50},    {"TelAss", 1168, 30},     {"DataSca", 1199, 10},   {"Preavviso", 1210, 3},
    {"Ditta", 1214, 50},      {"Titolare", 1265, 120},  {"Recapito", 1386, 50},  {"Pagamento", 1437, 250},
    {"Note", 1688, 250},      {"Effettuata", 1939, 2},  {"File01", 1942, 250},   {"File02", 2193, 250},
    {"File03", 2444, 250},    {"Desc01", 2695, 250},    {"Desc02", 2946, 250},   {"Desc03", 3197, 250},
};
inline constexpr int kEquipmentSize = 3448;

inline int EquipmentOffset(const QString& name)
{
    for (const EquipmentField& f : kEquipmentFields)
        if (name == QLatin1String(f.name))
            return f.offset;
    qFatal("no equipment field %s", qPrintable(name));
}

// One record: the named fields hold their texts, every other byte is zero.
inline QByteArray EquipmentImage(const QList<std::pair<QString, QString>>& fields)
{
    QList<std::pair<int, QByteArray>> bytes;
    for (const auto& [name, text] : fields)
        bytes.append({EquipmentOffset(name), ToCp1252(text)});
    return RecordImage(kEquipmentSize, bytes);
}

}  // namespace motrivo::test
