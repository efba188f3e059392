#pragma once
// The document record: every quote in "Preventivi_30_Voci.pro" and every
// proforma invoice of the year archives; the transport document's record is
// derived from it. The quote, DDT and invoice editors share it, so it lives
// here rather than in one of them.
#include "record.h"

#include <array>

namespace motrivo {

inline constexpr int kDocumentLines = 30;

// 4886 bytes. The item lines are stored array by array (all thirty
// quantities, then all codes...); the six-field block from Veicolo to Targa
// holds the vehicle in a quote and the transport data in an invoice, and
// Saldata is "pending" in a quote and "paid" in an invoice.
constexpr std::array<FieldSpec, 42> TSchedaDocumentoFields = {{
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
    {"Veicolo", 50},
    {"Marca", 50},
    {"Colore", 50},
    {"Immatricolazione", 30},
    {"Alimentazione", 50},
    {"Targa", 30},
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
static_assert(RecordSize(TSchedaDocumentoFields) == 4886);
static_assert(FieldCount(TSchedaDocumentoFields) == 246);

inline constexpr const char* kQuoteArchive = "Preventivi_30_Voci.pro";

const RecordLayout& TSchedaDocumento();

}  // namespace motrivo
