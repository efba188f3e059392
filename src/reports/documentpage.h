#pragma once
// The page of the priced documents (quote, DDT, invoice): one A4 page with
// every object at a fixed place, from the logo and the number box down to
// thirty item rows, the totals strip, a box of the document's own and the
// footer texts. The kinds differ only in the number's prefix, the last
// totals title, that box, the footer and a few styles and places of the
// date and the totals titles; the copies of one kind (print,
// preview, PDF) in a few widths and styles, which a variant gives.
#include "documentprint.h"

#include <QRectF>

#include <span>

namespace motrivo {

// A one-line memo of the page, in millimetres inside the margins.
struct PageText {
    const char* name;
    QRectF rect;
    double pointSize = 8;
    bool bold = false;
    const char* text = "";  // the design text (the fill overwrites a filled memo)
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A thin black line from one point to the other.
struct PageRule {
    const char* name;
    QPointF from;
    QPointF to;
};

// The box of a document kind under the totals (the quote's vehicle data):
// its frame, its rules and its memos.
struct PageBox {
    const char* frame;
    QRectF rect;
    std::span<const PageRule> rules;
    std::span<const PageText> texts;
};

// What one copy of a kind's template changes.
struct DocumentPageVariant {
    double numberWidth = 96;   // txtNumFatt and txtData
    double issuerWidth = 79.8;  // the issuer's six memos
    bool boldTotalTitles = true;  // the last title stays bold whatever this says
    std::span<const PageText> footer = {};
};

struct DocumentPageConfig {
    const char* name;        // the report's name, "Preventivo"
    const char* pdfTitle;    // the PDF's title
    const char* totalTitle;  // the last totals title, "TOT. PREVENTIVO"
    PageBox box;
    bool boldDate = true;  // txtData as bold as the number above it
    // The six totals titles' places, left to right, for a kind that draws
    // them otherwise than just inside the strip's lines (the invoice's fill
    // their cells and stand a little higher); empty: the common places.
    std::span<const QRectF> totalTitles = {};
};

// The template repDocumento with its page Page1.
ReportTemplate DocumentPage(const DocumentPageConfig& config, const DocumentPageVariant& variant);

// The fill of the page: the number after its prefix, the date, the issuer,
// the customer (fiscal code and VAT number left out when blank), references,
// terms and note, line n of the editor into row n, the totals as shown, then
// the kind's own box.
DocumentFillTable DocumentPageFill(const char* numberPrefix, std::vector<DocumentFill> box);

}  // namespace motrivo
