/*
 * Builds the landscape list print and fills it with a list of text lines. The template has three
 * bands in order: a title banner, a data band holding a single memo text, and a footer banner.
 * PrepareListPrint fills these objects by name. It sizes the memo and its band to the number of
 * lines so the page flow in report.cpp can split the band between lines across pages. It then
 * prepares the report, and ListPrint sends that result to the printer.
 */
#include "listprint.h"

#include "reportoutput.h"
#include "ui/seam.h"
#include "core/text.h"

namespace motrivo {
namespace {

const QColor kSlateGrey(0x70, 0x80, 0x90);
// One memo line, in designer units; the band adds a small margin below.
constexpr double kLineUnits = 12.822;
constexpr double kBandMarginUnits = 10;

// Shared by the title and the footer: bold white centred text on the slate-grey fill. Only the
// point size differs, 9 for the title and 8 for the footer.
TextStyle Banner(double pointSize)
{
    TextStyle s;
    s.family = QStringLiteral("Verdana");
    s.pointSize = pointSize;
    s.bold = true;
    s.colour = Qt::white;
    s.fill = kSlateGrey;
    s.alignment = Qt::AlignCenter;
    return s;
}

// Every band here holds exactly one object, so the band and its object are built together.
ReportBand Band(BandKind kind, const QString& name, double height, const ReportObject& object)
{
    ReportBand b;
    b.kind = kind;
    b.name = name;
    b.height = height;
    b.objects.append(object);
    return b;
}

}  // namespace

ReportTemplate RiepilogoDati()
{
    ReportTemplate t;
    t.name = QStringLiteral("Riepilogo dati");
    t.pdf = {t.name, t.name, QString(), QString()};
    t.orientation = QPageLayout::Landscape;
    t.margins = QMarginsF(10, 10, 10, 10);
    t.bands.append(Band(BandKind::ReportTitle, QStringLiteral("ReportTitle"), 8,
                        ReportObject::Text(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5),
                                           QStringLiteral("Riepilogo"), Banner(9))));
    TextStyle list;
    list.family = QStringLiteral("Courier New");
    list.pointSize = 8;
    list.alignment = Qt::AlignLeft | Qt::AlignTop;
    // A fixed line height makes the memo height computed from the line count match the lines
    // actually drawn. Without it, the height would be measured from the font instead.
    list.lineHeight = ReportUnits(kLineUnits);
    ReportBand data = Band(BandKind::MasterData, QStringLiteral("MasterData"), 28,
                           ReportObject::Text(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27), QString(), list));
    // Lets the page flow cut this band between memo lines when the list is taller than the room
    // left on a page. Without it, the whole band would move to the next page, or overflow an empty
    // one.
    data.canSplit = true;
    t.bands.append(data);
    t.bands.append(Band(BandKind::Footer, QStringLiteral("Footer"), 8,
                        ReportObject::Text(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5),
                                           QStringLiteral("Stampa eseguita in data [DATE]"), Banner(8))));
    return t;
}

PreparedReport PrepareListPrint(const QString& title, const QStringList& lines)
{
    ReportTemplate t = RiepilogoDati();
    t.setText(QStringLiteral("txtTitolo"), title);
    // The name matches the text placed in the MasterData band by RiepilogoDati, so find reaches it
    // through the band search.
    ReportObject* memo = t.find(QStringLiteral("txtRiepilogo"));
    memo->text = lines.join(u'\n');
    // The height follows the list length: 3 lines give ReportUnits(3 × kLineUnits), and the band
    // gets ReportUnits(kBandMarginUnits) more below. An empty list gives a memo height of
    // ReportUnits(0).
    const double height = ReportUnits(lines.size() * kLineUnits);
    memo->rect.setHeight(height);
    t.findBand(QStringLiteral("MasterData"))->height = height + ReportUnits(kBandMarginUnits);
    // Replaces the whole design text, including its [DATE] marker, with the lead text and today's
    // date.
    t.setText(QStringLiteral("txtPagina"), QStringLiteral("Stampa eseguita in data ") + DateText(Today()));
    return t.prepare();
}

void ListPrint(const QString& title, const QStringList& lines)
{
    PrintReport(PrepareListPrint(title, lines));
}

}  // namespace motrivo
