#pragma once
// The equipment record of "Attrezzature.pro": one piece of workshop
// equipment with its value, its next inspection and its supplier. The
// editor, the search, the inspection lists, the total and the export all
// read it through this table.
#include "record.h"

#include <array>

namespace motrivo {

// 3448 bytes. Euro is an amount with a decimal comma; DataSca the next
// inspection as "dd/mm/yyyy", Preavviso the days of notice before it;
// Effettuata "Sì" once the inspection is done.
constexpr std::array<FieldSpec, 24> TSchedaAttrezzaturaFields = {{
    {"Codice", 30},
    {"Tipologia", 50},
    {"Euro", 15},
    {"Marca", 50},
    {"Descrizione", 250},
    {"Matricola", 50},
    {"Alimentazione", 50},
    {"Dimensioni", 50},
    {"Utilizzo", 250},
    {"Documento", 250},
    {"DataAcq", 10},
    {"Garanzia", 50},
    {"Persona", 50},
    {"TelAss", 30},
    {"DataSca", 10},
    {"Preavviso", 3},
    {"Ditta", 50},
    {"Titolare", 120},
    {"Recapito", 50},
    {"Pagamento", 250},
    {"Note", 250},
    {"Effettuata", 2},
    {"File", 250, 3},
    {"Desc", 250, 3},
}};
static_assert(RecordSize(TSchedaAttrezzaturaFields) == 3448);
static_assert(FieldCount(TSchedaAttrezzaturaFields) == 28);

const RecordLayout& TSchedaAttrezzatura();

inline constexpr const char* AttrezzatureArchive = "Attrezzature.pro";

}  // namespace motrivo
