// The monthly revenue chart as a user meets it from the invoice year menu:
// the year panel, the monthly sums of a hand-made year archive, the series
// read back from the chart, bars and pie, the texts read whole and legible
// on a workshop's screen, the printed copies, the failures that change
// nothing, the hints, the help and the way back.
#include "app/startup.h"
#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/windownames.h"
#include "invoices/statistiche.h"

#include "fixtures.h"
#include "printingseam.h"
#include "workshopscreen.h"

#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QProcess>
#include <QScreen>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

const char* const MonthLabels[12] = {"memGennaio", "memFebbraio", "memMarzo",     "memAprile",
                                     "memMaggio",  "memGiugno",   "memLuglio",    "memAgosto",
                                     "memSettembre", "memOttobre", "memNovembre", "memDicembre"};
const char* const MonthNames[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                    "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
const QRgb MonthColours[12] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                               0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};

// One invoice record of 4886 bytes built without the record codec: the date
// at offset 31 and the grand total at offset 4621, each after its length byte.
QByteArray Invoice(const QByteArray& date, const QByteArray& total)
{
    QByteArray record(4886, '\0');
    record[31] = char(date.size());
    record.replace(32, date.size(), date);
    record[4621] = char(total.size());
    record.replace(4622, total.size(), total);
    return record;
}

// The year 2024: March 10,25 + 10,25, January 1234,49, February -10,7, June
// 1234,5, December with blanks around its date; and invoices that count for
// no month of 2024 (another year, a date not written dd/mm/yyyy, a blank
// date, a month 13), one of them with a total that does not read.
QByteArray Year2024()
{
    return Invoice("10/03/2024", "10,25") + Invoice("01/01/2024", "1234,49") + Invoice("05/05/2023", "999")
         + Invoice("5/3/2024", "500") + Invoice("28/02/2024", "-10,7") + Invoice("", "700")
         + Invoice("15/03/2024", "10,25") + Invoice("30/06/2024", "1234,5") + Invoice("01/13/2024", "50")
         + Invoice("  24/12/2024 ", "77") + Invoice("03/04/2025", "non letto");
}
const QStringList Year2024Labels = {"1234", "-11", "21", "0", "0", "1235", "0", "0", "0", "0", "0", "77"};
const QVector<double> Year2024Bars = {1234, -11, 21, 0, 0, 1235, 0, 0, 0, 0, 0, 77};

// A year in which every month sold, each for an amount of its own: every
// bar colour with its amount, the dark ones tall (February, November) and
// short (December).
const QVector<double> EveryMonthBars = {1234, 800, 21, 950, 640, 1235, 811, 45, 900, 812, 1500, 77};
QByteArray EveryMonth()
{
    QByteArray year;
    for (int m = 0; m < 12; ++m)
        year += Invoice(QStringLiteral("15/%1/2024").arg(m + 1, 2, 10, QLatin1Char('0')).toLatin1(),
                        QByteArray::number(int(EveryMonthBars[m])));
    return year;
}

// The sizes a workshop's screen of 1366 x 768 gives the window: as it opens,
// maximised (no size); maximised under a taskbar; restored to its own size.
const std::pair<const char*, QSize> ScreenSizes[] = {
    {"maximised on a 1366 x 768 screen", QSize()},
    {"1366 x 700 under a taskbar", QSize(1366, 700)},
    {"restored to 1024 x 768", QSize(1024, 768)},
};

void AddScreenSizeRows()
{
    QTest::addColumn<QSize>("size");
    for (const auto& [name, size] : ScreenSizes)
        QTest::newRow(name) << size;
}

// The WCAG contrast of two colours, from 1 (the same) to 21 (black on white).
qreal Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
// The contrast under which a text no longer reads well on its ground.
constexpr qreal Legible = 4.5;

// The contrast of an ink on the worst of a brush's colours: its own, or
// each stop of its gradient.
qreal ContrastOnBrush(const QColor& ink, const QBrush& ground)
{
    if (!ground.gradient())
        return Contrast(ink, ground.color());
    qreal worst = 21;
    for (const QGradientStop& stop : ground.gradient()->stops())
        worst = qMin(worst, Contrast(ink, stop.second));
    return worst;
}

// A text the chart shows: where, in the chart's coordinates, and in which
// ink; the legend's names apart from the rest.
struct ShownText {
    QString text;
    QRectF rect;
    QColor ink;
    bool inLegend;
};

QList<ShownText> ShownTexts(QChart* chart)
{
    QList<ShownText> shown;
    for (QGraphicsItem* item : chart->scene()->items()) {
        if (!item->isVisible())
            continue;
        ShownText text{{}, item->mapRectToItem(chart, item->boundingRect()), {}, chart->legend()->isAncestorOf(item)};
        if (auto* rich = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
            text.text = rich->toPlainText();
            text.ink = rich->defaultTextColor();
        } else if (auto* simple = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item)) {
            text.text = simple->text();
            text.ink = simple->brush().color();
        } else {
            continue;
        }
        shown << text;
    }
    return shown;
}

void PointerEnters(QWidget* control)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control, &enter);
}

// What the desktop does when a window or a panel appears under a pointer
// that rests at `still`: every widget under it is told the pointer entered.
void DesktopEntersUnder(QWidget* window, const QPoint& still)
{
    QWidget* under = window->childAt(window->mapFromGlobal(still));
    for (QWidget* w = under ? under : window; w; w = w->parentWidget()) {
        QEnterEvent enter(w->mapFromGlobal(QPointF(still)), w->mapFromGlobal(QPointF(still)), QPointF(still));
        QApplication::sendEvent(w, &enter);
    }
}

// A darker shade of a colour: the same hue and saturation, less value.
bool IsDarkerShadeOf(const QColor& shade, const QColor& colour)
{
    const bool grey = colour.hsvHueF() < 0;
    return shade.valueF() < colour.valueF() - 0.05 && qAbs(shade.hsvSaturationF() - colour.hsvSaturationF()) < 0.02
        && (grey ? shade.hsvHueF() < 0 || shade.hsvSaturationF() < 0.02 : qAbs(shade.hsvHueF() - colour.hsvHueF()) < 0.01);
}

// The printed page as a picture, as poppler rasterises it.
QImage PrintedPage(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
             pdf + QStringLiteral(".page")});
    p.waitForFinished(30000);
    return QImage(pdf + QStringLiteral(".page.png")).convertToFormat(QImage::Format_RGB32);
}

// Whether some pixel of the picture has the colour, give or take the
// rounding of a PDF's colour values.
bool Shows(const QImage& page, const QColor& colour)
{
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qAbs(qRed(line[x]) - colour.red()) <= 2 && qAbs(qGreen(line[x]) - colour.green()) <= 2
                && qAbs(qBlue(line[x]) - colour.blue()) <= 2)
                return true;
    }
    return false;
}

}  // namespace

class TestStatistiche : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showingPreparesTheYearPanel();
    void yearTable_data();
    void yearTable();
    void enterMovesToApriWithoutOpening();
    void monthlySums();
    void missingArchiveGivesTwelveZeros();
    void barsAndPieKeepThePoints();
    void kindSurvivesCloseAndReopen();
    void print_data();
    void print();
    void printedPageShowsTheChart();
    void printerThatCannotStartIsReported();
    void depthFacesOfEachKind_data();
    void depthFacesOfEachKind();
    void barFacesFollowTheBars();
    void yearPromptReadsWhole_data();
    void yearPromptReadsWhole();
    void monthNamesReadWhole_data();
    void monthNamesReadWhole();
    void amountsReadOnTheirGround_data();
    void amountsReadOnTheirGround();
    void pieAmountsReadBesideTheRim_data();
    void pieAmountsReadBesideTheRim();
    void pieLabelsNeverOverlap_data();
    void pieLabelsNeverOverlap();
    void footAndLegendReadOnTheGround_data();
    void footAndLegendReadOnTheGround();
    void failedReadChangesNothing_data();
    void failedReadChangesNothing();
    void hints_data();
    void hints();
    void openingHintStaysUnderAStillPointer();
    void help_data();
    void help();
    void closingShowsTheMainMenu_data();
    void closingShowsTheMainMenu();

private:
    QWidget* chart() { return windows().get(QLatin1String(kTfrmStatistiche)); }
    QWidget* menu() { return windows().get(QLatin1String(kTfrmMenuFatture)); }
    QWidget* mainMenu() { return windows().get(QLatin1String(kTfrmAvvio)); }
    QChart* chartOf() { return ControlAs<QChartView>(chart(), "ChartStats")->chart(); }
    QString path(const QString& name) const { return m_dir->path() + u'/' + name; }
    // The way in: main menu, "Proforma", the chart's "Apri".
    void openFromTheMenu();
    void retypeYear(const QString& text) { Retype(chart(), QStringLiteral("txtAnno"), text); }
    void openYear(const QString& year);
    QStringList monthLabels();
    // The points of the chart's only series, in order, as it draws them.
    QVector<double> points();
    // The chart laid out and drawn, as the user looks at it.
    void lookAtTheChart();
    // The window at one of the screen's sizes (ScreenSizes).
    void showAt(const QSize& size);
    // The year 2024 of the archive given, opened, at that size.
    void openYearAt(const QByteArray& archive, const QSize& size);
    // The faces that give the chart its depth, by their names.
    QMap<QString, QGraphicsPolygonItem*> depthFaces();
    // The outlines of the depth faces, in the chart's coordinates.
    QList<QPainterPath> faceOutlines();
    // The front of each bar that stands out of zero, by its month.
    QMap<int, QRectF> barFronts();
    void compareSeries(const QVector<double>& values);
    // The pie's value labels, by their months.
    QMap<QString, QGraphicsSimpleTextItem*> pieLabels();
    // The chart's white ground: the largest rectangle the chart draws.
    QRectF chartGround();

    std::unique_ptr<QTemporaryDir> m_dir;
    PrintingSeam* m_seam = nullptr;
};

void TestStatistiche::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_seam = PrintingSeam::install(m_dir->path());
    m_seam->clock = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    QVERIFY(OpenFromMainMenu(QStringLiteral("imgProforma"), QLatin1String(kTfrmMenuFatture)));
    Click(menu(), QStringLiteral("btnApriRiepStats"));
    QVERIFY(chart()->isVisible());
}

void TestStatistiche::cleanup()
{
    ExpectScriptUsed();
    windows().clear();
}

void TestStatistiche::openFromTheMenu()
{
    Click(mainMenu(), QStringLiteral("imgProforma"));
    Click(menu(), QStringLiteral("btnApriRiepStats"));
    QVERIFY(chart()->isVisible());
    QVERIFY(!menu()->isVisible());
}

void TestStatistiche::openYear(const QString& year)
{
    retypeYear(year);
    Click(chart(), QStringLiteral("btnApri"));
}

QStringList TestStatistiche::monthLabels()
{
    QStringList texts;
    for (const char* name : MonthLabels)
        texts << ControlText(chart(), QLatin1String(name));
    return texts;
}

QVector<double> TestStatistiche::points()
{
    QVector<double> values;
    const QList<QAbstractSeries*> series = chartOf()->series();
    if (series.size() != 1)
        return {-1};
    if (auto* bars = qobject_cast<QStackedBarSeries*>(series[0])) {
        for (QBarSet* set : bars->barSets())
            values << set->sum();
    } else if (auto* pie = qobject_cast<QPieSeries*>(series[0])) {
        for (QPieSlice* slice : pie->slices())
            values << slice->value();
    }
    return values;
}

void TestStatistiche::lookAtTheChart()
{
    // A layout may ask for another (the month names tilted to fit).
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void TestStatistiche::showAt(const QSize& size)
{
    if (size.isValid()) {
        chart()->showNormal();
        chart()->resize(size);
    }
    QVERIFY(size.isValid() || (chart()->isMaximized() && chart()->screen()->size() == QSize(1366, 768)));
    lookAtTheChart();
}

void TestStatistiche::openYearAt(const QByteArray& archive, const QSize& size)
{
    WriteFile(path("2024.fat"), archive);
    openYear(QStringLiteral("2024"));
    showAt(size);
}

QMap<QString, QGraphicsPolygonItem*> TestStatistiche::depthFaces()
{
    lookAtTheChart();
    QMap<QString, QGraphicsPolygonItem*> faces;
    for (QGraphicsItem* item : chartOf()->scene()->items()) {
        const QString name = item->data(TfrmStatistiche::DepthFaceKey).toString();
        if (name.isEmpty())
            continue;
        auto* face = qgraphicsitem_cast<QGraphicsPolygonItem*>(item);
        if (face && item->isVisible())
            faces.insert(name, face);
    }
    return faces;
}

// The series read back: its name, and one point per month in month order
// with the month's name in the legend, its colour and its value; each bar
// in its own month's place, each slice with area showing its value.
void TestStatistiche::compareSeries(const QVector<double>& values)
{
    const QList<QAbstractSeries*> series = chartOf()->series();
    QCOMPARE(series.size(), 1);
    QCOMPARE(series[0]->name(), QStringLiteral("Series1"));
    const QList<QLegendMarker*> markers = chartOf()->legend()->markers(series[0]);
    QCOMPARE(markers.size(), values.size());
    for (int m = 0; m < values.size(); ++m)
        QCOMPARE(markers[m]->label(), QLatin1String(MonthNames[m]));
    if (auto* bars = qobject_cast<QStackedBarSeries*>(series[0])) {
        QCOMPARE(bars->count(), values.size());
        for (int m = 0; m < values.size(); ++m) {
            QBarSet* set = bars->barSets()[m];
            QCOMPARE(set->label(), QLatin1String(MonthNames[m]));
            QCOMPARE(set->color().rgba(), MonthColours[m]);
            QCOMPARE(set->count(), 12);
            for (int i = 0; i < 12; ++i)
                QCOMPARE(set->at(i), i == m ? values[m] : 0.0);
        }
    } else {
        auto* pie = qobject_cast<QPieSeries*>(series[0]);
        QVERIFY(pie);
        QCOMPARE(pie->count(), values.size());
        for (int m = 0; m < values.size(); ++m) {
            QPieSlice* slice = pie->slices()[m];
            QCOMPARE(slice->color().rgba(), MonthColours[m]);
            QCOMPARE(slice->value(), values[m]);
            QCOMPARE(slice->label(), QString::number(values[m]));
        }
        // Each slice with area shows its value in a label of the window's own.
        const QMap<QString, QGraphicsSimpleTextItem*> labels = pieLabels();
        for (int m = 0; m < values.size(); ++m) {
            const QString month = QLatin1String(MonthNames[m]);
            QCOMPARE(labels.contains(month), values[m] > 0);
            if (values[m] > 0)
                QCOMPARE(labels[month]->text(), QString::number(values[m]));
        }
    }
}

QMap<QString, QGraphicsSimpleTextItem*> TestStatistiche::pieLabels()
{
    lookAtTheChart();
    QMap<QString, QGraphicsSimpleTextItem*> labels;
    for (QGraphicsItem* item : chartOf()->scene()->items())
        if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible())
            if (const QString month = item->data(TfrmStatistiche::PieLabelKey).toString(); !month.isEmpty())
                labels.insert(month, text);
    return labels;
}

void TestStatistiche::showingPreparesTheYearPanel()
{
    QCOMPARE(chart()->objectName(), QStringLiteral("frmStatistiche"));
    QCOMPARE(chart()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Statistiche fatturato"));
    QVERIFY(chart()->windowState() & Qt::WindowMaximized);
    QVERIFY(Control(chart(), "panAvvio")->isVisible());
    QVERIFY(!Control(chart(), "panContainer")->isVisible());
    QCOMPARE(ControlText(chart(), "lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."));
    QCOMPARE(ControlText(chart(), "txtAnno"), QStringLiteral("2026"));
    QCOMPARE(ControlAs<QLineEdit>(chart(), "txtAnno")->maxLength(), 4);
    QCOMPARE(chart()->focusWidget()->objectName(), QStringLiteral("txtAnno"));
    for (const char* hidden : {"lblFile", "memGennaio", "memDicembre"})
        QVERIFY2(!Control(chart(), QLatin1String(hidden))->isVisible(), hidden);
    QCOMPARE(points(), QVector<double>());
    QCOMPARE(chartOf()->title(), QStringLiteral("Statistiche incassi mensili"));
    QCOMPARE(chartOf()->titleBrush().color().rgba(), 0xFFD04498u);
    QVERIFY(chartOf()->titleFont().bold());
    QVERIFY(chartOf()->legend()->isVisible());
}

void TestStatistiche::yearTable_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("how");  // "typed", "pasted" or "set" by the program
    QTest::addColumn<bool>("opens");
    QTest::newRow("2024") << "2024" << "typed" << true;
    QTest::newRow("0000") << "0000" << "typed" << true;
    QTest::newRow("letters swallowed while typing") << "20a2x4" << "typed" << true;
    QTest::newRow("empty") << "" << "typed" << false;
    QTest::newRow("three digits") << "202" << "typed" << false;
    QTest::newRow("pasted blanks around a year") << " 24 " << "pasted" << false;
    QTest::newRow("pasted path") << "../x" << "pasted" << false;
    // A text the field's rules never saw is checked again before a file name is built.
    QTest::newRow("program-set blanks around a year") << " 24 " << "set" << false;
    QTest::newRow("program-set path") << "../x" << "set" << false;
}

void TestStatistiche::yearTable()
{
    QFETCH(QString, year);
    QFETCH(QString, how);
    QFETCH(bool, opens);
    auto* field = ControlAs<QLineEdit>(chart(), "txtAnno");
    retypeYear(how == QStringLiteral("typed") ? year : QString());
    if (how == QStringLiteral("pasted")) {
        QApplication::clipboard()->setText(year);
        field->paste();
    } else if (how == QStringLiteral("set")) {
        field->setText(year);
    }
    chart()->setFocus();  // the button click takes the focus away from the field
    Click(chart(), "btnApri");

    if (opens) {
        const QString digits = field->text();
        QCOMPARE(digits.size(), 4);
        QVERIFY(m_seam->messages.isEmpty());
        QCOMPARE(ControlText(chart(), "lblFile"), path(digits + ".fat"));
        QCOMPARE(ControlText(chart(), "lblTitolo"),
                 "Rappresentazione grafica delle fatture emesse nell'anno " + digits + ".");
        QVERIFY(Control(chart(), "panContainer")->isVisible());
        QVERIFY(!Control(chart(), "panAvvio")->isVisible());
    } else {
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Warning);
        QCOMPARE(m_seam->lastMessage().text, MsgYearFourDigits);
        QCOMPARE(chart()->focusWidget()->objectName(), QStringLiteral("txtAnno"));
        QCOMPARE(ControlText(chart(), "lblFile"), QString());
        QCOMPARE(ControlText(chart(), "lblTitolo"),
                 QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."));
        QVERIFY(Control(chart(), "panAvvio")->isVisible());
        QCOMPARE(points(), QVector<double>());
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }
}

void TestStatistiche::enterMovesToApriWithoutOpening()
{
    retypeYear(QStringLiteral("2024\r"));
    QCOMPARE(chart()->focusWidget()->objectName(), QStringLiteral("btnApri"));
    QVERIFY(Control(chart(), "panAvvio")->isVisible());
    QVERIFY(!QFileInfo::exists(path("2024.fat")));
    // A second Enter presses the button it reached.
    QTest::keyClick(chart()->focusWidget(), Qt::Key_Return);
    QVERIFY(Control(chart(), "panContainer")->isVisible());
}

void TestStatistiche::monthlySums()
{
    const QByteArray bytes = Year2024();
    WriteFile(path("2024.fat"), bytes);
    openYear(QStringLiteral("2024"));
    QVERIFY(m_seam->messages.isEmpty());
    QCOMPARE(monthLabels(), Year2024Labels);
    compareSeries({1234, -11, 21, 0, 0, 1235, 0, 0, 0, 0, 0, 77});
    // The legend below the bars, inside the chart, once it is drawn.
    QCoreApplication::processEvents();
    const QRectF legend = chartOf()->legend()->geometry();
    QVERIFY(legend.top() >= chartOf()->plotArea().bottom());
    QVERIFY(legend.bottom() <= chartOf()->rect().bottom());
    // Read only.
    QCOMPARE(ReadFile(path("2024.fat")), bytes);
}

void TestStatistiche::missingArchiveGivesTwelveZeros()
{
    openYear(QStringLiteral("2031"));
    QVERIFY(m_seam->messages.isEmpty());
    QCOMPARE(monthLabels(), QStringList(12, QStringLiteral("0")));
    compareSeries(QVector<double>(12, 0.0));
    QVERIFY(QFileInfo(path("2031.fat")).isFile());
    QCOMPARE(QFileInfo(path("2031.fat")).size(), 0);
    // A pie of nothing but zeros.
    Click(chart(), "btnTorta");
    compareSeries(QVector<double>(12, 0.0));
}

void TestStatistiche::barsAndPieKeepThePoints()
{
    WriteFile(path("2024.fat"), Year2024());
    openYear(QStringLiteral("2024"));
    const QVector<double> bars = {1234, -11, 21, 0, 0, 1235, 0, 0, 0, 0, 0, 77};
    // February's loss has no area in the pie: a slice would show it as income.
    QVector<double> pie = bars;
    pie[1] = 0;

    // Bars pressed while bars are shown change nothing.
    Click(chart(), "btnBarre");
    compareSeries(bars);
    Click(chart(), "btnTorta");
    compareSeries(pie);
    QCOMPARE(qobject_cast<TfrmStatistiche*>(chart())->kind(), TfrmStatistiche::ChartKind::Pie);
    Click(chart(), "btnTorta");
    compareSeries(pie);
    Click(chart(), "btnBarre");
    compareSeries(bars);
    // Neither kind changes the month labels.
    QCOMPARE(monthLabels(), Year2024Labels);
}

void TestStatistiche::kindSurvivesCloseAndReopen()
{
    WriteFile(path("2024.fat"), Year2024());
    openYear(QStringLiteral("2024"));
    Click(chart(), "btnTorta");
    Click(chart(), "btnEsci");
    QVERIFY(mainMenu()->isVisible());

    m_seam->clock = QDateTime(QDate(2027, 1, 2), QTime(8, 0));
    openFromTheMenu();
    // Each showing: the clock's year, an empty series, the year panel.
    QCOMPARE(ControlText(chart(), "txtAnno"), QStringLiteral("2027"));
    QVERIFY(Control(chart(), "panAvvio")->isVisible());
    QVERIFY(!Control(chart(), "panContainer")->isVisible());
    QCOMPARE(points(), QVector<double>());
    QVERIFY(qobject_cast<QPieSeries*>(chartOf()->series().value(0)));
    // The labels keep the last year read until the next "Apri".
    QCOMPARE(monthLabels(), Year2024Labels);

    openYear(QStringLiteral("2024"));
    QVERIFY(qobject_cast<QPieSeries*>(chartOf()->series().value(0)));
    QCOMPARE(points(), QVector<double>({1234, 0, 21, 0, 0, 1235, 0, 0, 0, 0, 0, 77}));
}

void TestStatistiche::print_data()
{
    QTest::addColumn<MsgAnswer>("confirm");
    QTest::addColumn<bool>("answered");  // false: the copies query is cancelled
    QTest::addColumn<QString>("copies");
    QTest::addColumn<int>("typedInDialog");  // 0: left as shown
    QTest::addColumn<bool>("dialogPrints");
    QTest::addColumn<int>("shown");  // the copies the dialog showed; 0: no dialog
    QTest::addColumn<int>("pages");
    QTest::newRow("three") << MsgAnswer::Yes << true << "3" << 0 << true << 3 << 3;
    QTest::newRow("letters") << MsgAnswer::Yes << true << "abc" << 0 << true << 1 << 1;
    QTest::newRow("blank before a digit") << MsgAnswer::Yes << true << " 3" << 0 << true << 1 << 1;
    QTest::newRow("nothing") << MsgAnswer::Yes << true << "" << 0 << true << 1 << 1;
    QTest::newRow("zero") << MsgAnswer::Yes << true << "0" << 0 << true << 1 << 1;
    QTest::newRow("too large for a whole number") << MsgAnswer::Yes << true << "2147483648" << 0 << true << 1 << 1;
    QTest::newRow("changed to two in the dialog") << MsgAnswer::Yes << true << "3" << 2 << true << 3 << 2;
    QTest::newRow("no to the question") << MsgAnswer::No << false << "" << 0 << false << 0 << 0;
    QTest::newRow("copies cancelled") << MsgAnswer::Yes << false << "" << 0 << false << 0 << 0;
    QTest::newRow("print dialog cancelled") << MsgAnswer::Yes << true << "3" << 0 << false << 3 << 0;
}

void TestStatistiche::print()
{
    QFETCH(MsgAnswer, confirm);
    QFETCH(bool, answered);
    QFETCH(QString, copies);
    QFETCH(int, typedInDialog);
    QFETCH(bool, dialogPrints);
    QFETCH(int, shown);
    QFETCH(int, pages);
    WriteFile(path("2024.fat"), Year2024());
    openYear(QStringLiteral("2024"));
    m_seam->answers.push_back(confirm);
    const bool asked = confirm != MsgAnswer::No;
    if (asked)
        m_seam->inputAnswers.push_back({answered, copies});
    if (shown)
        m_seam->printAnswers.push_back(dialogPrints);
    m_seam->copiesTyped = typedInDialog;
    Click(chart(), "btnStampa");

    QCOMPARE(m_seam->messages.value(0).kind, MessageKind::Confirmation);
    QCOMPARE(m_seam->messages.value(0).text, QStringLiteral("Si vuole stampare il presente grafico statistico?"));
    if (asked) {
        QCOMPARE(m_seam->messages.value(1).kind, MessageKind::Input);
        QCOMPARE(m_seam->messages.value(1).text, QStringLiteral("Numero copie da stampare|Copie:"));
    }
    QCOMPARE(m_seam->messages.size(), 1 + int(asked) + int(shown > 0));
    QCOMPARE(m_seam->copiesShown, shown ? QVector<int>{shown} : QVector<int>());
    if (pages) {
        const QMap<QString, QString> printed = ReadPdfInfo(m_seam->printTo);
        QCOMPARE(printed.value(QStringLiteral("Pages")).toInt(), pages);
        // "841.89 x 595.276 pts (A4)": wider than high.
        const QStringList size = printed.value(QStringLiteral("Page size")).split(u' ');
        QVERIFY2(size.value(0).toDouble() > size.value(2).toDouble(), qPrintable(size.join(u' ')));
    } else {
        QVERIFY(!QFileInfo::exists(m_seam->printTo));
    }
}

void TestStatistiche::printedPageShowsTheChart()
{
    WriteFile(path("2024.fat"), Year2024());
    openYear(QStringLiteral("2024"));
    m_seam->inputAnswers.push_back({true, QStringLiteral("1")});
    Click(chart(), "btnStampa");
    const QString bars = PdfText(m_seam->printTo);
    Click(chart(), "btnTorta");
    // The chart redraws as the user looks at it, before the next click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    m_seam->inputAnswers.push_back({true, QStringLiteral("1")});
    Click(chart(), "btnStampa");
    const QString pie = PdfText(m_seam->printTo);
    for (const QString& text : {bars, pie}) {
        for (const char* expected : {"Statistiche incassi mensili", "Tutti gli importi sono arrotondati all'euro",
                                     "Incassi:", "1234", "1235", "21", "77"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        for (const char* month : MonthNames)
            QVERIFY2(text.contains(QLatin1String(month)), month);
    }
    QVERIFY(bars.contains(QStringLiteral("-11")));

    // The depth is printed as it is shown: the faces in their shades.
    Click(chart(), "btnBarre");
    const QMap<QString, QGraphicsPolygonItem*> barFaces = depthFaces();
    m_seam->inputAnswers.push_back({true, QStringLiteral("1")});
    Click(chart(), "btnStampa");
    const QImage barsPage = PrintedPage(m_seam->printTo);
    QVERIFY(!barsPage.isNull());
    for (const char* face : {"Gennaio.side", "Giugno.side", "Gennaio.top"})
        QVERIFY2(barFaces.contains(QLatin1String(face)) && Shows(barsPage, barFaces[QLatin1String(face)]->brush().color()),
                 face);
    Click(chart(), "btnTorta");
    const QMap<QString, QGraphicsPolygonItem*> pieFaces = depthFaces();
    m_seam->inputAnswers.push_back({true, QStringLiteral("1")});
    Click(chart(), "btnStampa");
    const QImage piePage = PrintedPage(m_seam->printTo);
    for (const char* face : {"Gennaio.rim", "Giugno.rim"})
        QVERIFY2(pieFaces.contains(QLatin1String(face)) && Shows(piePage, pieFaces[QLatin1String(face)]->brush().color()),
                 face);
}

void TestStatistiche::depthFacesOfEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("faces");
    // A top and a side to every bar that stands out of zero, February's
    // loss too.
    QTest::newRow("bars") << "btnBarre"
                          << QStringList{"Dicembre.side", "Dicembre.top", "Febbraio.side", "Febbraio.top",
                                         "Gennaio.side",  "Gennaio.top",  "Giugno.side",   "Giugno.top",
                                         "Marzo.side",    "Marzo.top"};
    // A rim to every slice that reaches the front half of the disc:
    // December's slice lies at the back, just left of twelve o'clock.
    QTest::newRow("pie") << "btnTorta" << QStringList{"Gennaio.rim", "Giugno.rim", "Marzo.rim"};
}

void TestStatistiche::depthFacesOfEachKind()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, faces);
    WriteFile(path("2024.fat"), Year2024());
    openYear(QStringLiteral("2024"));
    // From the other kind, so that the faces are laid anew on the change.
    Click(chart(), kind == QStringLiteral("btnBarre") ? "btnTorta" : "btnBarre");
    Click(chart(), kind);
    const QMap<QString, QGraphicsPolygonItem*> shown = depthFaces();
    QCOMPARE(shown.keys(), faces);
    const QRectF area = chartOf()->rect();
    for (auto face = shown.cbegin(); face != shown.cend(); ++face) {
        const QString month = face.key().section(u'.', 0, 0);
        const int m = int(std::find_if(std::begin(MonthNames), std::end(MonthNames),
                                       [&](const char* name) { return month == QLatin1String(name); })
                          - std::begin(MonthNames));
        QVERIFY2(IsDarkerShadeOf(face.value()->brush().color(), QColor::fromRgba(MonthColours[m])),
                 qPrintable(face.key() + u' ' + face.value()->brush().color().name()));
        // A face with area, inside the chart.
        const QRectF bounds = face.value()->mapRectToItem(chartOf(), face.value()->boundingRect());
        QVERIFY2(bounds.width() > 2 && bounds.height() > 2, qPrintable(face.key()));
        QVERIFY2(area.contains(bounds), qPrintable(face.key()));
    }
    // The fronts keep their month's own colour.
    compareSeries(kind == QStringLiteral("btnBarre") ? QVector<double>{1234, -11, 21, 0, 0, 1235, 0, 0, 0, 0, 0, 77}
                                                     : QVector<double>{1234, 0, 21, 0, 0, 1235, 0, 0, 0, 0, 0, 77});
    // A year without invoices leaves no depth of the year before.
    Click(chart(), "btnEsci");
    openFromTheMenu();
    openYear(QStringLiteral("2031"));
    QCOMPARE(depthFaces().keys(), QStringList());
}

// Each bar's top rests on its front's upper edge and its side on its right
// edge, as the bar stands now: after the chart changes size too.
void TestStatistiche::barFacesFollowTheBars()
{
    WriteFile(path("2024.fat"), Year2024());
    openYear(QStringLiteral("2024"));
    for (const QSize size : {QSize(), QSize(700, 520)}) {
        if (size.isValid()) {
            chart()->showNormal();
            chart()->resize(size);
        }
        const QMap<QString, QGraphicsPolygonItem*> faces = depthFaces();
        const QMap<int, QRectF> fronts = barFronts();
        for (auto bar = fronts.cbegin(); bar != fronts.cend(); ++bar) {
            const int m = bar.key();
            const QRectF front = bar.value();
            const QString month = QLatin1String(MonthNames[m]);
            QVERIFY2(faces.contains(month + ".top") && faces.contains(month + ".side"), MonthNames[m]);
            const QPolygonF top = faces[month + ".top"]->polygon();
            const QPolygonF side = faces[month + ".side"]->polygon();
            const auto near = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 1.5; };
            QVERIFY2(near(top.value(0), front.topLeft()) && near(top.value(1), front.topRight()), MonthNames[m]);
            QVERIFY2(near(side.value(0), front.topRight()) && near(side.value(3), front.bottomRight()), MonthNames[m]);
        }
        QCOMPARE(fronts.size(), 5);
    }
}

QList<QPainterPath> TestStatistiche::faceOutlines()
{
    QList<QPainterPath> outlines;
    for (QGraphicsPolygonItem* face : depthFaces()) {
        outlines << QPainterPath();
        outlines.last().addPolygon(face->mapToItem(chartOf(), face->polygon()));
    }
    return outlines;
}

QMap<int, QRectF> TestStatistiche::barFronts()
{
    QMap<int, QRectF> fronts;
    for (QGraphicsItem* item : chartOf()->scene()->items()) {
        auto* bar = qgraphicsitem_cast<QGraphicsRectItem*>(item);
        if (!bar || !bar->isVisible())
            continue;
        const QRgb colour = bar->brush().color().rgba();
        const int m =
            int(std::find(std::begin(MonthColours), std::end(MonthColours), colour) - std::begin(MonthColours));
        // Not a marker of the legend, nor a bar of nothing.
        const QRectF front = bar->mapRectToItem(chartOf(), bar->rect());
        if (m < 12 && chartOf()->plotArea().contains(front.center()) && front.height() > 0)
            fronts.insert(m, front);
    }
    return fronts;
}

void TestStatistiche::yearPromptReadsWhole_data()
{
    AddScreenSizeRows();
}

// The prompt holds its text, wrapped where it must, with no word cut and
// no line clipped, inside the window.
void TestStatistiche::yearPromptReadsWhole()
{
    QFETCH(QSize, size);
    showAt(size);
    auto* prompt = ControlAs<QLabel>(chart(), "lblApri");
    QVERIFY(prompt->isVisible());
    const QRect room = prompt->contentsRect();
    const QFontMetrics metrics(prompt->font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 100 * room.height() + 1000), Qt::TextWordWrap, prompt->text());
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 for a text of %3 x %4")
                            .arg(room.width())
                            .arg(room.height())
                            .arg(needed.width())
                            .arg(needed.height())));
    for (const QString& word : prompt->text().split(u' '))
        QVERIFY2(metrics.horizontalAdvance(word) <= room.width(), qPrintable(word));
    QVERIFY(chart()->rect().contains(QRect(prompt->mapTo(chart(), QPoint()), prompt->size())));
}

void TestStatistiche::monthNamesReadWhole_data()
{
    AddScreenSizeRows();
}

// Each month's name under its bar and in the legend, whole and inside the
// chart; no text of the chart shortened.
void TestStatistiche::monthNamesReadWhole()
{
    QFETCH(QSize, size);
    openYearAt(EveryMonth(), size);
    const QList<ShownText> texts = ShownTexts(chartOf());
    for (const ShownText& text : texts)
        QVERIFY2(!text.text.endsWith(QLatin1String("...")) && !text.text.endsWith(QChar(0x2026)),
                 qPrintable(text.text));
    for (const char* month : MonthNames) {
        for (const bool inLegend : {false, true}) {
            const auto shown = std::find_if(texts.cbegin(), texts.cend(), [&](const ShownText& text) {
                return text.inLegend == inLegend && text.text == QLatin1String(month);
            });
            QVERIFY2(shown != texts.cend(), month);
            QVERIFY2(chartOf()->rect().contains(shown->rect), month);
        }
    }
}

void TestStatistiche::amountsReadOnTheirGround_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QVector<double>>("bars");
    for (const auto& [name, size] : ScreenSizes) {
        QTest::addRow("every month, %s", name) << size << EveryMonth() << EveryMonthBars;
        QTest::addRow("a loss and short bars, %s", name) << size << Year2024() << Year2024Bars;
    }
}

// Each bar that stands out of zero shows its amount once: inside its front
// in an ink that reads on the bar's colour, or clear of every bar and face,
// on the chart's ground, in an ink that reads there.
void TestStatistiche::amountsReadOnTheirGround()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, archive);
    QFETCH(QVector<double>, bars);
    openYearAt(archive, size);
    const QMap<int, QRectF> fronts = barFronts();
    QList<QPainterPath> bodies = faceOutlines();
    for (const QRectF& front : fronts) {
        bodies << QPainterPath();
        bodies.last().addRect(front);
    }
    const QRectF area = chartOf()->plotArea();
    const QList<ShownText> texts = ShownTexts(chartOf());
    for (int m = 0; m < 12; ++m) {
        const char* month = MonthNames[m];
        // Its amount over its own month's place.
        const qreal left = area.left() + area.width() * m / 12;
        const qreal right = left + area.width() / 12;
        QList<ShownText> amounts;
        for (const ShownText& text : texts)
            if (!text.inLegend && text.text == QString::number(bars[m]) && text.rect.center().x() > left
                && text.rect.center().x() < right)
                amounts << text;
        if (bars[m] == 0) {
            QVERIFY2(amounts.isEmpty(), month);
            continue;
        }
        QVERIFY2(fronts.contains(m), month);
        QCOMPARE(amounts.size(), 1);
        const ShownText& amount = amounts[0];
        const QRectF front = fronts[m];
        if (front.contains(amount.rect)) {
            QVERIFY2(Contrast(amount.ink, QColor::fromRgba(MonthColours[m])) >= Legible,
                     qPrintable(QStringLiteral("%1: %2 on its bar").arg(QLatin1String(month), amount.ink.name())));
            continue;
        }
        for (const QPainterPath& body : bodies)
            QVERIFY2(!body.intersects(amount.rect),
                     qPrintable(QStringLiteral("%1 over a bar").arg(QLatin1String(month))));
        QVERIFY2(chartOf()->rect().contains(amount.rect), month);
        QVERIFY2(ContrastOnBrush(amount.ink, chartOf()->backgroundBrush()) >= Legible,
                 qPrintable(QStringLiteral("%1: %2 on the ground").arg(QLatin1String(month), amount.ink.name())));
    }
}

void TestStatistiche::pieAmountsReadBesideTheRim_data()
{
    AddScreenSizeRows();
}

// Each slice shows its amount on the chart's ground, clear of the rim
// under the front half of the disc, in an ink that reads there.
void TestStatistiche::pieAmountsReadBesideTheRim()
{
    QFETCH(QSize, size);
    openYearAt(EveryMonth(), size);
    Click(chart(), "btnTorta");
    const QList<QPainterPath> rims = faceOutlines();
    QVERIFY(rims.size() >= 4);
    const QList<ShownText> texts = ShownTexts(chartOf());
    for (int m = 0; m < 12; ++m) {
        const char* month = MonthNames[m];
        const auto amount = std::find_if(texts.cbegin(), texts.cend(), [&](const ShownText& text) {
            return !text.inLegend && text.text == QString::number(EveryMonthBars[m]);
        });
        QVERIFY2(amount != texts.cend(), month);
        for (const QPainterPath& rim : rims)
            QVERIFY2(!rim.intersects(amount->rect),
                     qPrintable(QStringLiteral("%1 over the rim").arg(QLatin1String(month))));
        QVERIFY2(chartOf()->rect().contains(amount->rect), month);
        QVERIFY2(ContrastOnBrush(amount->ink, chartOf()->backgroundBrush()) >= Legible, month);
    }
}

// A year in which one month takes 95 % of the revenue: the other eleven
// share a twentieth of the disc, their slices side by side.
QByteArray OneMonthDominates(int dominant, QVector<double>* values)
{
    const int others[12] = {9141, 11816, 1123, 13454, 4075, 2500, 7000, 3300, 5100, 800, 6000, 2000};
    int rest = 0;
    for (int m = 0; m < 12; ++m)
        rest += m == dominant ? 0 : others[m];
    QByteArray year;
    values->clear();
    for (int m = 0; m < 12; ++m) {
        const int value = m == dominant ? rest * 19 : others[m];
        values->append(value);
        year += Invoice(QStringLiteral("15/%1/2024").arg(m + 1, 2, 10, QLatin1Char('0')).toLatin1(),
                        QByteArray::number(value));
    }
    return year;
}

void TestStatistiche::pieLabelsNeverOverlap_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dominant");
    for (const auto& [name, size] : ScreenSizes)
        QTest::addRow("September dominates, %s", name) << size << 8;
    QTest::newRow("January dominates") << QSize() << 0;
    QTest::newRow("June dominates") << QSize() << 5;
    QTest::newRow("December dominates") << QSize() << 11;
}

// However thin the slices, each value label stands apart from every other,
// inside the plot area, tied to its slice by an arm that ends beside it.
void TestStatistiche::pieLabelsNeverOverlap()
{
    QFETCH(QSize, size);
    QFETCH(int, dominant);
    QVector<double> values;
    openYearAt(OneMonthDominates(dominant, &values), size);
    Click(chart(), "btnTorta");
    const QMap<QString, QGraphicsSimpleTextItem*> labels = pieLabels();
    QCOMPARE(labels.size(), 12);
    QMap<QString, QRectF> rects;
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        rects.insert(label.key(), label.value()->mapRectToItem(chartOf(), label.value()->boundingRect()));
    const QRectF area = chartOf()->plotArea();
    for (auto a = rects.cbegin(); a != rects.cend(); ++a) {
        QVERIFY2(area.contains(*a), qPrintable(a.key()));
        for (auto b = std::next(a); b != rects.cend(); ++b)
            QVERIFY2(!a->intersects(*b), qPrintable(QStringLiteral("%1 over %2").arg(a.key(), b.key())));
    }
    for (QGraphicsItem* item : chartOf()->scene()->items()) {
        const QString name = item->data(TfrmStatistiche::PieLabelKey).toString();
        auto* arm = qgraphicsitem_cast<QGraphicsPathItem*>(item);
        if (!arm || !name.endsWith(QLatin1String(".arm")))
            continue;
        const QRectF label = rects.value(name.chopped(4));
        const QPointF end = arm->mapToItem(chartOf(), arm->path().currentPosition());
        QVERIFY2(label.adjusted(-5, 0, 5, 0).contains(end), qPrintable(name));
        rects.remove(name.chopped(4));
    }
    QVERIFY2(rects.isEmpty(), qPrintable(QStringList(rects.keys()).join(u' ') + QStringLiteral(" without an arm")));
}

QRectF TestStatistiche::chartGround()
{
    QRectF ground;
    for (QGraphicsItem* item : chartOf()->childItems())
        if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item); rect && rect->isVisible())
            if (const QRectF r = rect->mapRectToItem(chartOf(), rect->rect()); r.width() * r.height() > ground.width() * ground.height())
                ground = r;
    return ground;
}

void TestStatistiche::footAndLegendReadOnTheGround_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("kind");
    for (const auto& [name, size] : ScreenSizes)
        for (const char* kind : {"btnBarre", "btnTorta"})
            QTest::addRow("%s, %s", kind, name) << size << kind;
}

// The foot lies whole on the chart's white ground, and every month of the
// legend reads there: its name in an ink that stands out from the ground,
// its swatch outlined or coloured so that it shows.
void TestStatistiche::footAndLegendReadOnTheGround()
{
    QFETCH(QSize, size);
    QFETCH(QString, kind);
    openYearAt(EveryMonth(), size);
    Click(chart(), kind);
    lookAtTheChart();
    const QRectF ground = chartGround();
    const QList<ShownText> texts = ShownTexts(chartOf());
    const auto foot = std::find_if(texts.cbegin(), texts.cend(), [](const ShownText& text) {
        return text.text == QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    });
    QVERIFY(foot != texts.cend());
    QVERIFY2(ground.contains(foot->rect),
             qPrintable(QStringLiteral("the foot at %1,%2 to %3,%4 on a ground down to %5")
                            .arg(foot->rect.left())
                            .arg(foot->rect.top())
                            .arg(foot->rect.right())
                            .arg(foot->rect.bottom())
                            .arg(ground.bottom())));
    auto* view = ControlAs<QChartView>(chart(), "ChartStats");
    QVERIFY(QRectF(view->viewport()->rect()).contains(view->mapFromScene(chartOf()->mapRectToScene(foot->rect)).boundingRect()));

    const QBrush paper = chartOf()->backgroundBrush();
    const QList<QLegendMarker*> markers = chartOf()->legend()->markers();
    QCOMPARE(markers.size(), 12);
    for (QLegendMarker* marker : markers) {
        QVERIFY2(ContrastOnBrush(marker->labelBrush().color(), paper) >= Legible, qPrintable(marker->label()));
        const qreal swatch =
            qMax(ContrastOnBrush(marker->brush().color(), paper),
                 marker->pen().style() == Qt::NoPen ? 1.0 : ContrastOnBrush(marker->pen().color(), paper));
        QVERIFY2(swatch >= 3, qPrintable(QStringLiteral("%1's swatch at %2:1").arg(marker->label()).arg(swatch)));
    }
}

void TestStatistiche::printerThatCannotStartIsReported()
{
    openYear(QStringLiteral("2024"));
    WriteFile(path("file"), "x");
    m_seam->printTo = path("file/stampa.pdf");
    m_seam->inputAnswers.push_back({true, QStringLiteral("2")});
    Click(chart(), "btnStampa");
    QCOMPARE(m_seam->lastMessage().kind, MessageKind::Error);
    QCOMPARE(m_seam->lastMessage().text, MsgPrintFailed);
}

void TestStatistiche::failedReadChangesNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("a counted total that does not read") << "total";
    QTest::newRow("a folder in place of the archive") << "folder";
    QTest::newRow("a month whose sum overflows") << "overflow";
    QTest::newRow("a month whose sum is written past the largest figure") << "edge";
}

void TestStatistiche::failedReadChangesNothing()
{
    QFETCH(QString, failure);
    // A year read whole, then the window shown again from the menu.
    WriteFile(path("2024.fat"), Year2024());
    openYear(QStringLiteral("2024"));
    Click(chart(), "btnEsci");
    openFromTheMenu();
    const QString title = ControlText(chart(), "lblTitolo");

    if (failure == QStringLiteral("total"))
        WriteFile(path("2025.fat"), Invoice("01/01/2025", "100") + Invoice("02/03/2025", "dieci"));
    else if (failure == QStringLiteral("overflow"))
        WriteFile(path("2025.fat"), Invoice("01/03/2025", "1,7E308") + Invoice("02/03/2025", "1,7E308"));
    else if (failure == QStringLiteral("edge"))
        WriteFile(path("2025.fat"), Invoice("01/03/2025", "17976E304") + Invoice("02/03/2025", "9313E300")
                                        + Invoice("03/03/2025", "4862E296") + Invoice("04/03/2025", "3155E292"));
    else
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("2025.fat")));
    openYear(QStringLiteral("2025"));

    QCOMPARE(m_seam->messages.size(), 1);
    QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
    QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
    QVERIFY(Control(chart(), "panAvvio")->isVisible());
    QVERIFY(!Control(chart(), "panContainer")->isVisible());
    QCOMPARE(ControlText(chart(), "lblFile"), path("2024.fat"));
    QCOMPARE(ControlText(chart(), "lblTitolo"), title);
    QCOMPARE(monthLabels(), Year2024Labels);
    QCOMPARE(points(), QVector<double>());
}

void TestStatistiche::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("btnBarre")
        << "btnBarre" << "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali.";
    QTest::newRow("btnTorta")
        << "btnTorta" << "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale.";
    QTest::newRow("btnStampa") << "btnStampa" << "Stampa il grafico corrente.";
    QTest::newRow("btnEsci") << "btnEsci" << "Esci da questo ambiente di lavoro.";
    QTest::newRow("cmdGuida") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
    for (const char* background : {"frmStatistiche", "panContainer", "shpComandi", "ChartStats", "imgFattura"})
        QTest::newRow(background) << background << "";
}

void TestStatistiche::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    openYear(QStringLiteral("2024"));
    QCOMPARE(ControlText(chart(), "panInfo"), QStringLiteral("Grafico statistico incassi mensili."));
    // From another command's hint, so that emptying shows.
    PointerEnters(Control(chart(), control == QStringLiteral("btnEsci") ? "btnStampa" : "btnEsci"));
    QVERIFY(!ControlText(chart(), "panInfo").isEmpty());
    PointerEnters(control == chart()->objectName() ? chart() : Control(chart(), control));
    QCOMPARE(ControlText(chart(), "panInfo"), hint);
}

// Opened from the year menu, the window appears under a pointer that rests
// where the menu's "Apri" was, and Enter (twice) brings up the chart panel
// under it: the hint line keeps its text until the pointer really moves.
void TestStatistiche::openingHintStaysUnderAStillPointer()
{
    Click(chart(), "imgEsci");
    const QPoint still = chart()->mapToGlobal(QPoint(chart()->width() / 2, chart()->height() / 2));
    QCursor::setPos(still);
    openFromTheMenu();
    DesktopEntersUnder(chart(), still);
    retypeYear(QStringLiteral("2024\r"));
    QTest::keyClick(chart()->focusWidget(), Qt::Key_Return);
    QVERIFY(Control(chart(), "panContainer")->isVisible());
    DesktopEntersUnder(chart(), still);
    QWidget* under = chart()->childAt(chart()->mapFromGlobal(still));
    QVERIFY(under && under->parentWidget() == Control(chart(), "ChartStats"));
    QCOMPARE(ControlText(chart(), "panInfo"), QStringLiteral("Grafico statistico incassi mensili."));
    // The pointer moving over the chart empties it.
    QTest::mouseMove(under, under->mapFromGlobal(still) + QPoint(3, 3));
    QCOMPARE(ControlText(chart(), "panInfo"), QString());
}

void TestStatistiche::help_data()
{
    QTest::addColumn<bool>("fromTheChart");
    QTest::newRow("imgGuida on the year panel") << false;
    QTest::newRow("cmdGuida on the chart panel") << true;
}

void TestStatistiche::help()
{
    QFETCH(bool, fromTheChart);
    if (fromTheChart)
        openYear(QStringLiteral("2024"));
    const HelpShown help = ClickForHelp(chart(), fromTheChart ? "cmdGuida" : "imgGuida");
    QCOMPARE(m_seam->modals.size(), 1);
    QCOMPARE(m_seam->modals[0].name, QStringLiteral("frmGuida"));
    QCOMPARE(help.title, QStringLiteral("Grafici statistici incassi mensili."));
    const QStringList expected = {
        QStringLiteral("L'applicazione Statistiche fatturato consente di visualizzare e stampare grafici statistici "
                       "sulle entrate mensili in base alle fatture proforma emesse nell'anno solare selezionato. "
                       "L'utente pu\u00F2 scegliere se visualizzare i dati sotto forma di grafico a torta oppure di "
                       "grafico a barre tridimensionali. Il grafico mostra le entrate al lordo dell'IVA relative a "
                       "ciascun mese dell'anno arrotondando i totali all'euro."),
        QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici \u00E8 quella di "
                       "indicare l'anno solare di interesse. A questo punto, facendo clic sul pulsante Apri, si avr\u00E0 "
                       "accesso ad una nuova finestra in cui compare il grafico statistico degli incassi."),
        QStringLiteral("Il grafico che appare \u00E8 costituito da dodici barre tridimensionali, ognuna corrispondente "
                       "a un mese dell'anno solare. Pi\u00F9 la barra \u00E8 alta, pi\u00F9 le entrate sono maggiori. "
                       "L'utente ha la possibilit\u00E0 di visualizzare le stesse statistiche sotto forma di grafico a "
                       "torta facendo clic sull'apposito pulsante posizionato in basso. Per tornare a visualizzare il "
                       "grafico a barre, basta premere il pulsante corrispondente."),
        QStringLiteral("Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato in quel "
                       "momento unitamente ai dati relativi alle entrate mensili."),
    };
    QCOMPARE(help.paragraphs, expected);
    QVERIFY(chart()->isVisible());
}

void TestStatistiche::closingShowsTheMainMenu_data()
{
    QTest::addColumn<bool>("onTheChart");
    QTest::addColumn<QString>("how");  // a control, or "" for the close box
    QTest::newRow("imgEsci on the year panel") << false << "imgEsci";
    QTest::newRow("close box on the year panel") << false << "";
    QTest::newRow("btnEsci on the chart panel") << true << "btnEsci";
    QTest::newRow("close box on the chart panel") << true << "";
}

void TestStatistiche::closingShowsTheMainMenu()
{
    QFETCH(bool, onTheChart);
    QFETCH(QString, how);
    if (onTheChart)
        openYear(QStringLiteral("2024"));
    if (how.isEmpty())
        chart()->close();
    else
        Click(chart(), how);
    QVERIFY(!chart()->isVisible());
    QVERIFY(mainMenu()->isVisible());
    QVERIFY(!menu()->isVisible());
}

// The tests run on the offscreen platform with the screen of a workshop's
// office, 1366 x 768, that the window opens maximised on.
int main(int argc, char** argv)
{
    UseWorkshopScreen();
    QTest::Internal::callInitMain<TestStatistiche>();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStatistiche test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_statistiche.moc"
