#pragma once
// The tyre-storage record of "Pneumatici_in_Deposito.pro": one customer tyre
// kept in the workshop's store between seasons or mounted on the customer's
// vehicle, with the next intervention planned on it. The tyre-storage editor
// is its only writer; the tyre search, the due and overdue lists and the
// export read it.
#include "record.h"

#include <array>

namespace motrivo {

// 3009 bytes. DataSca comes only from the date picker and Preavviso holds
// digits; Effettuata is "Sì"/"No", Deposito "Deposito" (in store) or
// "Montato" (on the vehicle).
constexpr std::array<FieldSpec, 34> TSchedaPneumaticoFields = {{
    {"Marca", 50},
    {"Modello", 50},
    {"Stagionalita", 50},
    {"Consumo", 12},
    {"Aderenza", 12},
    {"Rumore", 12},
    {"Onde", 12},
    {"Posizione", 50},
    {"Misure", 50},
    {"Battistrada", 50},
    {"Cerchio", 50},
    {"Ubicazione", 120},
    {"DOT", 50},
    {"Sezione", 50},
    {"Serie", 50},
    {"Carico", 50},
    {"Velocita", 50},
    {"DataSca", 10},
    {"Preavviso", 3},
    {"TipoInt", 50},
    {"TipoVeicolo", 50},
    {"MarcaVeicolo", 50},
    {"Telaio", 50},
    {"Immatricolazione", 30},
    {"Alimentazione", 50},
    {"Targa", 30},
    {"Proprietario", 50},
    {"CodFisc", 16},
    {"Recapito", 50},
    {"Note", 250},
    {"Effettuata", 2},
    {"Deposito", 12},
    {"File", 250, 3},
    {"Desc", 250, 3},
}};
static_assert(RecordSize(TSchedaPneumaticoFields) == 3009);
static_assert(FieldCount(TSchedaPneumaticoFields) == 38);

const RecordLayout& TSchedaPneumatico();

inline constexpr const char* PneumaticiArchive = "Pneumatici_in_Deposito.pro";

}  // namespace motrivo
