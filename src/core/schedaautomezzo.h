#pragma once
// The company-vehicle record of "Flotta_Automezzi.pro": one vehicle of the
// workshop's fleet or offered by it for sale. The fleet editor is its only
// writer; the vehicle picker, the for-sale list and the export read it.
#include "record.h"

#include <array>

namespace motrivo {

// 3635 bytes. Every field is free text but Litro (digits) and Disponibile
// ("Sì" when the vehicle is for sale), which lies before Note in the file.
constexpr std::array<FieldSpec, 33> TSchedaAutomezzoFields = {{
    {"Veicolo", 50},
    {"Marca", 50},
    {"Modello", 50},
    {"Colore", 50},
    {"Alimentazione", 50},
    {"Targa", 30},
    {"Impianti", 250},
    {"Telaio", 50},
    {"Immatricolazione", 30},
    {"Cilindrata", 30},
    {"Cavalli", 30},
    {"DataAcq", 30},
    {"PrezzoAcq", 30},
    {"Telepass", 50},
    {"Posti", 30},
    {"Peso", 30},
    {"Viacard", 50},
    {"Litro", 30},
    {"Uso", 50},
    {"Pneumatici", 120},
    {"Assi", 30},
    {"Ambientale", 30},
    {"Officina", 250},
    {"Compagnia", 50},
    {"Incidenti", 250},
    {"Stato", 30},
    {"Conducente", 50},
    {"CodFisc", 16},
    {"Recapito", 50},
    {"Disponibile", 2},
    {"Note", 250},
    {"File", 250, 3},
    {"Desc", 250, 3},
}};
static_assert(RecordSize(TSchedaAutomezzoFields) == 3635);
static_assert(FieldCount(TSchedaAutomezzoFields) == 37);

const RecordLayout& TSchedaAutomezzo();

inline constexpr const char* FlottaArchive = "Flotta_Automezzi.pro";

}  // namespace motrivo
