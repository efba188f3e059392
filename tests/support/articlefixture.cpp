/*
 * Builds raw article records through the TSchedaArticolo layout, reads fields back by decoding a
 * record, and blanks the stock and value bytes so the rest of two records can be compared whole.
 */
#include "articlefixture.h"

#include "core/schedaarticolo.h"

#include <utility>

namespace motrivo::test {

QByteArray Image(const Article& a)
{
    Record r(TSchedaArticolo());
    const std::pair<const char*, QString> fields[] = {
        {"Codice", a.codice}, {"Descrizione", a.descrizione}, {"Prezzo", a.prezzo}, {"Costo", a.costo},
        {"Giacenza", a.giacenza}, {"Valore", a.valore}, {"Note", a.note}, {"Marca", QStringLiteral("Bosch")},
    };
    for (const auto& [field, text] : fields)
        r.set(QLatin1String(field), text);
    QByteArray bytes = TSchedaArticolo().encode(r);
    const Field& note = TSchedaArticolo().field(TSchedaArticolo().indexOf("Note"));
    // Puts a Z past the Note text: with a 4-character note, at offset + 8, after the length byte,
    // the text and three more bytes.
    bytes[note.offset + 1 + int(a.note.size()) + 3] = 'Z';
    const Field& type = TSchedaArticolo().field(TSchedaArticolo().indexOf("Tipologia"));
    bytes[type.offset] = 1;
    bytes[type.offset + 1] = char(0x81);
    return bytes;
}

QString FieldOf(const QByteArray& record, const char* name)
{
    return TSchedaArticolo().decode(record).value(QLatin1String(name));
}

QByteArray OutsideStockAndValue(QByteArray record)
{
    for (const char* name : {"Giacenza", "Valore"}) {
        const Field& f = TSchedaArticolo().field(TSchedaArticolo().indexOf(QLatin1String(name)));
        // Blanks each field's length byte and its width bytes.
        record.replace(f.offset, f.width + 1, QByteArray(f.width + 1, '\0'));
    }
    return record;
}

}  // namespace motrivo::test
