#pragma once
// The two registry records: customers in "Clienti.pro", suppliers in
// "Fornitori.pro". The editors, searches, prints and exports all read them
// through these tables.
#include "provinces.h"
#include "record.h"

#include <array>

namespace motrivo {

// The customer record, 3011 bytes. Colore holds the vehicle's frame number,
// Marca make and model together.
constexpr std::array<FieldSpec, 34> TSchedaClienteFields = {{
    {"Cognome", 50},
    {"Nome", 50},
    {"Ditta", 50},
    {"Sesso", 1},
    {"Recapito", 50},
    {"IndirizzoRes", 50},
    {"ProvRes", 2},
    {"ComuneRes", 50},
    {"CapRes", 5},
    {"DataNasc", 30},
    {"ComuneNasc", 50},
    {"ProvNasc", 2},
    {"TelCasa", 30},
    {"TelUff", 30},
    {"TelCel", 30},
    {"Pec", 60},
    {"Email", 50},
    {"CodFisc", 16},
    {"Carta", 30},
    {"ScadeCarta", 30},
    {"PartitaIva", 11},
    {"Iban", 27},
    {"Veicolo", 50},
    {"Marca", 50},
    {"Colore", 50},
    {"Immatricolazione", 30},
    {"Alimentazione", 50},
    {"Targa", 30},
    {"Questioni", 250},
    {"Note", 250},
    {"CodiceDest", 7},
    {"Ricontatta", 2},
    {"File", 250, 3},
    {"Desc", 250, 3},
}};
static_assert(RecordSize(TSchedaClienteFields) == 3011);
static_assert(FieldCount(TSchedaClienteFields) == 38);

// The supplier record, 3643 bytes.
constexpr std::array<FieldSpec, 26> TSchedaFornitoreFields = {{
    {"Ditta", 50},
    {"Titolare", 120},
    {"Recapito", 50},
    {"IndirizzoRes", 50},
    {"ProvRes", 2},
    {"ComuneRes", 50},
    {"CapRes", 5},
    {"Pagamento", 250},
    {"TelCasa", 30},
    {"TelUff", 30},
    {"TelCel", 30},
    {"Fax", 30},
    {"Email", 50},
    {"CodFisc", 16},
    {"Carta", 30},
    {"ScadeCarta", 30},
    {"PartitaIva", 11},
    {"Iban", 27},
    {"Articoli", 250},
    {"Offerte", 250},
    {"Ordine", 250},
    {"Questioni", 250},
    {"Note", 250},
    {"Ricontatta", 2},
    {"File", 250, 3},
    {"Desc", 250, 3},
}};
static_assert(RecordSize(TSchedaFornitoreFields) == 3643);
static_assert(FieldCount(TSchedaFornitoreFields) == 30);

const RecordLayout& TSchedaCliente();
const RecordLayout& TSchedaFornitore();

// Archive file names in the program folder.
inline constexpr const char* ClientiArchive = "Clienti.pro";
inline constexpr const char* FornitoriArchive = "Fornitori.pro";

}  // namespace motrivo
