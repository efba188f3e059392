#pragma once
// The issuing company's block, its payment terms, bank, IBAN and VAT rate:
// section "Ditta Emittente" of "Numerazione.ini", shared by the quote, DDT
// and invoice editors. Each reads it when shown and writes it when closed,
// so the last editor closed sets what all of them offer next.
#include <QString>
#include <QStringList>

#include <array>

namespace motrivo {

struct IssuerEntry {
    const char* entry;
    const char* control;  // the same name in every document editor
};

// In the order the entries are read and written.
inline constexpr std::array<IssuerEntry, 13> IssuerEntries = {{
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
}};

inline constexpr const char* kIssuerSection = "Ditta Emittente";

// The thirteen texts as stored, untrimmed; a missing file, section or entry
// gives empty texts. A file that cannot be read throws IniError.
QStringList ReadIssuerBlock(const QString& iniPath);

// Stores the thirteen texts trimmed, changing nothing else in the file.
// Throws IniError when the file cannot be read or written; it then stays
// as it was.
void StoreIssuerBlock(const QString& iniPath, const QStringList& texts);

}  // namespace motrivo
