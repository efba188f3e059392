/*
 * Describes the fixed-width customer and supplier records as lists of named fields, and the
 * compiler checks their total size and field count. Each list is then wrapped in a RecordLayout
 * that is built once and shared by every caller.
 */
#pragma once
// Customer and supplier records as the archives store them, for the tests
// of the registers' prints and exports.
#include "common/record.h"

#include <array>

namespace motrivo::test {

// Each entry is a name and a width, and an optional third number repeats the field that many
// times: File and Desc stand for three fields each.
constexpr std::array<FieldSpec, 34> kCustomerFields = {{
    {"Cognome", 50}, {"Nome", 50}, {"Ditta", 50}, {"Sesso", 1}, {"Recapito", 50}, {"IndirizzoRes", 50},
    {"ProvRes", 2}, {"ComuneRes", 50}, {"CapRes", 5}, {"DataNasc", 30}, {"ComuneNasc", 50}, {"ProvNasc", 2},
    {"TelCasa", 30}, {"TelUff", 30}, {"TelCel", 30}, {"Pec", 60}, {"Email", 50}, {"CodFisc", 16},
    {"Carta", 30}, {"ScadeCarta", 30}, {"PartitaIva", 11}, {"Iban", 27}, {"Veicolo", 50}, {"Marca", 50},
    {"Colore", 50}, {"Immatricolazione", 30}, {"Alimentazione", 50}, {"Targa", 30}, {"Questioni", 250},
    {"Note", 250}, {"CodiceDest", 7}, {"Ricontatta", 2}, {"File", 250, 3}, {"Desc", 250, 3},
}};
// Each field takes one byte beyond its width. The widths, with File and Desc counted three times,
// add up to 2973, and adding one byte for each of the 38 fields gives 3011. The 38 fields are 32
// single entries plus two entries of three.
static_assert(RecordSize(kCustomerFields) == 3011 && FieldCount(kCustomerFields) == 38);

constexpr std::array<FieldSpec, 26> kSupplierFields = {{
    {"Ditta", 50}, {"Titolare", 120}, {"Recapito", 50}, {"IndirizzoRes", 50}, {"ProvRes", 2},
    {"ComuneRes", 50}, {"CapRes", 5}, {"Pagamento", 250}, {"TelCasa", 30}, {"TelUff", 30}, {"TelCel", 30},
    {"Fax", 30}, {"Email", 50}, {"CodFisc", 16}, {"Carta", 30}, {"ScadeCarta", 30}, {"PartitaIva", 11},
    {"Iban", 27}, {"Articoli", 250}, {"Offerte", 250}, {"Ordine", 250}, {"Questioni", 250}, {"Note", 250},
    {"Ricontatta", 2}, {"File", 250, 3}, {"Desc", 250, 3},
}};
// The widths add up to 3613, and one byte for each of the 24 single fields and the 6 repeated ones
// makes 3643.
static_assert(RecordSize(kSupplierFields) == 3643 && FieldCount(kSupplierFields) == 30);

inline const RecordLayout& CustomerLayout()
{
    // The layout is a function-local static, built on the first call and returned by reference to
    // every later caller.
    static const RecordLayout layout(kCustomerFields);
    return layout;
}

inline const RecordLayout& SupplierLayout()
{
    static const RecordLayout layout(kSupplierFields);
    return layout;
}

}  // namespace motrivo::test
