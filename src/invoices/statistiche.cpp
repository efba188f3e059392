#include "statistiche.h"

#include "core/archive.h"
#include "ui/fonts.h"
#include "ui/help.h"
#include "ui/hints.h"
#include "ui/keyrules.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/schedadocumento.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "designs/yearmenu.h"
#include "core/yearrule.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsItemGroup>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QShowEvent>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <QtMath>

#include <algorithm>
#include <vector>

namespace motrivo {
namespace {

// The months in chart order: the point's label, the month label that holds
// its sum, and its colour.
struct Month {
    const char* label;
    const char* memo;
    QRgb colour;
};
constexpr Month Months[12] = {
    {"Gennaio", "memGennaio", 0xFFFF0000},     {"Febbraio", "memFebbraio", 0xFF0000FF},
    {"Marzo", "memMarzo", 0xFFFFE4C4},         {"Aprile", "memAprile", 0xFFFF00FF},
    {"Maggio", "memMaggio", 0xFFC0DCC0},       {"Giugno", "memGiugno", 0xFFFFFF00},
    {"Luglio", "memLuglio", 0xFF00FF00},       {"Agosto", "memAgosto", 0xFFC0C0C0},
    {"Settembre", "memSettembre", 0xFFF0FBFF}, {"Ottobre", "memOttobre", 0xFF87CEEB},
    {"Novembre", "memNovembre", 0xFF800000},   {"Dicembre", "memDicembre", 0xFF008000},
};

// The chart panel's commands in their row, with the hints they write into panInfo.
struct Command {
    const char* name;
    const char* caption;
    const char* hint;
};
constexpr Command Commands[] = {
    {"btnTorta", "Visualizza grafico a torta",
     "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
    {"btnBarre", "Visualizza grafico a barre",
     "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
    {"btnStampa", "Stampa grafico", "Stampa il grafico corrente."},
    {"btnEsci", "Esci", "Esci da questo ambiente di lavoro."},
};
const QString kGuidaHint = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");

const QString kSeriesName = QStringLiteral("Series1");
const QColor kMarkerOutline(0x50, 0x50, 0x50);
const QColor kLegendInk(Qt::black);
const QColor kArmColour(0x60, 0x60, 0x60);
constexpr int kLegendHeight = 60;
const QString kTitlePrefix = QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ");
const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");

// The depth of the view: the faces turned from the light in darker shades
// of their month's colour (QColor::darker factors), as deep as these shares
// of a bar's width and of the pie's radius.
constexpr int kTopShade = 130;
constexpr int kSideShade = 170;
constexpr int kRimShade = 150;
constexpr qreal kBarDepth = 0.4;
constexpr qreal kRimDepth = 0.15;
// A slice's label arm goes out from the disc this share of the radius, and
// the column of labels stands a further share out; the largest disc is a
// share of the plot area's shorter side.
constexpr qreal kLabelArm = 0.15;
constexpr qreal kLabelReach = 0.1;
constexpr qreal kPieSize = 0.7;
// Qt Charts stacks a chart's own items by these values: grid 2, axes 3,
// series 4, legend 5. The faces lie above the grid and the axes, and under
// the bars' value labels and the pie's disc, which hides the rim's inner edge.
constexpr qreal kDepthZ = 3.5;
// The bars' amounts lie above the bars and under the legend.
constexpr qreal kAmountZ = 4.5;
// What Qt Charts keeps free on both sides of a category's name, and a
// little more: a name wider than its share of the axis less this is
// shortened to "Settem...".
constexpr qreal kCategoryPadding = 14;
// The room kept between an amount and the bar or face it stands beside.
constexpr qreal kAmountGap = 3;

// The WCAG relative luminance of a colour, and the contrast of two.
qreal Luminance(const QColor& colour)
{
    const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

qreal Contrast(const QColor& a, const QColor& b)
{
    const qreal la = Luminance(a);
    const qreal lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Black or white, whichever reads better on every colour of the ground:
// a brush's own colour, or each stop of its gradient.
QColor InkOn(const QBrush& ground)
{
    QList<QColor> colours{ground.color()};
    if (const QGradient* gradient = ground.gradient()) {
        colours.clear();
        for (const QGradientStop& stop : gradient->stops())
            colours << stop.second;
    }
    const auto worst = [&](const QColor& ink) {
        qreal contrast = 21;
        for (const QColor& colour : colours)
            contrast = qMin(contrast, Contrast(ink, colour));
        return contrast;
    };
    return worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void AddFace(QGraphicsItem* depth, const QPolygonF& face, const QColor& shade, const QString& name)
{
    auto* item = new QGraphicsPolygonItem(face, depth);
    item->setBrush(shade);
    item->setPen(QPen(shade.darker(120), 0));
    item->setData(TfrmStatistiche::DepthFaceKey, name);
}

// The month labels' texts after a whole read of the year archive: each
// month's sum in the general format, then rounded to whole euros. Records
// dated in another year, or whose month is none of "01" to "12", count for
// nothing. An archive that does not read, a counted total that is no
// number, or a sum past the range of a figure throws ArchiveError.
std::array<QString, 12> MonthlyRevenue(const QString& path, const QString& year)
{
    const RecordLayout& layout = TSchedaDocumento();
    const int date = layout.indexOf(QStringLiteral("Data"));
    const int total = layout.indexOf(QStringLiteral("TotFattura"));
    std::array<double, 12> sums{};
    std::array<bool, 12> counted{};
    Archive(path, layout).forEach([&](int, const Record& r) {
        const DateTextParts parts = DatePartsOf(r.value(date));
        const QString month = Trim(parts.month);
        const int m = month.size() == 2 && IsAllDigits(month) ? month.toInt() : 0;
        if (m < 1 || m > 12 || Trim(parts.year) != year)
            return;
        double value = 0;
        if (!ParseNumber(r.value(total), &value))
            throw ArchiveError("an invoice total is not a number");
        sums[m - 1] += value;
        counted[m - 1] = true;
    });
    std::array<QString, 12> texts;
    for (int m = 0; m < 12; ++m) {
        // Rounded from the sum as the month label holds it, in the general
        // format. A sum that overflowed, or whose fifteen digits round past
        // the largest double, has no text that reads: no month of 0 for it.
        double held = 0;
        if (counted[m] && !ParseNumber(FormatGeneral(sums[m]), &held))
            throw ArchiveError("a monthly sum leaves the range of a figure");
        texts[m] = FormatGeneral(RoundHalfUp(held, 0));
    }
    return texts;
}

// The number of copies asked for: blank, anything but digits, 0 or more
// than a whole number holds count as one.
int CopiesAsked(const QString& answer)
{
    if (Trim(answer).isEmpty() || !IsAllDigits(answer))
        return 1;
    bool ok = false;
    const int copies = answer.toInt(&ok);
    return ok && copies > 0 ? copies : 1;
}

QLabel* WrappedLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font)
{
    QLabel* label = Named<QLabel>(parent, name, text);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

}  // namespace

TfrmStatistiche::TfrmStatistiche(QWidget* parent)
    : SectionWindow(QStringLiteral("frmStatistiche"), SectionCaption(QStringLiteral("Statistiche fatturato")), parent)
{
    OpenMaximised(this);
    auto* column = new QVBoxLayout(this);

    // The year panel.
    m_panAvvio = new QWidget(this);
    m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* avvio = new QVBoxLayout(m_panAvvio);
    avvio->addStretch();
    // Centred within the panel's whole width: a wrapped label aligned in
    // the column would get the height of one line at the column's width
    // and the width of its own hint, three lines deep.
    QLabel* prompt =
        WrappedLabel(m_panAvvio, QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."),
                     MappedFont(QStringLiteral("Verdana"), 12, true));
    prompt->setAlignment(Qt::AlignCenter);
    avvio->addWidget(prompt);
    auto* yearRow = new QHBoxLayout;
    m_anno = MakeYearField(m_panAvvio, QStringLiteral("txtAnno"));
    m_anno->setFont(MappedFont(QStringLiteral("Verdana"), 24, true));
    m_anno->setMaximumWidth(160);
    m_apri = CommandButton(m_panAvvio, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    PressOnEnter(m_apri);
    SetEnterNext(m_anno, m_apri);
    yearRow->addStretch();
    yearRow->addWidget(m_anno);
    yearRow->addWidget(m_apri);
    yearRow->addStretch();
    avvio->addLayout(yearRow);
    avvio->addStretch();
    auto* pictures = new QHBoxLayout;
    QToolButton* imgGuida = MakePicture(m_panAvvio, QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"));
    QToolButton* imgEsci = MakePicture(m_panAvvio, QStringLiteral("imgEsci"), QStringLiteral(":/icons/esci.svg"));
    pictures->addWidget(imgGuida);
    pictures->addStretch();
    pictures->addWidget(imgEsci);
    avvio->addLayout(pictures);
    // The window's variables.
    m_file = Named<QLabel>(m_panAvvio, QStringLiteral("lblFile"));
    m_file->hide();
    for (int m = 0; m < 12; ++m) {
        m_months[m] = Named<QLabel>(m_panAvvio, QLatin1String(Months[m].memo));
        m_months[m]->hide();
    }
    column->addWidget(m_panAvvio);

    // The chart panel.
    m_panContainer = new QWidget(this);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    auto* container = new QVBoxLayout(m_panContainer);
    auto* heading = new QHBoxLayout;
    auto* lines = new QVBoxLayout;
    m_titolo = WrappedLabel(m_panContainer, QStringLiteral("lblTitolo"),
                            QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."),
                            MappedFont(QStringLiteral("Verdana"), 14, true));
    lines->addWidget(m_titolo);
    lines->addWidget(WrappedLabel(m_panContainer, QStringLiteral("lblRigo04"),
                                  QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo "
                                                 "dell'IVA relativi a ciascun mese dell'anno in base alle fatture "
                                                 "proforma emesse."),
                                  font()));
    lines->addWidget(WrappedLabel(m_panContainer, QStringLiteral("lblRigo05"),
                                  QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di "
                                                 "grafico desiderato e per mandarlo in stampa."),
                                  font()));
    QLabel* imgFattura =
        MakeImage(m_panContainer, QStringLiteral("imgFattura"), QStringLiteral(":/icons/proforma.svg"), QSize(64, 64));
    heading->addWidget(imgFattura);
    heading->addLayout(lines, 1);
    container->addLayout(heading);

    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Statistiche incassi mensili"));
    m_chart->setTitleFont(MappedFont(QStringLiteral("Verdana"), 20.08, true));
    m_chart->setTitleBrush(QColor::fromRgba(0xFFD04498));
    // Laid out in rows from the top; the legend itself is placed at the
    // chart's bottom (placeChartTexts).
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->legend()->setVisible(true);
    m_foot = new QGraphicsSimpleTextItem(QStringLiteral("Tutti gli importi sono arrotondati all'euro"), m_chart);
    m_foot->setFont(MappedFont(QStringLiteral("Verdana"), 10.93, true));
    m_foot->setBrush(QColor::fromRgba(0xFF7294F9));
    m_legendTitle = new QGraphicsSimpleTextItem(QStringLiteral("Incassi:"), m_chart);
    m_legendTitle->setFont(MappedFont(QStringLiteral("Verdana"), 10, true));
    // The legend has no title of its own: it is placed by hand after the
    // title, in a strip the chart leaves free at its bottom above the foot.
    m_chart->legend()->detachFromChart();
    QMargins margins = m_chart->margins();
    margins.setBottom(margins.bottom() + kLegendHeight + int(m_foot->boundingRect().height()) + 8);
    m_chart->setMargins(margins);
    m_view = new QChartView(m_chart, m_panContainer);
    m_view->setObjectName(QStringLiteral("ChartStats"));
    m_view->setRenderHint(QPainter::Antialiasing);
    container->addWidget(m_view, 1);
    connect(m_chart, &QChart::geometryChanged, this, &TfrmStatistiche::placeChartTexts);
    m_depth = new QGraphicsItemGroup(m_chart);
    m_depth->setZValue(kDepthZ);
    m_amounts = new QGraphicsItemGroup(m_chart);
    m_amounts->setZValue(kAmountZ);
    connect(m_chart, &QChart::plotAreaChanged, this, &TfrmStatistiche::placeDepth);

    auto* shpComandi = new QFrame(m_panContainer);
    shpComandi->setObjectName(QStringLiteral("shpComandi"));
    shpComandi->setFrameShape(QFrame::StyledPanel);
    auto* commands = new QHBoxLayout(shpComandi);
    StatusStrip strip(m_panContainer, QStringLiteral("Grafico statistico incassi mensili."));
    m_hints = strip.hints();
    std::array<QPushButton*, std::size(Commands)> buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = CommandButton(shpComandi, QLatin1String(Commands[i].name), QString::fromUtf8(Commands[i].caption));
        m_hints->add(buttons[i], QString::fromUtf8(Commands[i].hint));
        commands->addWidget(buttons[i]);
    }
    const auto [btnTorta, btnBarre, btnStampa, btnEsci] = buttons;
    QToolButton* cmdGuida = MakePicture(shpComandi, QStringLiteral("cmdGuida"), QStringLiteral(":/icons/guida.svg"), {}, 36);
    m_hints->add(cmdGuida, kGuidaHint);
    commands->addWidget(cmdGuida);
    container->addWidget(shpComandi);
    container->addWidget(strip.frame());
    for (QWidget* background :
         std::initializer_list<QWidget*>{this, m_panContainer, shpComandi, m_view, m_view->viewport(), imgFattura})
        m_hints->clearOn(background);
    m_panContainer->hide();
    column->addWidget(m_panContainer);

    showSeries(m_kind);

    connect(m_apri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
    connect(btnBarre, &QPushButton::clicked, this, &TfrmStatistiche::btnBarreClick);
    connect(btnTorta, &QPushButton::clicked, this, &TfrmStatistiche::btnTortaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::btnStampaClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmStatistiche::showEvent(QShowEvent* event)
{
    // Every showing starts over on the year panel with the current year and
    // no points; the kind of chart stays as last chosen.
    if (!event->spontaneous()) {
        m_anno->setText(Today().toString(QStringLiteral("yyyy")));
        m_values.clear();
        showSeries(m_kind);
        m_panContainer->hide();
        m_panAvvio->show();
        m_anno->setFocus(Qt::OtherFocusReason);
        // The window appears under a pointer at rest: the hint line keeps its
        // text, on the chart panel too, until the pointer really moves.
        m_hints->holdUntilPointerMoves();
    }
    SectionWindow::showEvent(event);
}

void TfrmStatistiche::btnApriClick()
{
    // The field lets only digits in; the check stands before the file name
    // is built all the same.
    if (!IsYearText(m_anno->text())) {
        MessageDlg(MsgType::Warning, MsgYearFourDigits);
        m_anno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = m_anno->text();
    const QString path = YearArchivePath(ProgramFolder(), year, QStringLiteral(".fat"));
    std::array<QString, 12> months;
    try {
        months = MonthlyRevenue(path, year);
    } catch (const ArchiveError&) {
        // Sums read so far would pass for the year's.
        ShowMessage(MsgArchiveAccess);
        return;
    }
    m_file->setText(path);
    m_titolo->setText(kTitlePrefix + year + u'.');
    m_values.clear();
    for (int m = 0; m < 12; ++m) {
        m_months[m]->setText(months[m]);
        double value = 0;
        ParseNumber(months[m], &value);
        m_values.append(value);
    }
    showSeries(m_kind);
    m_panAvvio->hide();
    m_panContainer->show();
}

void TfrmStatistiche::btnBarreClick()
{
    showSeries(ChartKind::Bars);
}

void TfrmStatistiche::btnTortaClick()
{
    showSeries(ChartKind::Pie);
}

void TfrmStatistiche::showSeries(ChartKind kind)
{
    m_kind = kind;
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    QAbstractSeries* series = nullptr;
    if (kind == ChartKind::Bars) {
        // One set per month, its value in its own month's place and nothing
        // in the others: each bar takes its month's colour and the legend
        // names the months, as one series of coloured points would.
        auto* bars = new QStackedBarSeries;
        for (int m = 0; m < m_values.size(); ++m) {
            auto* set = new QBarSet(QString::fromUtf8(Months[m].label));
            for (int i = 0; i < m_values.size(); ++i)
                set->append(i == m ? m_values[m] : 0.0);
            set->setColor(QColor::fromRgba(Months[m].colour));
            bars->append(set);
        }
        // The amounts are the chart's own (placeBarDepth): Qt Charts centres
        // them on the bars in one colour whatever the bar's height, and a
        // short bar's amount would spill over its top face and the ground.
        bars->setLabelsVisible(false);
        series = bars;
    } else {
        auto* pie = new QPieSeries;
        for (int m = 0; m < m_values.size(); ++m) {
            // A slice takes the size of its value whatever its sign: a month
            // in the red would show as income.
            const double value = qMax(0.0, m_values[m]);
            QPieSlice* slice = pie->append(FormatGeneral(value), value);
            slice->setColor(QColor::fromRgba(Months[m].colour));
            // Qt Charts lays each label by its slice alone: the labels of
            // thin slices side by side run into one another. The window
            // lays them itself (placePieLabels).
            slice->setLabelVisible(false);
        }
        series = pie;
    }
    series->setName(kSeriesName);
    m_chart->addSeries(series);
    // The legend names the months: a slice's own label is its value label.
    const QList<QLegendMarker*> markers = m_chart->legend()->markers(series);
    for (int m = 0; m < markers.size(); ++m) {
        markers[m]->setLabel(QString::fromUtf8(Months[m].label));
        // Outlined, so that a month as pale as the ground (September's
        // near-white) still shows its swatch beside its name.
        markers[m]->setPen(QPen(kMarkerOutline, 1));
        markers[m]->setLabelBrush(kLegendInk);
    }
    if (kind == ChartKind::Bars && !m_values.isEmpty()) {
        auto* months = new QBarCategoryAxis;
        for (int m = 0; m < m_values.size(); ++m)
            months->append(QString::fromUtf8(Months[m].label));
        m_chart->addAxis(months, Qt::AlignBottom);
        series->attachAxis(months);
        auto* values = new QValueAxis;
        m_chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(values);
        // Bars stand on zero, whether every month is above it or not.
        const auto [low, high] = std::minmax_element(m_values.cbegin(), m_values.cend());
        values->setRange(qMin(0.0, *low), qMax(0.0, *high));
        values->applyNiceNumbers();
        values->setLabelFormat(QStringLiteral("%.0f"));
    }
    placeChartTexts();
    placeDepth();
}

void TfrmStatistiche::placeDepth()
{
    qDeleteAll(m_depth->childItems());
    qDeleteAll(m_amounts->childItems());
    // Before its first layout the chart has no plot area to stand in.
    if (m_chart->plotArea().isEmpty())
        return;
    if (m_kind == ChartKind::Bars) {
        fitMonthNames();
        placeBarDepth();
    } else {
        placePieDepth();
    }
}

void TfrmStatistiche::fitMonthNames()
{
    auto* months = qobject_cast<QBarCategoryAxis*>(m_chart->axes(Qt::Horizontal).value(0));
    if (!months || months->count() == 0)
        return;
    // Tilted no further than the widest name needs to be read whole.
    const QFontMetricsF metrics(months->labelsFont());
    qreal widest = 0;
    for (const QString& name : months->categories())
        widest = qMax(widest, metrics.boundingRect(name).width());
    const qreal share = m_chart->plotArea().width() / months->count() - kCategoryPadding;
    int angle = 0;
    if (widest > share)
        angle = (widest + metrics.height()) * M_SQRT1_2 <= share ? -45 : -90;
    months->setLabelsAngle(angle);
}

void TfrmStatistiche::placeBarDepth()
{
    auto* bars = qobject_cast<QStackedBarSeries*>(m_chart->series().value(0));
    if (!bars)
        return;
    const qreal half = bars->barWidth() / 2;
    const QRectF area = m_chart->plotArea();
    const QBrush ground = m_chart->backgroundBrush();
    const QList<QBarSet*> sets = bars->barSets();
    for (int m = 0; m < sets.size(); ++m) {
        // A bar of nothing has no faces to show, nor an amount.
        const double value = sets[m]->at(m);
        if (value == 0)
            continue;
        const QRectF front =
            QRectF(m_chart->mapToPosition(QPointF(m - half, 0), bars), m_chart->mapToPosition(QPointF(m + half, value), bars))
                .normalized();
        // Orthogonal at 45 degrees: the depth goes as far right as it goes up.
        const qreal depth = front.width() * kBarDepth;
        const QPointF back(depth, -depth);
        const QColor colour = sets[m]->color();
        const QString month = sets[m]->label();
        AddFace(m_depth, {front.topLeft(), front.topRight(), front.topRight() + back, front.topLeft() + back},
                colour.darker(kTopShade), month + QStringLiteral(".top"));
        AddFace(m_depth,
                {front.topRight(), front.topRight() + back, front.bottomRight() + back, front.bottomRight()},
                colour.darker(kSideShade), month + QStringLiteral(".side"));

        // The amount in the middle of the bar where it has room there, in
        // the ink that reads on the bar's colour; else on the chart's
        // ground beyond the bar's end: above its top face, under a loss.
        auto* amount = new QGraphicsSimpleTextItem(FormatGeneral(value), m_amounts);
        amount->setFont(sets[m]->labelFont());
        QRectF text = amount->boundingRect();
        text.moveCenter(front.center());
        QColor ink = InkOn(colour);
        if (!front.adjusted(kAmountGap, kAmountGap, -kAmountGap, -kAmountGap).contains(text)) {
            ink = InkOn(ground);
            const QRectF above = text.translated(depth / 2, front.top() - depth - kAmountGap - text.bottom());
            const QRectF below = text.translated(0, front.bottom() + kAmountGap - text.top());
            text = value < 0 && below.bottom() <= area.bottom() ? below : above;
        }
        amount->setBrush(ink);
        amount->setPos(text.topLeft());
    }
}

void TfrmStatistiche::placePieDepth()
{
    auto* pie = qobject_cast<QPieSeries*>(m_chart->series().value(0));
    if (!pie)
        return;
    // The disc leaves room beside it for the columns of labels, and above
    // and below it for the arms and the rim, within the plot area.
    const QRectF area = m_chart->plotArea();
    const qreal half = qMin(area.width(), area.height()) / 2;
    const QFontMetricsF metrics(m_chart->font());
    qreal widest = 0;
    for (const QPieSlice* slice : pie->slices())
        widest = qMax(widest, metrics.horizontalAdvance(slice->label()));
    const qreal across = (area.width() / 2 - widest - 3 * kAmountGap) / (1 + kLabelArm + kLabelReach);
    const qreal down = (area.height() / 2 - kAmountGap) / (1 + qMax(kRimDepth, kLabelArm));
    pie->setPieSize(qBound(0.1, qMin(across, down) / half, kPieSize));
    // Where Qt Charts draws the disc: its share of the plot area's shorter
    // side, at its relative position in the plot area.
    const QPointF centre(area.left() + area.width() * pie->horizontalPosition(),
                         area.top() + area.height() * pie->verticalPosition());
    const qreal radius = half * pie->pieSize();
    const QPointF rimDepth(0, radius * kRimDepth);
    const auto edge = [&](qreal degrees) {
        const qreal angle = qDegreesToRadians(degrees);
        return centre + QPointF(qSin(angle), -qCos(angle)) * radius;
    };
    const QList<QPieSlice*> slices = pie->slices();
    for (int m = 0; m < slices.size(); ++m) {
        // Angles run clockwise from twelve o'clock: the front half of the
        // disc lies from three to nine.
        const qreal from = qMax(slices[m]->startAngle(), 90.0);
        const qreal to = qMin(slices[m]->startAngle() + slices[m]->angleSpan(), 270.0);
        if (to <= from)
            continue;
        const int steps = qMax(2, qCeil((to - from) / 3));
        QPolygonF rim;
        for (int i = 0; i <= steps; ++i)
            rim << edge(from + (to - from) * i / steps);
        for (int i = steps; i >= 0; --i)
            rim << edge(from + (to - from) * i / steps) + rimDepth;
        AddFace(m_depth, rim, slices[m]->color().darker(kRimShade),
                QString::fromUtf8(Months[m].label) + QStringLiteral(".rim"));
    }
    placePieLabels(centre, radius);
}

void TfrmStatistiche::placePieLabels(const QPointF& centre, qreal radius)
{
    auto* pie = qobject_cast<QPieSeries*>(m_chart->series().value(0));
    const QRectF area = m_chart->plotArea();
    const QFontMetricsF metrics(m_chart->font());
    const qreal height = metrics.height();
    const qreal pitch = height + 1;
    struct Label {
        int month;
        qreal value;
        QPointF anchor;  // on the slice's edge, under the rim in front
        QPointF elbow;   // the arm's end out from the slice
        qreal top;       // the label's top in its column
    };
    // Each side's column, top to bottom in the order of the elbows.
    std::array<std::vector<Label>, 2> sides;
    const QList<QPieSlice*> slices = pie->slices();
    for (int m = 0; m < slices.size(); ++m) {
        if (slices[m]->value() <= 0)
            continue;  // a slice without area has no value, as a bar of nothing
        const qreal middle = slices[m]->startAngle() + slices[m]->angleSpan() / 2;
        const QPointF out(qSin(qDegreesToRadians(middle)), -qCos(qDegreesToRadians(middle)));
        QPointF anchor = centre + out * radius;
        if (middle > 90 && middle < 270)
            anchor.ry() += radius * kRimDepth;
        const QPointF elbow = anchor + out * radius * kLabelArm;
        sides[middle < 180 ? 0 : 1].push_back({m, slices[m]->value(), anchor, elbow, elbow.y() - height / 2});
    }
    const QColor ink = InkOn(m_chart->backgroundBrush());
    for (std::size_t side = 0; side < sides.size(); ++side) {
        std::vector<Label>& column = sides[side];
        // A column holds as many labels as the plot area is tall; past
        // that, the thinnest slices go without.
        const auto room = std::size_t(qMax(0.0, (area.height() + 1) / pitch));
        while (column.size() > room)
            column.erase(std::min_element(column.begin(), column.end(),
                                          [](const Label& a, const Label& b) { return a.value < b.value; }));
        std::sort(column.begin(), column.end(), [](const Label& a, const Label& b) { return a.elbow.y() < b.elbow.y(); });
        // Each label as near its elbow as the ones above it let it stand,
        // then pushed up from the bottom of the plot area where the column
        // runs past it.
        qreal floor = area.top();
        for (Label& label : column) {
            label.top = qMax(label.top, floor);
            floor = label.top + pitch;
        }
        qreal ceiling = area.bottom() + 1;
        for (auto label = column.rbegin(); label != column.rend(); ++label) {
            label->top = qMin(label->top, ceiling - pitch);
            ceiling = label->top;
        }
        const qreal reach = radius * (1 + kLabelArm + kLabelReach);
        for (const Label& label : column) {
            const QString month = QString::fromUtf8(Months[label.month].label);
            auto* text = new QGraphicsSimpleTextItem(slices[label.month]->label(), m_amounts);
            text->setFont(m_chart->font());
            text->setBrush(ink);
            text->setData(PieLabelKey, month);
            const qreal width = text->boundingRect().width();
            const qreal x = side == 0 ? centre.x() + reach : centre.x() - reach - width;
            text->setPos(x, label.top);
            const QPointF end(side == 0 ? x - kAmountGap : x + width + kAmountGap, label.top + height / 2);
            QPainterPath arm(label.anchor);
            arm.lineTo(label.elbow);
            arm.lineTo(end);
            auto* line = new QGraphicsPathItem(arm, m_amounts);
            line->setPen(QPen(kArmColour, 1));
            line->setData(PieLabelKey, month + QStringLiteral(".arm"));
        }
    }
}

void TfrmStatistiche::placeChartTexts()
{
    // Within the chart's ground, which its layout's margins keep inside the
    // chart's own rectangle.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    m_chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const QRectF chart = m_chart->rect().adjusted(left, top, -right, -bottom);
    const QRectF foot = m_foot->boundingRect();
    const qreal footTop = chart.bottom() - foot.height() - 6;
    m_foot->setPos(chart.center().x() - foot.width() / 2, footTop);
    const QRectF title = m_legendTitle->boundingRect();
    const qreal legendTop = footTop - 6 - kLegendHeight;
    m_legendTitle->setPos(chart.left() + 10, legendTop + (kLegendHeight - title.height()) / 2);
    const qreal legendLeft = m_legendTitle->pos().x() + title.width() + 6;
    m_chart->legend()->setGeometry(QRectF(legendLeft, legendTop, chart.right() - 10 - legendLeft, kLegendHeight));
}

void TfrmStatistiche::btnStampaClick()
{
    if (MessageDlg(MsgType::Confirmation, kPrintQuestion) == MsgAnswer::No)
        return;
    QString answer = QStringLiteral("1");
    if (!seam().inputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), &answer))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Statistiche incassi mensili"));
    printer.setCopyCount(CopiesAsked(answer));
    if (!seam().printDialog(&printer))
        return;
    // The copies become pages of one job, each the chart as on screen: a
    // printer that collates or repeats by itself would otherwise print
    // copies of copies.
    const int copies = qMax(1, printer.copyCount());
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) {
        MessageDlg(MsgType::Error, MsgPrintFailed);
        return;
    }
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            printer.newPage();
        m_view->render(&painter, page, m_view->viewport()->rect(), Qt::KeepAspectRatio);
    }
    painter.end();
}

void TfrmStatistiche::imgGuidaClick()
{
    ShowHelp(this, QStringLiteral("Grafici statistici incassi mensili."), HelpText("statistiche"));
}

}  // namespace motrivo
