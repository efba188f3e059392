#pragma once
// What the lists of the priced documents (quote, DDT, invoice) share: the
// line of a document in its search and pending lists, and the criteria of
// its search.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// The line of a priced document (quote, DDT) in its search and in its
// pending list: the kind's number label, then number and date, customer,
// VAT number, references and total.
constexpr std::array<LinePart, 10> PricedDocumentLine(const char* numberLabel)
{
    return {
        LineLabel(numberLabel),   LineColumn("NumFatt", "Data", 25, " del "), LineLabel("  "),
        LineColumn("Cliente", 35), LineLabel("  P.I. "),                    LineColumn("IvaCliente", 11),
        LineLabel("  Rif. "),     LineColumn("Riferimenti", 35),             LineLabel("  Tot. \u20AC "),
        LineTail("TotFattura"),
    };
}

// The ten criteria of a priced document's search, two to a row in this
// order, the references and the note across the window; only the number's
// caption is the kind's own.
constexpr std::array<CriterionSpec, 10> PricedCriteria(const char* numberCaption)
{
    return {{
        {"NumFatt", numberCaption},
        {"Data", "Data emissione (gg/mm/aaaa):"},
        {"Cliente", "Cliente:"},
        {"ViaCliente", "Via e numero civico:"},
        {"CittaCliente", "Citt\u00E0:"},
        {"Pagamento", "Pagamento:"},
        {"IvaCliente", "Partita IVA:"},
        {"CodFiscCliente", "Codice fiscale:"},
        {"Riferimenti", "Riferimenti:"},
        {"Note", "Note:"},
    }};
}

}  // namespace motrivo
