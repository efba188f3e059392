/*
 * Returns the 25 column descriptions of a priced document's export grid. Each gives the grid name,
 * the grid header and width, a read-only flag, the exported title and width, and the record field;
 * the amount columns are also right-aligned. The caller supplies the titles of the number, total
 * and flag columns. It also sets the index from which columns become editable.
 */
#include "pricedexport.h"

namespace motrivo {

// Positional rows fill grid, header, gridWidth, readOnly, title, titleWidth and field in that
// order; the amount rows name their members so they can also set alignRight.
QVector<ExportColumn> PricedExportColumns(const char* numberTitle, const char* totalTitle, const char* flagTitle,
                                          int readOnlyUpTo)
{
    // The grid names the customer in full and gives the postcode more room than the file.
    QVector<ExportColumn> columns = {
        {"colNumFatt", numberTitle, 160, true, numberTitle, 160, "NumFatt"},
        {"colData", "Data emissione", 120, true, "Data emissione", 120, "Data"},
        {"colDitta", "Ditta emittente", 250, true, "Ditta emittente", 250, "Ditta"},
        {"colCittaDitta", "Citt\u00E0", 250, true, "Citt\u00E0", 250, "CittaDitta"},
        {"colIvaDitta", "Partita IVA", 150, true, "Partita IVA", 150, "IvaDitta"},
        {"colCodFiscDitta", "Codice fiscale", 150, true, "Codice fiscale", 150, "CodFiscDitta"},
        {"colCliente", "Cognome e nome o ragione sociale Cliente", 250, true, "Cognome e nome Cliente", 250,
         "Cliente"},
        {"colViaCliente", "Via e numero civico", 250, true, "Via e numero civico", 250, "ViaCliente"},
        {"colCapCliente", "CAP", 100, true, "CAP", 70, "CapCliente"},
        {"colCittaCliente", "Citt\u00E0", 250, true, "Citt\u00E0", 250, "CittaCliente"},
        {"colProvCliente", "Prov.", 50, true, "Prov.", 50, "ProvCliente"},
        {"colIvaCliente", "Partita IVA Cliente", 150, true, "Partita IVA Cliente", 150, "IvaCliente"},
        {"colCodFiscCliente", "Codice fiscale Cliente", 150, true, "Codice fiscale Cliente", 150,
         "CodFiscCliente"},
        {"colRiferimenti", "Riferimenti", 250, true, "Riferimenti", 250, "Riferimenti"},
        {"colPagamento", "Pagamento", 250, true, "Pagamento", 250, "Pagamento"},
        {"colBanca", "Banca d'appoggio", 250, true, "Banca d'appoggio", 250, "Banca"},
        {"colIban", "IBAN", 250, true, "IBAN", 250, "Iban"},
        {.grid = "colTotImponibile", .header = "Totale imponibile", .gridWidth = 150, .readOnly = true,
         .title = "Totale imponibile", .titleWidth = 150, .field = "TotImponibile", .alignRight = true},
        {.grid = "colPercIva", .header = "% IVA", .gridWidth = 100, .readOnly = true, .title = "% IVA",
         .titleWidth = 100, .field = "PercIva", .alignRight = true},
        {.grid = "colTotImposta", .header = "Totale imposta", .gridWidth = 150, .readOnly = true,
         .title = "Totale imposta", .titleWidth = 150, .field = "TotImposta", .alignRight = true},
        {.grid = "colTotIva", .header = "Totale IVA inclusa", .gridWidth = 150, .readOnly = true,
         .title = "Totale IVA inclusa", .titleWidth = 150, .field = "TotIva", .alignRight = true},
        {.grid = "colTotEsente", .header = "Totale esente", .gridWidth = 150, .readOnly = true,
         .title = "Totale esente", .titleWidth = 150, .field = "TotEsente", .alignRight = true},
        {.grid = "colTotFattura", .header = totalTitle, .gridWidth = 150, .readOnly = true,
         .title = totalTitle, .titleWidth = 150, .field = "TotFattura", .alignRight = true},
        {"colNote", "Note", 350, true, "Note", 350, "Note"},
        {"colSaldata", flagTitle, 100, true, flagTitle, 100, "Saldata"},
    };
    // Every column starts read-only; those from readOnlyUpTo onwards become editable. With 23,
    // only Note and Saldata (indices 23 and 24) become editable; with 25 or more, none do; with 0,
    // all do.
    for (int c = readOnlyUpTo; c < columns.size(); ++c)
        columns[c].readOnly = false;
    return columns;
}

}  // namespace motrivo
