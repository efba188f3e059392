#pragma once
// The report engine every print of the program goes through. A template is
// one page design (A4, orientation, margins) holding named objects placed in
// millimetres, either directly on the page or in bands stacked down the page.
// The program finds objects by name, fills them, prepares the template into
// a page model (what lands on paper, page by page) and hands that model to
// one of the outputs of reportoutput.h.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPagedPaintDevice;

namespace motrivo {

// Designer units (1/96 inch) as some templates give their sizes, in millimetres.
constexpr double ReportUnits(double units) { return units * 25.4 / 96.0; }
// Points in millimetres.
constexpr double PointsMm(double points) { return points * 25.4 / 72.0; }

enum class ReportObjectKind { Text, Picture, Line, Box };

struct TextStyle {
    QString family = QStringLiteral("Arial");  // design name, mapped through fonts.h
    double pointSize = 10;
    bool bold = false;
    QColor colour = Qt::black;
    QColor fill;  // invalid: no fill
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Off: every line of the text stays one line, cut at the right edge.
    bool wordWrap = false;
    // Millimetres from one line to the next; 0 takes the font's own spacing.
    double lineHeight = 0;
};

struct ReportObject {
    ReportObjectKind kind = ReportObjectKind::Text;
    QString name;
    // Millimetres from the top left of the printable area, or of the band
    // that holds the object. A line runs from the top left to the bottom
    // right corner (a horizontal line has height 0).
    QRectF rect;
    QString text;  // shown literally, never evaluated
    TextStyle style;
    QColor frame;            // border of a text or box, colour of a line; invalid: none
    double frameWidth = 0.2;  // millimetres
    QImage picture;
    // The text object grows downwards to hold all its lines.
    bool canGrow = false;

    static ReportObject Text(const QString& name, const QRectF& rect, const QString& text,
                             const TextStyle& style = TextStyle());
    static ReportObject Picture(const QString& name, const QRectF& rect, const QImage& picture = QImage());
    static ReportObject Line(const QString& name, const QPointF& from, const QPointF& to,
                             const QColor& colour = Qt::black, double width = 0.2);
    static ReportObject Box(const QString& name, const QRectF& rect, const QColor& frame,
                            const QColor& fill = QColor());
};

enum class BandKind {
    ReportTitle,  // once, at the top of the first page
    PageHeader,   // at the top of every page
    MasterData,   // once, or once per row
    Footer,       // once, right after the data band before it
    PageFooter,   // at the bottom of every page
};

struct ReportBand {
    BandKind kind = BandKind::MasterData;
    QString name;
    double height = 0;  // millimetres
    // A band taller than what is left of the page continues on the next
    // page, its texts cut between two lines; otherwise it moves whole.
    bool canSplit = false;
    QVector<ReportObject> objects;  // placed from the band's top left
    // A data band is printed once per row, each row giving texts by object
    // name; without rows it is printed once as filled.
    QVector<QHash<QString, QString>> rows;
};

// One object as it lands on a page: the lines it shows, already wrapped or
// cut to its width, and where they stand.
struct PreparedObject {
    ReportObjectKind kind = ReportObjectKind::Text;
    QString name;
    QRectF rect;  // millimetres from the top left of the printable area
    QStringList lines;
    double firstLineTop = 0;  // millimetres, page coordinates like rect
    double lineHeight = 0;
    TextStyle style;
    QColor frame;
    double frameWidth = 0;
    QImage picture;

    QString text() const { return lines.join(u'\n'); }
};

struct PreparedPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paperSize;  // millimetres, as the page stands
    QMarginsF margins;
    QVector<PreparedObject> objects;

    // The first object of that name (case-insensitive), or nullptr.
    const PreparedObject* find(const QString& name) const;
    QVector<const PreparedObject*> findAll(const QString& name) const;
};

struct PdfInfo {
    QString title;
    QString subject;
    QString author;
    QString creator;
};

struct PreparedReport {
    QString name;
    PdfInfo pdf;
    QVector<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // Every line of every object of that name, page after page.
    QStringList linesOf(const QString& name) const;
};

class ReportTemplate {
public:
    QString name;
    PdfInfo pdf;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paperSize{210, 297};  // millimetres, portrait
    QMarginsF margins{10, 10, 10, 10};
    QVector<ReportObject> objects;  // directly on the page, on every page
    QVector<ReportBand> bands;      // the flowing ones in the order given

    // The first object whose name equals name ignoring the case of A-Z,
    // on the page first, then band by band; nullptr when there is none.
    ReportObject* find(const QString& name);
    ReportBand* findBand(const QString& name);
    // Sets the text of the named object; false when there is none.
    bool setText(const QString& name, const QString& text);
    bool setPicture(const QString& name, const QImage& picture);

    // The printable area of a page as the template stands, in millimetres.
    QSizeF printableSize() const;
    PreparedReport prepare() const;
};

// Draws the prepared pages on a printer or PDF writer; false when the device
// cannot be started or finished.
bool RenderReport(const PreparedReport& report, QPagedPaintDevice* device);
// The page layout the device gets for a page (paper corner as origin).
QPageLayout PageLayoutOf(const PreparedPage& page);

}  // namespace motrivo
