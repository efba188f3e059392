/*
 * Turns report templates into laid-out pages and paints them on a paged device; all positions are
 * in millimetres. Texts are measured on a fixed 1200 dpi image, so line breaks do not depend on
 * the output device. Lay breaks a text into the lines it shows, and LayBand applies a data row and
 * grows the band. PageFlow stacks the bands down each page between page headers and footers,
 * cutting splittable bands between text lines with CutPosition and SplitBand. prepare produces the
 * pages, and RenderReport draws them, converting millimetres to device pixels.
 */
#include "report.h"

#include "ui/fonts.h"
#include "core/text.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace motrivo {

namespace {

constexpr double kEpsilon = 1e-6;
// Texts are measured as a 1200 dpi printer would draw them.
constexpr int kMeasureDpi = 1200;
// 1200 / 25.4 ≈ 47.24 measure pixels per millimetre; object widths in millimetres are multiplied
// by it.
constexpr double kMeasurePxPerMm = kMeasureDpi / 25.4;

const QPaintDevice& MeasureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // 1200 / 0.0254 ≈ 47244 dots per metre, so font metrics taken on this image are those of
        // 1200 dpi.
        const int dpm = int(std::lround(kMeasureDpi / 0.0254));
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return device;
}

QFont FontOf(const TextStyle& style)
{
    return MappedFont(style.family, style.pointSize, style.bold);
}

double LineHeightOf(const TextStyle& style)
{
    // An explicit line height wins. Otherwise the font height in measure pixels is divided by
    // pixels per millimetre, giving millimetres.
    if (style.lineHeight > 0)
        return style.lineHeight;
    return QFontMetricsF(FontOf(style), &MeasureDevice()).height() / kMeasurePxPerMm;
}

// The characters of one line that start before the right edge: what the
// edge leaves visible of a line that does not wrap.
QString CutToWidth(const QString& line, const QFontMetricsF& metrics, double widthPx)
{
    if (metrics.horizontalAdvance(line) <= widthPx)
        return line;
    int lo = 0;
    int hi = int(line.size());
    // Largest n whose first n - 1 characters end before the edge.
    while (lo < hi) {
        // mid rounds up, so setting lo = mid always moves forward and the search ends. Example
        // with 10 px characters and a 25 px edge: n = 3 passes (20 < 25) and n = 4 fails (30), so
        // three characters are kept. The third is partly past the edge and is clipped when drawn.
        const int mid = (lo + hi + 1) / 2;
        if (metrics.horizontalAdvance(line.left(mid - 1)) < widthPx)
            lo = mid;
        else
            hi = mid - 1;
    }
    return line.left(lo);
}

QStringList WrapLine(const QString& line, const QFont& font, double widthPx)
{
    QStringList out;
    // A blank line still yields one empty line, so it keeps its height.
    if (line.isEmpty())
        return {QString()};
    QTextLayout layout(line, font, const_cast<QPaintDevice*>(&MeasureDevice()));
    QTextOption option;
    // Breaks at word boundaries, and inside a word only when the word alone is wider than the
    // object.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        // A width of at least 1 pixel keeps the layout working for zero or negative widths.
        l.setLineWidth(qMax(widthPx, 1.0));
        // A line that takes no character (no room at all) would repeat
        // forever: the rest of the text goes on one last line instead.
        if (l.textLength() <= 0) {
            out.append(line.mid(l.textStart()));
            break;
        }
        QString piece = line.mid(l.textStart(), l.textLength());
        // Trailing spaces left at a wrap point are dropped so they do not shift right- or
        // centre-aligned lines.
        while (piece.endsWith(u' '))
            piece.chop(1);
        out.append(piece);
    }
    layout.endLayout();
    return out;
}

QStringList TextLines(const ReportObject& o)
{
    // CRLF is listed first so it counts as one break, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QStringList raw = o.text.split(breaks);
    const QFont font = FontOf(o.style);
    const double widthPx = o.rect.width() * kMeasurePxPerMm;
    QStringList lines;
    if (o.style.wordWrap) {
        for (const QString& line : raw)
            lines += WrapLine(line, font, widthPx);
    } else {
        const QFontMetricsF metrics(font, &MeasureDevice());
        for (const QString& line : raw)
            lines.append(CutToWidth(line, metrics, widthPx));
    }
    return lines;
}

// Lays one object out where it stands (its own coordinates): lines, their
// first top after vertical alignment, and its grown height.
PreparedObject Lay(const ReportObject& o)
{
    PreparedObject p;
    p.kind = o.kind;
    p.name = o.name;
    p.rect = o.rect;
    p.style = o.style;
    p.frame = o.frame;
    p.frameWidth = o.frameWidth;
    p.picture = o.picture;
    if (o.kind != ReportObjectKind::Text)
        return p;
    p.lines = TextLines(o);
    p.lineHeight = LineHeightOf(o.style);
    const double block = p.lines.size() * p.lineHeight;
    // A fixed rectangle keeps its height even when its lines need more, for example 3 lines × 4 mm
    // = 12 mm in an 8 mm box. Vertical alignment then positions the overflowing block.
    if (o.canGrow && block > p.rect.height())
        p.rect.setHeight(block);
    const Qt::Alignment v = o.style.alignment & Qt::AlignVertical_Mask;
    // Example: a box with top 10 and height 8 and a 12 mm block gives a first line top of 8, above
    // the box.
    if (v & Qt::AlignVCenter)
        p.firstLineTop = p.rect.top() + (p.rect.height() - block) / 2;
    else if (v & Qt::AlignBottom)
        p.firstLineTop = p.rect.bottom() - block;
    else
        p.firstLineTop = p.rect.top();
    // Lines wholly outside the object never reach paper.
    QStringList kept;
    double first = p.firstLineTop;
    for (int i = 0; i < p.lines.size(); ++i) {
        const double top = p.firstLineTop + i * p.lineHeight;
        // A line is kept if it overlaps the box at all; partly covered lines are clipped when
        // drawn. In the example, lines at 8, 12 and 16 (4 mm each) all overlap 10–18 and are kept.
        if (top >= p.rect.bottom() - kEpsilon || top + p.lineHeight <= p.rect.top() + kEpsilon)
            continue;
        if (kept.isEmpty())
            first = top;
        kept.append(p.lines.at(i));
    }
    p.lines = kept;
    // firstLineTop moves to the first kept line, so line i is drawn at firstLineTop + i ×
    // lineHeight.
    p.firstLineTop = first;
    return p;
}

void Shift(PreparedObject& p, double dy)
{
    p.rect.translate(0, dy);
    p.firstLineTop += dy;
}

bool SameName(const QString& a, const QString& b)
{
    return LowerAZ(a) == LowerAZ(b);
}

// A band instance laid out in its own coordinates.
struct LaidBand {
    QVector<PreparedObject> objects;
    double height = 0;
    bool canSplit = false;
};

LaidBand LayBand(const ReportBand& band, const QHash<QString, QString>* row)
{
    LaidBand out;
    out.canSplit = band.canSplit;
    out.height = band.height;
    // Each object is copied, so a row's text never alters the template.
    for (ReportObject o : band.objects) {
        if (row) {
            // When several keys match the name under SameName, the last in hash iteration order
            // wins.
            for (auto it = row->begin(); it != row->end(); ++it) {
                if (SameName(it.key(), o.name))
                    o.text = it.value();
            }
        }
        PreparedObject p = Lay(o);
        // A grown text pushes the band's bottom down by as much as it grew.
        out.height = std::max(out.height, band.height + p.rect.bottom() - o.rect.bottom());
        out.objects.append(p);
    }
    return out;
}

// Where a band may be cut at or above `limit`: no picture, line or box is
// cut, and a text is cut only between two of its lines.
double CutPosition(const LaidBand& band, double limit)
{
    double cut = limit;
    for (const PreparedObject& o : band.objects) {
        const double top = o.rect.top();
        // A line object can have a bottom above its top, since its rectangle is built from two
        // points; max treats it as starting at its top.
        const double bottom = std::max(o.rect.bottom(), top);
        // Objects wholly above or below the current cut do not limit it.
        if (top >= cut - kEpsilon || bottom <= cut + kEpsilon)
            continue;
        if (o.kind == ReportObjectKind::Text && o.lineHeight > 0 && !o.lines.isEmpty()) {
            // Counts the whole lines that end at or above the cut. Example: first line at 2, 4 mm
            // lines, cut at 15 gives floor(3.25) = 3, so the cut moves up to 14. If no line fits,
            // the cut moves to the object's top and the text goes whole to the next part.
            const int fit = int(std::floor((cut - o.firstLineTop) / o.lineHeight + kEpsilon));
            cut = fit >= 1 ? std::min(cut, o.firstLineTop + fit * o.lineHeight) : std::min(cut, top);
        } else {
            // Pictures, lines, boxes and empty texts that cross the cut push it up to their top.
            cut = std::min(cut, top);
        }
    }
    return cut;
}

// Splits a band at cut: the first part is returned, the rest stays in band
// (shifted to start at 0).
QVector<PreparedObject> SplitBand(LaidBand& band, double cut)
{
    QVector<PreparedObject> first;
    QVector<PreparedObject> rest;
    for (PreparedObject& o : band.objects) {
        const double bottom = std::max(o.rect.bottom(), o.rect.top());
        // Objects ending at the cut go to the first part; objects starting at or below it move up
        // by cut into the rest.
        if (bottom <= cut + kEpsilon) {
            first.append(o);
            continue;
        }
        if (o.rect.top() >= cut - kEpsilon) {
            Shift(o, -cut);
            rest.append(o);
            continue;
        }
        // A text across the cut: its lines above go with the first part.
        const int fit = std::clamp(int(std::floor((cut - o.firstLineTop) / o.lineHeight + kEpsilon)), 0,
                                   int(o.lines.size()));
        PreparedObject head = o;
        head.lines = o.lines.mid(0, fit);
        head.rect.setBottom(cut);
        first.append(head);
        PreparedObject tail = o;
        tail.lines = o.lines.mid(fit);
        // Positions the first remaining line relative to the new top. In the example, 2 + 3 × 4 −
        // 14 = 0.
        tail.firstLineTop = o.firstLineTop + fit * o.lineHeight - cut;
        tail.rect = QRectF(o.rect.left(), 0, o.rect.width(), bottom - cut);
        rest.append(tail);
    }
    band.objects = rest;
    // What is left of the band starts at 0 after the cut.
    band.height -= cut;
    return first;
}

class PageFlow {
public:
    PageFlow(const ReportTemplate& t, PreparedReport& out)
        : m_template(t), m_out(out), m_area(t.printableSize())
    {
        for (const ReportBand& b : t.bands) {
            // Room for all page footer bands is held back on every page.
            if (b.kind == BandKind::PageFooter)
                m_footerHeight += b.height;
        }
    }

    void run()
    {
        startPage();
        for (const ReportBand& band : m_template.bands) {
            if (band.kind == BandKind::PageHeader || band.kind == BandKind::PageFooter)
                continue;
            // A band without rows is placed once; otherwise it is placed once per row, with that
            // row's texts.
            if (band.rows.isEmpty()) {
                place(LayBand(band, nullptr));
            } else {
                for (const auto& row : band.rows)
                    place(LayBand(band, &row));
            }
        }
        finishPage();
    }

private:
    void startPage()
    {
        PreparedPage page;
        page.orientation = m_template.orientation;
        // The paper size is stored portrait and transposed for landscape, as in printableSize.
        page.paperSize = m_template.orientation == QPageLayout::Landscape ? m_template.paperSize.transposed()
                                                                          : m_template.paperSize;
        page.margins = m_template.margins;
        // Page-level objects are laid in page coordinates on every page, not moved by the flow.
        for (const ReportObject& o : m_template.objects)
            page.objects.append(Lay(o));
        m_out.pages.append(page);
        m_y = 0;
        // m_flowed stays false until a band is placed on this page. place uses it so that a band
        // too tall for an empty page is printed there instead of starting new pages forever.
        m_flowed = false;
        for (const ReportBand& b : m_template.bands) {
            if (b.kind == BandKind::PageHeader)
                put(LayBand(b, nullptr).objects, b.height);
        }
    }

    void finishPage()
    {
        // Footers are stacked in template order from the bottom of the printable area minus their
        // total height.
        double y = m_area.height() - m_footerHeight;
        for (const ReportBand& b : m_template.bands) {
            if (b.kind != BandKind::PageFooter)
                continue;
            for (PreparedObject o : LayBand(b, nullptr).objects) {
                Shift(o, y);
                m_out.pages.last().objects.append(o);
            }
            y += b.height;
        }
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    void put(const QVector<PreparedObject>& objects, double height)
    {
        for (PreparedObject o : objects) {
            Shift(o, m_y);
            m_out.pages.last().objects.append(o);
        }
        m_y += height;
    }

    void place(LaidBand band)
    {
        for (;;) {
            // Room is the printable height minus the footers and the height already used.
            const double room = m_area.height() - m_footerHeight - m_y;
            if (band.height <= room + kEpsilon) {
                put(band.objects, band.height);
                m_flowed = true;
                return;
            }
            if (!band.canSplit) {
                // A band that does not fit moves whole to a new page if this page already has
                // content.
                if (m_flowed) {
                    newPage();
                    continue;
                }
                put(band.objects, band.height);  // taller than a page: what fits shows
                m_flowed = true;
                return;
            }
            const double cut = CutPosition(band, room);
            // No line of the band fits in the remaining room.
            if (cut <= kEpsilon) {
                if (m_flowed) {
                    newPage();
                    continue;
                }
                // Not even one line fits on an empty page: print it as it is.
                put(band.objects, band.height);
                m_flowed = true;
                return;
            }
            // The first part takes exactly the cut height, and the rest goes round the loop on a
            // fresh page until it fits.
            put(SplitBand(band, cut), cut);
            newPage();
        }
    }

    const ReportTemplate& m_template;
    PreparedReport& m_out;
    QSizeF m_area;
    double m_footerHeight = 0;
    double m_y = 0;
    bool m_flowed = false;
};

void DrawObject(QPainter& painter, const PreparedObject& o, const QPointF& origin, double pxPerMm)
{
    // Adds the page margins to millimetre coordinates, then scales them to device pixels.
    const auto px = [&](const QPointF& mm) { return (mm + origin) * pxPerMm; };
    const QRectF r(px(o.rect.topLeft()), px(o.rect.bottomRight()));
    switch (o.kind) {
    case ReportObjectKind::Line:
        // A line without a valid frame colour is drawn black.
        painter.setPen(QPen(o.frame.isValid() ? o.frame : QColor(Qt::black), o.frameWidth * pxPerMm));
        painter.drawLine(r.topLeft(), r.bottomRight());
        return;
    case ReportObjectKind::Picture:
        if (!o.picture.isNull()) {
            // The picture is scaled to fit the rectangle keeping its aspect ratio, and centred.
            const QSizeF fitted = QSizeF(o.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
            painter.drawImage(target, o.picture);
        }
        break;
    case ReportObjectKind::Box:
    case ReportObjectKind::Text:
        // Fill is drawn only when the colour is valid and not fully transparent.
        if (o.style.fill.isValid() && o.style.fill.alpha() > 0)
            painter.fillRect(r, o.style.fill);
        break;
    }
    if (o.kind == ReportObjectKind::Text && !o.lines.isEmpty()) {
        painter.save();
        // Only the object's rectangle clips the text; each line is drawn with TextDontClip, so its
        // own box does not cut it.
        painter.setClipRect(r);
        painter.setFont(FontOf(o.style));
        painter.setPen(o.style.colour);
        const Qt::Alignment h = o.style.alignment & Qt::AlignHorizontal_Mask;
        for (int i = 0; i < o.lines.size(); ++i) {
            const double top = o.firstLineTop + i * o.lineHeight;
            const QRectF line(px(QPointF(o.rect.left(), top)), QSizeF(r.width(), o.lineHeight * pxPerMm));
            // Each line is centred vertically in a box one line height tall.
            painter.drawText(line, int(h | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, o.lines.at(i));
        }
        painter.restore();
    }
    // Line objects already use the frame colour as their pen, so only the other kinds get a
    // framing rectangle.
    if (o.kind != ReportObjectKind::Line && o.frame.isValid()) {
        painter.setPen(QPen(o.frame, o.frameWidth * pxPerMm));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
}

}  // namespace

static ReportObject Placed(ReportObjectKind kind, const QString& name, const QRectF& rect)
{
    ReportObject o;
    o.kind = kind;
    o.name = name;
    o.rect = rect;
    return o;
}

ReportObject ReportObject::Text(const QString& name, const QRectF& rect, const QString& text, const TextStyle& style)
{
    ReportObject o = Placed(ReportObjectKind::Text, name, rect);
    o.text = text;
    o.style = style;
    return o;
}

ReportObject ReportObject::Picture(const QString& name, const QRectF& rect, const QImage& picture)
{
    ReportObject o = Placed(ReportObjectKind::Picture, name, rect);
    o.picture = picture;
    return o;
}

ReportObject ReportObject::Line(const QString& name, const QPointF& from, const QPointF& to, const QColor& colour,
                                double width)
{
    // The rectangle spans from one point to the other and can have negative width or height.
    // DrawObject draws from its top-left to its bottom-right, which is from → to.
    ReportObject o = Placed(ReportObjectKind::Line, name, QRectF(from, to));
    o.frame = colour;
    o.frameWidth = width;
    return o;
}

ReportObject ReportObject::Box(const QString& name, const QRectF& rect, const QColor& frame, const QColor& fill)
{
    ReportObject o = Placed(ReportObjectKind::Box, name, rect);
    o.frame = frame;
    o.style.fill = fill;
    return o;
}

// Returns the first object whose name matches under SameName, or null.
const PreparedObject* PreparedPage::find(const QString& name) const
{
    for (const PreparedObject& o : objects) {
        if (SameName(o.name, name))
            return &o;
    }
    return nullptr;
}

QVector<const PreparedObject*> PreparedPage::findAll(const QString& name) const
{
    QVector<const PreparedObject*> out;
    for (const PreparedObject& o : objects) {
        if (SameName(o.name, name))
            out.append(&o);
    }
    return out;
}

// Joins the lines of every same-named object in page order, which gathers a text again after it
// was split across pages.
QStringList PreparedReport::linesOf(const QString& name) const
{
    QStringList out;
    for (const PreparedPage& page : pages) {
        for (const PreparedObject* o : page.findAll(name))
            out += o->lines;
    }
    return out;
}

// Page-level objects are searched before band objects, and the first match wins.
ReportObject* ReportTemplate::find(const QString& name)
{
    for (ReportObject& o : objects) {
        if (SameName(o.name, name))
            return &o;
    }
    for (ReportBand& b : bands) {
        for (ReportObject& o : b.objects) {
            if (SameName(o.name, name))
                return &o;
        }
    }
    return nullptr;
}

ReportBand* ReportTemplate::findBand(const QString& name)
{
    for (ReportBand& b : bands) {
        if (SameName(b.name, name))
            return &b;
    }
    return nullptr;
}

template <class T>
static bool SetMember(ReportObject* object, T ReportObject::*member, const T& value)
{
    // An unknown name changes nothing and returns false.
    if (!object)
        return false;
    object->*member = value;
    return true;
}

bool ReportTemplate::setText(const QString& name, const QString& text)
{
    return SetMember(find(name), &ReportObject::text, text);
}

bool ReportTemplate::setPicture(const QString& name, const QImage& picture)
{
    return SetMember(find(name), &ReportObject::picture, picture);
}

QSizeF ReportTemplate::printableSize() const
{
    const QSizeF paper = orientation == QPageLayout::Landscape ? paperSize.transposed() : paperSize;
    return QSizeF(paper.width() - margins.left() - margins.right(),
                  paper.height() - margins.top() - margins.bottom());
}

PreparedReport ReportTemplate::prepare() const
{
    PreparedReport out;
    out.name = name;
    out.pdf = pdf;
    // PageFlow appends the pages to out as it goes.
    PageFlow(*this, out).run();
    return out;
}

QPageLayout PageLayoutOf(const PreparedPage& page)
{
    // Margins are zero because drawing adds them through the origin; the page size is given in
    // portrait with the orientation set separately.
    const QSizeF portrait = page.orientation == QPageLayout::Landscape ? page.paperSize.transposed() : page.paperSize;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), page.orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

bool RenderReport(const PreparedReport& report, QPagedPaintDevice* device)
{
    if (report.pages.isEmpty())
        return false;
    // Full-page mode puts the painter origin at the paper corner, matching the zero-margin layout.
    if (auto* printer = dynamic_cast<QPrinter*>(device))
        printer->setFullPage(true);
    // The first page's layout must be set before begin; each later page sets its own layout before
    // newPage.
    device->setPageLayout(PageLayoutOf(report.pages.first()));
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The horizontal logical DPI scales both axes.
    const double pxPerMm = device->logicalDpiX() / 25.4;
    for (int i = 0; i < report.pages.size(); ++i) {
        const PreparedPage& page = report.pages.at(i);
        if (i > 0) {
            device->setPageLayout(PageLayoutOf(page));
            // Failing to start a page stops rendering with false.
            if (!device->newPage())
                return false;
        }
        const QPointF origin(page.margins.left(), page.margins.top());
        for (const PreparedObject& o : page.objects)
            DrawObject(painter, o, origin, pxPerMm);
    }
    return painter.end();
}

}  // namespace motrivo
