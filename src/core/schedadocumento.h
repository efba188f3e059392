#pragma once
// The document records: every quote in "Preventivi_30_Voci.pro" and every
// proforma invoice of the year archives (TSchedaDocumento), and every
// transport document of the year archives (TSchedaDDT). Both are one head,
// one block of hidden fields and one tail, and share head and tail, so the
// quote, DDT and invoice editors and the invoice's DDT import read the same
// fields at their own offsets.
#include "record.h"

#include <array>

namespace motrivo {

inline constexpr int kDocumentLines = 30;

namespace document_parts {

// Number, date, issuer, customer and terms: NumFatt to Iban.
inline constexpr std::array<FieldSpec, 21> Head = {{
    {"NumFatt", 30},
    {"Data", 20},
    {"Ditta", 50},
    {"ViaDitta", 50},
    {"CapDitta", 12},
    {"CittaDitta", 50},
    {"ProvDitta", 2},
    {"IvaDitta", 30},
    {"CodFiscDitta", 30},
    {"Libero", 50, 2},
    {"Cliente", 50},
    {"ViaCliente", 50},
    {"CapCliente", 12},
    {"CittaCliente", 50},
    {"ProvCliente", 2},
    {"IvaCliente", 30},
    {"CodFiscCliente", 30},
    {"Riferimenti", 50},
    {"Pagamento", 50},
    {"Banca", 50},
    {"Iban", 50},
}};

// The item lines, stored array by array (all thirty quantities, then all
// codes...), the totals, the note and the flag.
inline constexpr std::array<FieldSpec, 15> Tail = {{
    {"Quant", 6, kDocumentLines},
    {"Codice", 20, kDocumentLines},
    {"Desc", 55, kDocumentLines},
    {"Prezzo", 10, kDocumentLines},
    {"PercSconto", 6, kDocumentLines},
    {"Importo", 10, kDocumentLines},
    {"Es", 2, kDocumentLines},
    {"TotImponibile", 10},
    {"PercIva", 10},
    {"TotImposta", 10},
    {"TotIva", 10},
    {"TotEsente", 10},
    {"TotFattura", 10},
    {"Note", 250},
    {"Saldata", 2},
}};

// The vehicle in a quote, the transport data in an invoice.
inline constexpr std::array<FieldSpec, 6> VehicleBlock = {{
    {"Veicolo", 50},
    {"Marca", 50},
    {"Colore", 50},
    {"Immatricolazione", 30},
    {"Alimentazione", 50},
    {"Targa", 30},
}};

// The transport data of a DDT, one field more than the block it stands in for.
inline constexpr std::array<FieldSpec, 7> TransportBlock = {{
    {"Vettore", 50},
    {"Destinazione", 50},
    {"Causale", 50},
    {"Aspetto", 50},
    {"OraPartenza", 50},
    {"OraConsegna", 50},
    {"Porto", 30},
}};

template <std::size_t N>
constexpr std::array<FieldSpec, Head.size() + N + Tail.size()> Around(const std::array<FieldSpec, N>& block)
{
    std::array<FieldSpec, Head.size() + N + Tail.size()> all{};
    std::size_t i = 0;
    for (const FieldSpec& f : Head)
        all[i++] = f;
    for (const FieldSpec& f : block)
        all[i++] = f;
    for (const FieldSpec& f : Tail)
        all[i++] = f;
    return all;
}

}  // namespace document_parts

// 4886 bytes. Saldata is "pending" in a quote and "paid" in an invoice.
inline constexpr auto TSchedaDocumentoFields = document_parts::Around(document_parts::VehicleBlock);
static_assert(RecordSize(TSchedaDocumentoFields) == 4886);
static_assert(FieldCount(TSchedaDocumentoFields) == 246);

// 4957 bytes: every field after the transport block lies 71 bytes further
// on than in TSchedaDocumento. Saldata is "delivered".
inline constexpr auto TSchedaDDTFields = document_parts::Around(document_parts::TransportBlock);
static_assert(RecordSize(TSchedaDDTFields) == 4957);
static_assert(FieldCount(TSchedaDDTFields) == 247);

inline constexpr const char* kQuoteArchive = "Preventivi_30_Voci.pro";
// A DDT year archive: ProgramFolder + year + this.
inline constexpr const char* kDDTExtension = ".ddt";

const RecordLayout& TSchedaDocumento();
const RecordLayout& TSchedaDDT();

}  // namespace motrivo
