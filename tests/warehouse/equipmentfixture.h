#pragma once
// Hand-made equipment records, built byte by byte at the offsets the
// archive format states, independent of the record codec.
#include "editortests.h"
#include "fixtures.h"

#include "core/cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace motrivo::test {

// Offsets of the fields' length bytes, in file order.
namespace equipment {
enum Offset {
    Codice = 0, Tipologia = 31, Euro = 82, Marca = 98, Descrizione = 149, Matricola = 400, Alimentazione = 451,
    Dimensioni = 502, Utilizzo = 553, Documento = 804, DataAcq = 1055, Garanzia = 1066, Persona = 1117,
    TelAss = 1168, DataSca = 1199, Preavviso = 1210, Ditta = 1214, Titolare = 1265, Recapito = 1386,
    Pagamento = 1437, Note = 1688, Effettuata = 1939, File01 = 1942, File02 = 2193, File03 = 2444, Desc01 = 2695,
    Desc02 = 2946, Desc03 = 3197,
};
}  // namespace equipment

struct EquipmentField {
    const char* name;
    int offset;  // of the length byte
    int width;
};

// Every field of an equipment record, in file order.
inline const EquipmentField kEquipmentFields[] = {
    {"Codice", equipment::Codice, 30},       {"Tipologia", equipment::Tipologia, 50},
    {"Euro", equipment::Euro, 15},           {"Marca", equipment::Marca, 50},
    {"Descrizione", equipment::Descrizione, 250}, {"Matricola", equipment::Matricola, 50},
    {"Alimentazione", equipment::Alimentazione, 50}, {"Dimensioni", equipment::Dimensioni, 50},
    {"Utilizzo", equipment::Utilizzo, 250},  {"Documento", equipment::Documento, 250},
    {"DataAcq", equipment::DataAcq, 10},     {"Garanzia", equipment::Garanzia, 50},
    {"Persona", equipment::Persona, 50},     {"TelAss", equipment::TelAss, 30},
    {"DataSca", equipment::DataSca, 10},     {"Preavviso", equipment::Preavviso, 3},
    {"Ditta", equipment::Ditta, 50},         {"Titolare", equipment::Titolare, 120},
    {"Recapito", equipment::Recapito, 50},   {"Pagamento", equipment::Pagamento, 250},
    {"Note", equipment::Note, 250},          {"Effettuata", equipment::Effettuata, 2},
    {"File01", equipment::File01, 250},      {"File02", equipment::File02, 250},
    {"File03", equipment::File03, 250},      {"Desc01", equipment::Desc01, 250},
    {"Desc02", equipment::Desc02, 250},      {"Desc03", equipment::Desc03, 250},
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
