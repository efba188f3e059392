/*
 * Holds the fixed tables every priced document shares: the header panels, the VAT rate's place
 * outside the Enter ring, the date stamp and the fields a new document keeps. configure copies
 * these static tables, and the instance's own tables, into the DocumentConfig the editor passes
 * in.
 */
#include "priceddocument.h"

#include "core/numbers.h"

namespace motrivo {
namespace {

constexpr const char* Issuer[] = {
    "txtDitta", nullptr, "txtViaDitta", nullptr, "txtCapDitta", "txtCittaDitta", "txtProvDitta", nullptr,
    "txtIvaDitta", "txtCodFiscDitta", nullptr, "txtLibero01", "txtLibero02",
};
constexpr const char* Customer[] = {
    "txtCliente", nullptr, "txtViaCliente", nullptr, "txtCapCliente", "txtCittaCliente", "txtProvCliente", nullptr,
    "txtIvaCliente", "txtCodFiscCliente", nullptr, "txtRiferimenti",
};
constexpr const char* Document[] = {
    "txtNumFatt", "txtData", nullptr, "txtPagamento", nullptr, "txtBanca", nullptr, "txtIban",
};
constexpr const char* Totals[] = {
    "txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura",
};
constexpr const char* Note[] = {"txtNote", "chkSaldata"};
constexpr DocumentSection Sections[] = {
    {"panDitta", Issuer, 0, 0},
    {"panCliente", Customer, 0, 1},
    {"panNumFattura", Document, 0, 2, 1, "shpNumFattura"},
    {"panTotali", Totals, 2, 0, 3},
    {"panNote", Note, 3, 0, 3},
};
// txtPercIva stands outside the Enter ring of fields(); this row pairs it with txtNote.
constexpr EnterAside Aside[] = {{"txtPercIva", "txtNote"}};
// The impOggi button stamps today's date into txtData.
constexpr Stamp Stamps[] = {{"impOggi", "txtData", StampKind::Today}};
// The customer, the number, the date, the lines and the totals are not listed here, so a new
// document does not keep them.
constexpr const char* Kept[] = {
    "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta", "txtCodFiscDitta",
    "txtLibero01", "txtLibero02", "txtPagamento", "txtBanca", "txtIban", "txtPercIva",
};

}  // namespace

// own is taken by value: only the members below are overwritten, and the rest stay as the editor
// set them.
DocumentConfig PricedTables::configure(DocumentConfig own) const
{
    own.startLabel = "lblInizio";
    own.numberField = "txtNumFatt";
    own.dateField = "txtData";
    // These spans point into this PricedTables, which cannot be copied, so it must outlive the
    // returned configuration; the static spans do not depend on it.
    own.fields = fields();
    own.sections = sections();
    own.buttons = buttons();
    own.stamps = stamps();
    own.tabOrder = tabOrder();
    own.required = required();
    own.lines = lines();
    own.aside = aside();
    own.kept = kept();
    own.firstFocus = "txtCliente";
    own.calculate = "cmdCalcola";
    own.issuerBlock = true;
    own.panelWidth = 995;
    own.panelHeight = 692;
    return own;
}

QString FigureLeave(const QString& text)
{
    // Used on leaving the VAT rate, a line's quantity and a line's discount.
    return NormalizeDecimalText(text, 4);
}

QString PriceLeave(const QString& text)
{
    // Used on leaving a line's price only.
    return NormalizeAmountText(text, 4);
}

std::span<const DocumentSection> PricedTables::sections()
{
    return Sections;
}

std::span<const EnterAside> PricedTables::aside()
{
    return Aside;
}

std::span<const Stamp> PricedTables::stamps()
{
    return Stamps;
}

std::span<const char* const> PricedTables::kept()
{
    return Kept;
}

}  // namespace motrivo
