#pragma once
// The warehouse article record of "Magazzino.pro": the editor, the article
// picker, the low-stock list, the inventory, the export and the documents'
// article imports all read it through this table.
#include "record.h"

#include <array>

namespace motrivo {

// 4805 bytes, 32 fields. Consumo, Aderenza, Rumore and Onde are the four
// values of the EU tyre label; Cartella and CartellaDesc are carried as
// they are.
constexpr std::array<FieldSpec, 28> TSchedaArticoloFields = {{
    {"Codice", 30},
    {"Tipologia", 250},
    {"Marca", 250},
    {"Modello", 250},
    {"Accessori", 250},
    {"Descrizione", 250},
    {"Fornitore", 250},
    {"Recapiti", 50},
    {"Data", 50},
    {"Costo", 15},
    {"Valore", 15},
    {"Documento", 250},
    {"Ordine", 250},
    {"Prezzo", 15},
    {"PercIva", 5},
    {"Prezzo_con_Iva", 15},
    {"Collocazione", 250},
    {"Giacenza", 15},
    {"Sottoscorta", 15},
    {"Consumo", 12},
    {"Aderenza", 12},
    {"Rumore", 12},
    {"Onde", 12},
    {"Note", 250},
    {"File", 250, 3},
    {"Desc", 250, 3},
    {"Cartella", 250},
    {"CartellaDesc", 250},
}};
static_assert(RecordSize(TSchedaArticoloFields) == 4805);
static_assert(FieldCount(TSchedaArticoloFields) == 32);

const RecordLayout& TSchedaArticolo();

inline constexpr const char* MagazzinoArchive = "Magazzino.pro";

}  // namespace motrivo
