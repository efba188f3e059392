/*
 * Builds the priced documents' single-page template in code, with the fill table that matches it.
 * DocumentPage appends objects in drawing order: the frames, the logo, the head memos, six item
 * columns of kRows memos each, the totals strip, then the kind's box and the variant's footer.
 * Every object sits at fixed millimetre coordinates, and the variant adjusts a few widths and
 * styles. DocumentPageFill lists the same object names, so that FillDocumentReport can copy the
 * editor's controls into them. The two are tied only by those names, so renaming a memo in one
 * means renaming it in the other.
 */
#include "documentpage.h"

#include "ui/companylogo.h"
#include "core/text.h"

namespace motrivo {

namespace {

const QColor kLavender = ColourOf(BarColour::Lavender);
const QColor kOrange(0xFF, 0xA5, 0x00);

// The template's rows and the fill's line count both use kRows, so the two always agree.
constexpr int kRows = 30;
// Row n's top is kFirstRow + kRowPitch * (n - 1). Row 1 starts at 88 and row 30 at 233; it ends at
// 237.5, inside kTableBottom.
constexpr double kFirstRow = 88;
constexpr double kRowPitch = 5;
// The item frame and its vertical rules both run from kTableTop to kTableBottom, a height of 157.
constexpr double kTableTop = 81.5;
constexpr double kTableBottom = 238.5;

// The customer, the references and the terms on the right of the logo.
const PageText CustomerTexts[] = {
    {"titSpettabile", {84, 17, 77, 5}, 8, false, "Spettabile"},
    {"txtCliente", {84, 23, 103, 5}, 9, true},
    {"txtViaCliente", {84, 27.5, 103, 5}, 9, true},
    {"txtCittaCliente", {84, 32, 103, 5}, 9, true},
    {"txtIvaCliente", {84, 38, 103, 5}},
    {"txtCodFiscCliente", {84, 42.5, 103, 5}},
    {"titRiferimenti", {84, 48, 100, 5}, 8, false, "Riferimenti:"},
    {"txtRiferimenti", {84, 52.5, 103, 5}},
    {"txtPagamento", {86, 60, 98, 5}},
    {"txtBanca", {86, 65, 98, 5}},
    {"txtIban", {86, 70, 98, 5}},
};

// The issuer under the logo, its width the variant's.
struct IssuerText {
    const char* name;
    double top;
    double height;
    double pointSize;
    bool bold;
};
// Each issuer memo starts at x 3 and takes the variant's issuerWidth. This table gives only the
// top, height, size and weight.
const IssuerText IssuerTexts[] = {
    {"txtDitta", 46, 5, 9, true},       {"txtViaDitta", 50.5, 5, 9, true}, {"txtCittaDitta", 55, 5, 9, true},
    {"txtIvaDitta", 59.5, 5, 8, false}, {"txtLibero01", 65, 4, 8, false},  {"txtLibero02", 69.5, 4, 8, false},
};

struct ItemColumnSpec {
    const char* title;
    const char* heading;
    const char* memo;
    double left;
    double width;
    Qt::Alignment alignment;
};
// Each column adds a heading memo at y 82.5 and kRows memos named memo plus two digits, txtQuant01
// to txtQuant30. The rules in ItemRules fall in the gaps: Quant ends at 17, with its rule at 18
// and Codice starting at 19.
const ItemColumnSpec ItemColumns[] = {
    {"titQuant", "Quant.", "txtQuant", 4, 13, Qt::AlignHCenter},
    {"titCodice", "Codice art.", "txtCodice", 19, 39, Qt::AlignLeft},
    {"titDesc", "Descrizione", "txtDesc", 60, 75, Qt::AlignLeft},
    {"titPrezzo", "Prezzo", "txtPrezzo", 137, 17, Qt::AlignRight},
    {"titPercSconto", "% Sc.", "txtPercSconto", 156, 11, Qt::AlignHCenter},
    {"titImporto", "Imp. tot.", "txtImporto", 169, 17.2, Qt::AlignRight},
};
const PageRule NoteRule[] = {{"linNote", {3, 75}, {84, 75}}};
const PageRule ItemRules[] = {
    {"linSepara01", {3, 87}, {187, 87}},
    {"linSepara06", {18, kTableTop}, {18, kTableBottom}},
    {"linSepara05", {59, kTableTop}, {59, kTableBottom}},
    {"linSepara07", {136, kTableTop}, {136, kTableBottom}},
    {"linSepara09", {155, kTableTop}, {155, kTableBottom}},
    {"linSepara08", {168, kTableTop}, {168, kTableBottom}},
};

// Only the last cell leaves heading null; its title then comes from the config's totalTitle. Only
// % IVA overrides valueWidth and valueTop.
struct TotalCell {
    const char* title;
    const char* heading;  // nullptr: the kind's own
    double titleLeft;
    double titleWidth;
    const char* value;
    double valueLeft;
    Qt::Alignment alignment;
    double valueWidth = 29.6;
    double valueTop = 245.4;
};
const TotalCell TotalCells[] = {
    {"titTotImponibile", "TOT. IMPONIBILE", 3.2, 31.6, "txtTotImponibile", 4, Qt::AlignRight},
    {"titPercIva", "% IVA", 35.2, 21.6, "txtPercIva", 35.8, Qt::AlignHCenter, 20.5, 245},
    {"titTotImposta", "TOT. IMPOSTA", 57.4, 31.8, "txtTotImposta", 58.2, Qt::AlignRight},
    {"titTotIva", "TOT. IVA INCLUSA", 89.8, 32.4, "txtTotIva", 91, Qt::AlignRight},
    {"titTotEsente", "TOT. ESENTE", 122.8, 31.8, "txtTotEsente", 123.8, Qt::AlignRight},
    {"titTotFattura", nullptr, 155.2, 31.8, "txtTotFattura", 156, Qt::AlignRight},
};
// The strip's frame runs from 240 to 249.5. Titles sit at 240.1 and values at 245.4, above and
// below the rule at 244.5.
constexpr double kTotalsTop = 240;
const PageRule TotalRules[] = {
    {"linSepara02", {3, 244.5}, {187, 244.5}},   {"linSepara10", {35, 240}, {35, 249.6}},
    {"linSepara11", {57.2, 240}, {57.2, 249.6}}, {"linSepara12", {89.6, 240}, {89.6, 249.6}},
    {"linSepara13", {122.6, 240}, {122.6, 249.6}}, {"linSepara14", {155, 240}, {155, 249.6}},
};

// Adds vertical centring to any horizontal alignment passed in. The default fill is a
// default-constructed QColor.
TextStyle Style(double pointSize, bool bold, Qt::Alignment alignment, const QColor& fill = QColor())
{
    TextStyle s;
    s.pointSize = pointSize;
    s.bold = bold;
    s.alignment = alignment | Qt::AlignVCenter;
    s.fill = fill;
    return s;
}

// The name is read as Latin-1 and the design text as UTF-8. PageText's defaults give 8 points,
// regular, left-aligned.
void AddText(ReportTemplate& t, const PageText& p)
{
    t.objects.append(ReportObject::Text(QLatin1String(p.name), p.rect, QString::fromUtf8(p.text),
                                        Style(p.pointSize, p.bold, p.alignment)));
}

void AddRules(ReportTemplate& t, std::span<const PageRule> rules)
{
    for (const PageRule& r : rules)
        t.objects.append(ReportObject::Line(QLatin1String(r.name), r.from, r.to));
}

void AddFrame(ReportTemplate& t, const char* name, const QRectF& rect, const QColor& fill = QColor())
{
    t.objects.append(ReportObject::Box(QLatin1String(name), rect, Qt::black, fill));
}

}  // namespace

ReportTemplate DocumentPage(const DocumentPageConfig& config, const DocumentPageVariant& variant)
{
    ReportTemplate t;
    t.name = QString::fromUtf8(config.name);
    t.pdf = {QString::fromUtf8(config.pdfTitle), QString::fromUtf8(config.pdfTitle), QString(),
             QStringLiteral("Verdanel Software")};
    // Frames first, so that the texts stand over their fills.
    AddFrame(t, "shpGabbia", {1, 1, 188, 275});
    AddFrame(t, "shpNumFatt", {84, 3, 103, 12}, kLavender);
    AddFrame(t, "shpBanca", {84, 58, 103, 17}, kLavender);
    AddFrame(t, "shpArticoli", {3, kTableTop, 184, kTableBottom - kTableTop});
    AddFrame(t, "shpRiepilogo", {3, kTotalsTop, 184, 9.5});
    AddFrame(t, config.box.frame, config.box.rect);
    // The logo starts as DefaultLogo; the fill later replaces it through the object name imgLogo.
    t.objects.append(ReportObject::Picture(QStringLiteral("imgLogo"), QRectF(3, 4, 77, 38), DefaultLogo()));

    // The number and the date share the variant's numberWidth; the date's weight is the kind's
    // choice.
    AddText(t, {"txtNumFatt", {87, 4.5, variant.numberWidth, 4}, 9, true});
    AddText(t, {"txtData", {87, 9.5, variant.numberWidth, 4}, 9, config.boldDate});
    for (const PageText& p : CustomerTexts)
        AddText(t, p);
    for (const IssuerText& i : IssuerTexts)
        AddText(t, {i.name, {3, i.top, variant.issuerWidth, i.height}, i.pointSize, i.bold});
    AddRules(t, NoteRule);
    AddText(t, {"txtNote", {3, 76, 184, 4}});

    AddRules(t, ItemRules);
    for (const ItemColumnSpec& c : ItemColumns) {
        // The headings are always bold and centred; the row memos below take the column's own
        // alignment.
        AddText(t, {c.title, {c.left, 82.5, c.width, 4}, 8, true, c.heading, Qt::AlignHCenter});
        for (int n = 1; n <= kRows; ++n) {
            const QString name = QLatin1String(c.memo) + TwoDigits(n);
            // Each memo is 4.5 high on a 5 mm pitch, leaving half a millimetre between rows.
            t.objects.append(ReportObject::Text(name, QRectF(c.left, kFirstRow + kRowPitch * (n - 1), c.width, 4.5),
                                                QString(), Style(8, false, c.alignment)));
        }
    }

    AddRules(t, TotalRules);
    // totalTitles must be empty or hold exactly one rect per cell, six in all.
    Q_ASSERT(config.totalTitles.empty() || config.totalTitles.size() == std::size(TotalCells));
    for (std::size_t i = 0; i < std::size(TotalCells); ++i) {
        const TotalCell& c = TotalCells[i];
        // A null heading marks the last cell, which prints the kind's totalTitle in bold on
        // orange.
        const bool last = !c.heading;
        // With the common places, TOT. IMPONIBILE's title sits at (3.2, 240.1), 31.6 wide and 4.2
        // high.
        const QRectF title = config.totalTitles.empty() ? QRectF(c.titleLeft, kTotalsTop + 0.1, c.titleWidth, 4.2)
                                                        : config.totalTitles[i];
        t.objects.append(ReportObject::Text(
            QLatin1String(c.title), title,
            QString::fromUtf8(last ? config.totalTitle : c.heading),
            Style(8, last || variant.boldTotalTitles, Qt::AlignHCenter, last ? kOrange : kLavender)));
        t.objects.append(ReportObject::Text(QLatin1String(c.value), QRectF(c.valueLeft, c.valueTop, c.valueWidth, 3.8),
                                            QString(), Style(8, last, c.alignment)));
    }

    // The kind's box and the footer are appended last, so they are drawn over everything before
    // them.
    AddRules(t, config.box.rules);
    for (const PageText& p : config.box.texts)
        AddText(t, p);
    for (const PageText& p : variant.footer)
        AddText(t, p);
    return t;
}

// The head rows join their pieces in order. For example, txtCittaDitta becomes postcode, space,
// city, space, province. The two rows flagged true stay empty when their control is blank.
DocumentFillTable DocumentPageFill(const char* numberPrefix, std::vector<DocumentFill> box)
{
    DocumentFillTable fill{
        .head = {
            {"txtNumFatt", {Lit(numberPrefix), Ctl("txtNumFatt")}},
            {"txtData", {Lit("Data emissione:  "), Ctl("txtData")}},
            {"txtDitta", {Ctl("txtDitta")}},
            {"txtViaDitta", {Ctl("txtViaDitta")}},
            {"txtCittaDitta", {Ctl("txtCapDitta"), Lit(" "), Ctl("txtCittaDitta"), Lit(" "), Ctl("txtProvDitta")}},
            {"txtIvaDitta", {Lit("P.IVA: "), Ctl("txtIvaDitta"), Lit("  C.F. "), Ctl("txtCodFiscDitta")}},
            {"txtLibero01", {Ctl("txtLibero01")}},
            {"txtLibero02", {Ctl("txtLibero02")}},
            {"txtCliente", {Ctl("txtCliente")}},
            {"txtViaCliente", {Ctl("txtViaCliente")}},
            {"txtCittaCliente",
             {Ctl("txtCapCliente"), Lit(" "), Ctl("txtCittaCliente"), Lit(" "), Ctl("txtProvCliente")}},
            {"txtCodFiscCliente", {Lit("C.F. "), Ctl("txtCodFiscCliente")}, true},
            {"txtIvaCliente", {Lit("P.IVA: "), Ctl("txtIvaCliente")}, true},
            {"txtRiferimenti", {Ctl("txtRiferimenti")}},
            {"txtPagamento", {Lit("Pagamento: "), Ctl("txtPagamento")}},
            {"txtBanca", {Lit("Banca d'appoggio: "), Ctl("txtBanca")}},
            {"txtIban", {Lit("IBAN: "), Ctl("txtIban")}},
            {"txtNote", {Lit("Note: "), Ctl("txtNote")}},
        },
        .lineColumns = {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"},
        .lines = kRows,
        .tail = {},
    };
    // Each total memo copies the control of the same name unchanged.
    for (const char* total :
         {"txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        fill.tail.push_back({total, {Ctl(total)}});
    // The kind's box rows are moved in after the totals, so the tail writes the totals first.
    fill.tail.insert(fill.tail.end(), std::make_move_iterator(box.begin()), std::make_move_iterator(box.end()));
    return fill;
}

}  // namespace motrivo
