// Every window whole on a workshop's usual screen, 1366 x 768 under a
// taskbar: each window of the program, opened as a user opens it on a
// program folder of made-up workshop data, at the size it opens with, and
// read as that user reads it. A row fails on every caption cut (as it stands
// and as any label painted it on the way, hints included), every two
// controls drawn over each other and every control out of reach, all
// named in one message.
#include "app/startup.h"
#include "ui/keyrules.h"
#include "ui/previewwindow.h"
#include "ui/registry.h"

#include "datagen.h"
#include "fixtures.h"
#include "recordingseam.h"
#include "workshopscreen.h"

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The most common office screen, and what it leaves to a window under a
// taskbar and the window's own title bar: a maximised window's client area,
// and the most of itself any window can show at once.
constexpr QSize kScreen = test::kWorkshopScreen;
constexpr QSize kClientArea = test::kWorkshopArea;

// Two controls may share a border line.
constexpr int kOverlapSlack = 2;
// Text drawn over a bar or slice against the bar's colour (WCAG AA for text
// of ordinary size).
constexpr double kLegibleContrast = 4.5;

// ---------------------------------------------------------------------------
// What a user sees of a window.

QRect RectIn(const QWidget* w, const QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The part of w its containers let show, in window coordinates.
QRect ShownRect(const QWidget* w, const QWidget* window)
{
    QRect r = RectIn(w, window);
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= RectIn(p, window);
    return r & window->rect();
}

QString Geometry(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A scroll area around a panel of controls (the job card's details): its
// controls are the window's own, reached by scrolling.
bool ScrollsItsPanel(const QWidget* w)
{
    return qobject_cast<const QScrollArea*>(w);
}

// The scroll area whose panel holds w, if any.
const QScrollArea* ScrolledBy(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<const QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w))
            return area;
    return nullptr;
}

// Controls drawn whole by Qt, whose inner parts (a combo's edit, a view's
// viewport and scroll bars, a calendar's buttons) are theirs to place.
bool IsWholeControl(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || (qobject_cast<const QAbstractScrollArea*>(w) && !ScrollsItsPanel(w))
        || qobject_cast<const QCalendarWidget*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QLabel*>(w);
}

bool PaintsBackground(const QWidget* w)
{
    return w->autoFillBackground()
        || (w->testAttribute(Qt::WA_StyledBackground) && w->styleSheet().contains(QLatin1String("background")));
}

// What a user reads or works: captions, pictures, fields and lists.
bool IsControl(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QGroupBox*>(w) || IsWholeControl(w);
}

// A panel that paints itself hides whatever lies under it, and so does a
// scroll area around such a panel, its scroll bars included.
bool IsOpaquePanel(const QWidget* w)
{
    if (IsControl(w))
        return false;
    if (auto* scroll = qobject_cast<const QScrollArea*>(w))
        return scroll->widget() && PaintsBackground(scroll->widget());
    return PaintsBackground(w);
}

void Collect(QWidget* parent, QList<QWidget*>& controls)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        if (IsControl(w) || IsOpaquePanel(w))
            controls.append(w);
        if (!IsWholeControl(w))
            Collect(w, controls);
    }
}

// Whether a is drawn over b: of the two branches of their nearest common
// container, the later child is painted last.
bool DrawnOver(const QWidget* a, const QWidget* b)
{
    QList<const QWidget*> chain;  // b and its containers, outermost first
    for (const QWidget* w = b; w; w = w->parentWidget())
        chain.prepend(w);
    for (const QWidget* ra = a; ra->parentWidget(); ra = ra->parentWidget()) {
        const qsizetype at = chain.indexOf(ra->parentWidget());
        if (at < 0)
            continue;
        if (at + 1 == chain.size())
            return true;  // a lies inside b
        const QObjectList& order = ra->parentWidget()->children();
        return order.indexOf(ra) > order.indexOf(chain[at + 1]);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Charts: every label whole, every value readable on its bar.

double Luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A brush's colour as an eye takes it in: a gradient's the mean of its stops.
QColor BrushColour(const QBrush& brush)
{
    const QGradient* gradient = brush.gradient();
    if (!gradient || gradient->stops().isEmpty())
        return brush.color();
    double r = 0, g = 0, b = 0;
    for (const QGradientStop& stop : gradient->stops()) {
        r += stop.second.redF();
        g += stop.second.greenF();
        b += stop.second.blueF();
    }
    const auto n = double(gradient->stops().size());
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
}

QStringList ChartFaults(QChartView* view)
{
    QStringList faults;
    QChart* chart = view->chart();
    // Qt Charts shortens a label it has no room for, with three dots.
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        QString text;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            text = t->toPlainText();
        else if (auto* s = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = s->text();
        if (text.endsWith(QLatin1String("...")) || text.contains(QChar(0x2026)))
            faults << QStringLiteral("%1 shortens a label to \"%2\"").arg(view->objectName(), text);
    }
    const QColor background =
        BrushColour(chart->isPlotAreaBackgroundVisible() ? chart->plotAreaBackgroundBrush() : chart->backgroundBrush());
    const auto legible = [&](const QString& what, const QColor& text, const QColor& behind) {
        const double ratio = Contrast(text, behind);
        if (ratio < kLegibleContrast)
            faults << QStringLiteral("%1: %2 in %3 on %4 reads at a contrast of %5:1")
                          .arg(view->objectName(), what, text.name(), behind.name())
                          .arg(ratio, 0, 'f', 1);
    };
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series); bars && bars->isLabelsVisible()) {
            const bool inside = bars->labelsPosition() != QAbstractBarSeries::LabelsOutsideEnd;
            for (QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i)
                    if (set->at(i) != 0)
                        legible(QStringLiteral("the value of bar \"%1\"").arg(set->label()), set->labelColor(),
                                inside ? set->color() : background);
        }
        if (auto* pie = qobject_cast<QPieSeries*>(series))
            for (QPieSlice* slice : pie->slices())
                if (slice->isLabelVisible())
                    legible(QStringLiteral("the label of slice \"%1\"").arg(slice->label()), slice->labelColor(),
                            slice->labelPosition() == QPieSlice::LabelOutside ? background : slice->color());
    }
    return faults;
}

// ---------------------------------------------------------------------------
// The three checks over one window.

QStringList LayoutFaults(QWidget* window)
{
    QStringList faults;
    const QRect area = window->rect() & QRect(QPoint(0, 0), kClientArea);
    if (window->width() > kClientArea.width() || window->height() > kClientArea.height())
        faults << QStringLiteral("the window is %1x%2, larger than the %3x%4 a screen of %5x%6 shows")
                      .arg(window->width())
                      .arg(window->height())
                      .arg(kClientArea.width())
                      .arg(kClientArea.height())
                      .arg(kScreen.width())
                      .arg(kScreen.height());
    QList<QWidget*> controls;
    Collect(window, controls);
    // A control wholly under a panel laid over it (the job card's item
    // panel over the card) is out of sight, as a hidden one is; one partly
    // under it is cut, and the overlap says so.
    QList<QWidget*> inSight;
    for (QWidget* c : controls) {
        const bool covered = std::any_of(controls.cbegin(), controls.cend(), [&](const QWidget* p) {
            return IsOpaquePanel(p) && !p->isAncestorOf(c) && DrawnOver(p, c)
                && ShownRect(p, window).contains(ShownRect(c, window));
        });
        if (!covered)
            inSight << c;
    }
    controls = inSight;

    for (QWidget* c : controls) {
        if (!IsControl(c))
            continue;
        const QRect whole = RectIn(c, window);
        const QRect shown = ShownRect(c, window) & area;
        if (const QScrollArea* scroll = ScrolledBy(c); scroll && !whole.isEmpty()) {
            // Reached by scrolling: whole within the scrolled panel, the
            // scroll area itself in sight, and a scroll bar shown to reach
            // whatever the area does not show yet.
            const QWidget* panel = scroll->widget();
            const QRect inViewport = QRect(c->mapTo(scroll->viewport(), QPoint(0, 0)), c->size());
            const bool shownOrScrolled = scroll->viewport()->rect().contains(inViewport)
                || ((inViewport.top() < 0 || inViewport.bottom() > scroll->viewport()->height())
                        ? scroll->verticalScrollBar()->isVisible()
                        : scroll->horizontalScrollBar()->isVisible());
            if (!panel->rect().contains(QRect(c->mapTo(panel, QPoint(0, 0)), c->size())) || !shownOrScrolled
                || (ShownRect(scroll, window) & area) != RectIn(scroll, window))
                faults << QStringLiteral("%1 (%2) cannot be scrolled into sight in %3")
                              .arg(NameOf(c), Geometry(whole), NameOf(scroll));
        } else if (!scroll && !whole.isEmpty() && shown != whole) {
            QString by = QStringLiteral("the visible %1x%2 of the window").arg(area.width()).arg(area.height());
            for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
                if (!RectIn(p, window).contains(whole)) {
                    by = NameOf(p) + QStringLiteral(" (") + Geometry(RectIn(p, window)) + u')';
                    break;
                }
            faults << QStringLiteral("%1 (%2) lies partly or wholly outside %3").arg(NameOf(c), Geometry(whole), by);
        }
        if (const QString fault = TextFault(c); !fault.isEmpty())
            faults << fault;
        if (auto* chart = qobject_cast<QChartView*>(c))
            faults << ChartFaults(chart);
    }

    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // A panel hides a control only from above: one laid under a
            // field (its focus frame) is its backdrop.
            if (IsOpaquePanel(a) && (IsOpaquePanel(b) || !DrawnOver(a, b)))
                continue;
            if (IsOpaquePanel(b) && !DrawnOver(b, a))
                continue;
            const QRect common = ShownRect(a, window) & ShownRect(b, window);
            if (common.width() > kOverlapSlack && common.height() > kOverlapSlack)
                faults << QStringLiteral("%1 and %2 overlap (%3)").arg(NameOf(a), NameOf(b), Geometry(common));
        }
    }
    return faults;
}

// ---------------------------------------------------------------------------
// How a user reaches a window.

// A row's way to its window, as a user goes: clicks, keys, typing and
// picks in the window in front. A click that runs a dialog goes on inside
// it; one that shows another long-lived window goes on in that one.
struct Step {
    enum Kind { Click, Type, Choose, Key };
    Kind kind;
    const char* control;
    const char* text = nullptr;
};

Step Click(const char* control)
{
    return {Step::Click, control};
}
// Types into a field, key by key.
Step Type(const char* control, const char* text)
{
    return {Step::Type, control, text};
}
// Picks an item from a list field, as from its drop-down.
Step Choose(const char* control, const char* item)
{
    return {Step::Choose, control, item};
}
// A key pressed in a field (a read-only date field opens its calendar).
Step Key(const char* control)
{
    return {Step::Key, control};
}

// A new window is one more row: its name, the long-lived window the user
// starts from and the steps from there.
struct WindowRow {
    const char* row;    // the window's name, and the state it is in when it has more than one
    const char* form;   // the window checked, by its instance name
    const char* start;  // the long-lived window the user starts from, by its class name
    std::vector<Step> steps;
};

// The editors are read with a record on screen, as a user browsing finds them.
const Step kLast = Click("cmdUltimo");
// A fiscal code always has sixteen characters; the one of the textbook
// example, typed where the record shown may have none.
constexpr const char* kFiscalCode = "RSSMRA85T10A562S";
const Step kCode = Type("txtCodFisc", kFiscalCode);
const Step kCompanyCode = Type("txtCodFiscDitta", kFiscalCode);
const Step kCustomerCode = Type("txtCodFiscCliente", kFiscalCode);

// Every window of the program, one row each, and one more for each state
// that shows another panel (a search's results, a year opened, the job
// card's item panel, the chart's two kinds). A dialog that several windows
// open is one window, in one row: the customer picker of the job card and
// the fleet, the vehicle picker of the schedule, the calendar of the DDT
// and the tyre editor, the help window of every section and export. None
// is left out.
const std::vector<WindowRow>& Rows()
{
    static const std::vector<WindowRow> rows = {
        // Start-up and main menu.
        {"frmPassword", "frmPassword", "TfrmPassword", {}},
        {"frmCambiaPassword", "frmCambiaPassword", "TfrmCambiaPassword", {}},
        {"frmAvvio", "frmAvvio", "TfrmAvvio", {}},
        {"frmInfo", "frmInfo", "TfrmAvvio", {Click("imgInfo")}},
        // Its picture's own texts are read by everyPictureWritesWithinItsCanvas.
        {"frmSplash", "frmSplash", "TfrmAvvio", {Click("imgCopyright")}},
        {"frmGuida", "frmGuida", "TfrmAvvio", {Click("imgGuida")}},

        // Customers and suppliers, and the checks and pickers of their editors.
        {"frmClienti", "frmClienti", "TfrmClienti", {kLast, kCode}},
        {"frmCodFisc", "frmCodFisc", "TfrmClienti", {kLast, Click("btnCodFisc")}},
        {"frmCarta", "frmCarta", "TfrmClienti", {kLast, Click("btnCarta")}},
        {"frmPartitaIva", "frmPartitaIva", "TfrmClienti", {kLast, Click("btnPartitaIva")}},
        {"frmIban", "frmIban", "TfrmClienti", {kLast, Click("btnIban")}},
        {"frmTrovaFlotta", "frmTrovaFlotta", "TfrmClienti", {Click("impAutomezzo")}},
        {"frmTrovaFlotta (results)", "frmTrovaFlotta", "TfrmClienti", {Click("impAutomezzo"), Click("btnCerca")}},
        {"frmAllegaCartella", "frmAllegaCartella", "TfrmClienti", {kLast, Click("cmdFile")}},
        {"frmTrovaClienti", "frmTrovaClienti", "TfrmClienti", {Click("cmdTrova")}},
        {"frmTrovaClienti (results)", "frmTrovaClienti", "TfrmClienti", {Click("cmdTrova"), Click("btnCerca")}},
        {"frmRicontatta", "frmRicontatta", "TfrmClienti", {Click("cmdRicontatta")}},
        {"frmExpClienti", "frmExpClienti", "TfrmClienti", {Click("cmdEsporta")}},
        {"frmFornitori", "frmFornitori", "TfrmFornitori", {kLast, kCode}},
        {"frmTrovaFornitori", "frmTrovaFornitori", "TfrmFornitori", {Click("cmdTrova")}},
        {"frmTrovaFornitori (results)", "frmTrovaFornitori", "TfrmFornitori", {Click("cmdTrova"), Click("btnCerca")}},
        {"frmRicontattaFor", "frmRicontattaFor", "TfrmFornitori", {Click("cmdRicontatta")}},
        {"frmExpFornitori", "frmExpFornitori", "TfrmFornitori", {Click("cmdEsporta")}},

        // Warehouse and equipment.
        {"frmMagazzino", "frmMagazzino", "TfrmMagazzino", {kLast}},
        {"frmDatiPneumatici", "frmDatiPneumatici", "TfrmMagazzino", {kLast, Click("btnPneumatici")}},
        {"frmGiacenza (add)", "frmGiacenza", "TfrmMagazzino", {kLast, Click("btnAggiungi")}},
        {"frmGiacenza (withdraw)", "frmGiacenza", "TfrmMagazzino", {kLast, Click("btnSottrai")}},
        {"frmTrovaMagazzino", "frmTrovaMagazzino", "TfrmMagazzino", {Click("cmdTrova")}},
        {"frmTrovaMagazzino (results)", "frmTrovaMagazzino", "TfrmMagazzino", {Click("cmdTrova"), Click("btnCerca")}},
        {"frmSottoscorta", "frmSottoscorta", "TfrmMagazzino", {Click("cmdSottoscorta")}},
        {"frmExpMagazzino", "frmExpMagazzino", "TfrmMagazzino", {Click("cmdEsporta")}},
        {"frmMenuRiepilogo", "frmMenuRiepilogo", "TfrmMenuRiepilogo", {}},
        {"frmRiepilogo", "frmRiepilogo", "TfrmMenuRiepilogo", {Click("btnVisualizza")}},
        {"frmAttrezzature", "frmAttrezzature", "TfrmAttrezzature", {kLast}},
        {"frmCalendario", "frmCalendario", "TfrmAttrezzature", {kLast, Key("txtDataSca")}},
        {"frmTrovaAttrezzature", "frmTrovaAttrezzature", "TfrmAttrezzature", {Click("cmdTrova")}},
        {"frmTrovaAttrezzature (results)",
         "frmTrovaAttrezzature",
         "TfrmAttrezzature",
         {Click("cmdTrova"), Click("btnCerca")}},
        {"frmScadenze", "frmScadenze", "TfrmAttrezzature", {Click("cmdScadenze")}},
        {"frmScadute", "frmScadute", "TfrmAttrezzature", {Click("cmdScadute")}},
        {"frmValoreTotale", "frmValoreTotale", "TfrmAttrezzature", {Click("cmdCapitale")}},
        {"frmExpAttrezzature", "frmExpAttrezzature", "TfrmAttrezzature", {Click("cmdEsporta")}},

        // Job cards.
        {"frmMenuLavoro", "frmMenuLavoro", "TfrmMenuLavoro", {}},
        {"frmLavoro", "frmLavoro", "TfrmMenuLavoro", {Click("btnApriLavoro"), kLast, kCode}},
        {"frmLavoro (details)", "frmLavoro", "TfrmMenuLavoro", {Click("btnApriLavoro"), kLast, Click("btnDettagli")}},
        {"frmImportaMagazzinoDoc",
         "frmImportaMagazzinoDoc",
         "TfrmMenuLavoro",
         {Click("btnApriLavoro"), Click("btnDettagli"), Click("impMag01")}},
        {"frmStampaDet",
         "frmStampaDet",
         "TfrmMenuLavoro",
         {Click("btnApriLavoro"), kLast, Click("btnDettagli"), Click("btnStampa")}},
        {"frmTrovaLavoro", "frmTrovaLavoro", "TfrmMenuLavoro", {Click("btnApriLavoro"), Click("cmdTrova")}},
        {"frmTrovaLavoro (results)",
         "frmTrovaLavoro",
         "TfrmMenuLavoro",
         {Click("btnApriLavoro"), Click("cmdTrova"), Click("btnCerca")}},
        {"frmAnteprimaLav",
         "frmAnteprimaLav",
         "TfrmMenuLavoro",
         {Click("btnApriLavoro"), kLast, Click("cmdAnteprima")}},
        {"frmStampaLav", "frmStampaLav", "TfrmMenuLavoro", {Click("btnApriLavoro"), kLast, Click("cmdStampa")}},
        {"frmCrea_PDF_Lav", "frmCrea_PDF_Lav", "TfrmMenuLavoro", {Click("btnApriLavoro"), kLast, Click("cmdPDF")}},
        {"frmDaRiconsegnare",
         "frmDaRiconsegnare",
         "TfrmMenuLavoro",
         {Click("btnApriLavoro"), Click("cmdRiconsegnati")}},
        {"frmNumerazioneDoc", "frmNumerazioneDoc", "TfrmMenuLavoro", {Click("btnApriLavoro"), Click("cmdNumerazione")}},
        {"frmExpLavoro", "frmExpLavoro", "TfrmMenuLavoro", {Click("btnApriLavoro"), Click("cmdEsporta")}},
        {"frmMenuRiepLavoro", "frmMenuRiepLavoro", "TfrmMenuRiepLavoro", {}},
        {"frmRiepLavoro",
         "frmRiepLavoro",
         "TfrmMenuLavoro",
         {Click("btnApriRiepLavoro"), Choose("txtGiornoInizio", "01"), Choose("txtMeseInizio", "Gennaio"),
          Choose("txtGiornoFine", "31"), Choose("txtMeseFine", "Dicembre"), Click("btnVisualizza")}},

        // Vehicles, tyres and the maintenance schedule.
        {"frmFlotta", "frmFlotta", "TfrmFlotta", {kLast, kCode}},
        {"frmDisponibili", "frmDisponibili", "TfrmFlotta", {Click("cmdDisponibili")}},
        {"frmExpFlotta", "frmExpFlotta", "TfrmFlotta", {Click("cmdEsporta")}},
        {"frmDepositoPne", "frmDepositoPne", "TfrmDepositoPne", {kLast, kCode}},
        {"frmTrovaPneumatici", "frmTrovaPneumatici", "TfrmDepositoPne", {Click("cmdTrova")}},
        {"frmTrovaPneumatici (results)",
         "frmTrovaPneumatici",
         "TfrmDepositoPne",
         {Click("cmdTrova"), Click("btnCerca")}},
        {"frmStampaPne", "frmStampaPne", "TfrmDepositoPne", {kLast, Click("cmdStampa")}},
        {"frmStampaEtichettaPne", "frmStampaEtichettaPne", "TfrmDepositoPne", {kLast, Click("cmdEtichetta")}},
        {"frmScadenzePne", "frmScadenzePne", "TfrmDepositoPne", {Click("cmdScadenze")}},
        {"frmScadutiPne", "frmScadutiPne", "TfrmDepositoPne", {Click("cmdScadute")}},
        {"frmExpPneumatici", "frmExpPneumatici", "TfrmDepositoPne", {Click("cmdEsporta")}},
        {"frmScadenzario (year panel)", "frmScadenzario", "TfrmScadenzario", {}},
        {"frmExpImminenti", "frmExpImminenti", "TfrmScadenzario", {Click("btnOK")}},
        {"frmExpGiornaliere", "frmExpGiornaliere", "TfrmScadenzario", {Click("btnGiorno")}},
        {"frmExpMensili", "frmExpMensili", "TfrmScadenzario", {Click("btnMese")}},
        {"frmScadenzario (editor)", "frmScadenzario", "TfrmScadenzario", {Click("btnApri"), kLast, kCode}},
        {"frmTrovaScadenzario", "frmTrovaScadenzario", "TfrmScadenzario", {Click("btnApri"), Click("cmdTrova")}},
        {"frmTrovaScadenzario (results)",
         "frmTrovaScadenzario",
         "TfrmScadenzario",
         {Click("btnApri"), Click("cmdTrova"), Click("btnCerca")}},
        {"frmDaConfermare", "frmDaConfermare", "TfrmScadenzario", {Click("btnApri"), Click("cmdDaConfermare")}},
        {"frmConfermati", "frmConfermati", "TfrmScadenzario", {Click("btnApri"), Click("cmdDaEffettuare")}},
        {"frmNonConfermati", "frmNonConfermati", "TfrmScadenzario", {Click("btnApri"), Click("cmdEffettuate")}},
        {"frmExpScadenzario", "frmExpScadenzario", "TfrmScadenzario", {Click("btnApri"), Click("cmdEsporta")}},

        // Quotes.
        {"frmPreventiviBrevi", "frmPreventiviBrevi", "TfrmPreventiviBrevi", {kLast, kCompanyCode, kCustomerCode}},
        {"frmTrovaPreventivi_PB", "frmTrovaPreventivi_PB", "TfrmPreventiviBrevi", {Click("cmdTrova")}},
        {"frmTrovaPreventivi_PB (results)",
         "frmTrovaPreventivi_PB",
         "TfrmPreventiviBrevi",
         {Click("cmdTrova"), Click("btnCerca")}},
        {"frmSospesi_PB", "frmSospesi_PB", "TfrmPreventiviBrevi", {Click("cmdSospese")}},
        {"frmAnteprimaPrev_PB", "frmAnteprimaPrev_PB", "TfrmPreventiviBrevi", {kLast, Click("cmdAnteprima")}},
        {"frmStampaPrev_PB", "frmStampaPrev_PB", "TfrmPreventiviBrevi", {kLast, Click("cmdStampa")}},
        {"frmCrea_PDF_Prev_PB", "frmCrea_PDF_Prev_PB", "TfrmPreventiviBrevi", {kLast, Click("cmdPDF")}},
        {"frmNumerazione_PB", "frmNumerazione_PB", "TfrmPreventiviBrevi", {Click("cmdNumerazione")}},
        {"frmExpPreventivi_PB", "frmExpPreventivi_PB", "TfrmPreventiviBrevi", {Click("cmdEsporta")}},
        {"frmLogo", "frmLogo", "TfrmPreventiviBrevi", {Click("btnLogo")}},
        {"frmDatiVeicolo_PB", "frmDatiVeicolo_PB", "TfrmPreventiviBrevi", {kLast, Click("cmdDatiComputer")}},
        {"frmImportaMagazzino_PB", "frmImportaMagazzino_PB", "TfrmPreventiviBrevi", {Click("impMag01")}},

        // Transport documents.
        {"frmMenuDDT", "frmMenuDDT", "TfrmMenuDDT", {}},
        {"frmDDT", "frmDDT", "TfrmMenuDDT", {Click("btnApriPreventivi"), kLast, kCompanyCode, kCustomerCode}},
        {"frmTrovaDDT", "frmTrovaDDT", "TfrmMenuDDT", {Click("btnApriPreventivi"), Click("cmdTrova")}},
        {"frmTrovaDDT (results)",
         "frmTrovaDDT",
         "TfrmMenuDDT",
         {Click("btnApriPreventivi"), Click("cmdTrova"), Click("btnCerca")}},
        {"frmSospesiDDT", "frmSospesiDDT", "TfrmMenuDDT", {Click("btnApriPreventivi"), Click("cmdSospese")}},
        {"frmAnteprimaDDT",
         "frmAnteprimaDDT",
         "TfrmMenuDDT",
         {Click("btnApriPreventivi"), kLast, Click("cmdAnteprima")}},
        {"frmStampaDDT", "frmStampaDDT", "TfrmMenuDDT", {Click("btnApriPreventivi"), kLast, Click("cmdStampa")}},
        {"frmCrea_PDF_DDT", "frmCrea_PDF_DDT", "TfrmMenuDDT", {Click("btnApriPreventivi"), kLast, Click("cmdPDF")}},
        {"frmNumerazione", "frmNumerazione", "TfrmMenuDDT", {Click("btnApriPreventivi"), Click("cmdNumerazione")}},
        {"frmExpDDT", "frmExpDDT", "TfrmMenuDDT", {Click("btnApriPreventivi"), Click("cmdEsporta")}},
        {"frmDatiTrasporto",
         "frmDatiTrasporto",
         "TfrmMenuDDT",
         {Click("btnApriPreventivi"), kLast, Click("cmdDatiTrasporto")}},
        {"frmImportaMagazzinoDoc (transport)",
         "frmImportaMagazzinoDoc",
         "TfrmMenuDDT",
         {Click("btnApriPreventivi"), Click("impMag01")}},

        // Invoices and their summaries and chart.
        {"frmMenuFatture", "frmMenuFatture", "TfrmMenuFatture", {}},
        {"frmFatture", "frmFatture", "TfrmMenuFatture", {Click("btnApriFatture"), kLast, kCompanyCode, kCustomerCode}},
        {"frmTrovaFatture", "frmTrovaFatture", "TfrmMenuFatture", {Click("btnApriFatture"), Click("cmdTrova")}},
        {"frmTrovaFatture (results)",
         "frmTrovaFatture",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdTrova"), Click("btnCerca")}},
        {"frmSospese", "frmSospese", "TfrmMenuFatture", {Click("btnApriFatture"), Click("cmdSospese")}},
        {"frmImportaPreventivi",
         "frmImportaPreventivi",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdImpOrdine")}},
        {"frmImportaPreventivi (results)",
         "frmImportaPreventivi",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdImpOrdine"), Click("btnCerca")}},
        {"frmImportaDDT (year panel)",
         "frmImportaDDT",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdImpDDT")}},
        {"frmImportaDDT (criteria)",
         "frmImportaDDT",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdImpDDT"), Click("btnApri")}},
        {"frmImportaDDT (results)",
         "frmImportaDDT",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdImpDDT"), Click("btnApri"), Click("btnCerca")}},
        {"frmAnteprimaFat",
         "frmAnteprimaFat",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), kLast, Click("cmdAnteprima")}},
        {"frmStampaFat", "frmStampaFat", "TfrmMenuFatture", {Click("btnApriFatture"), kLast, Click("cmdStampa")}},
        {"frmCrea_PDF_Fat", "frmCrea_PDF_Fat", "TfrmMenuFatture", {Click("btnApriFatture"), kLast, Click("cmdPDF")}},
        {"frmNumerazioneFat",
         "frmNumerazioneFat",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdNumerazione")}},
        {"frmExpFatture", "frmExpFatture", "TfrmMenuFatture", {Click("btnApriFatture"), Click("cmdEsporta")}},
        {"frmRiepMensile (selection)",
         "frmRiepMensile",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdRiepMensile")}},
        {"frmRiepMensile (list)",
         "frmRiepMensile",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdRiepMensile"), Choose("cboSelezione", "MARZO"), Click("btnVisualizza")}},
        {"frmRiepTrimestrale (selection)",
         "frmRiepTrimestrale",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdRiepTrimestrale")}},
        {"frmRiepTrimestrale (list)",
         "frmRiepTrimestrale",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), Click("cmdRiepTrimestrale"), Choose("cboSelezione", "GENNAIO, FEBBRAIO, MARZO"),
          Click("btnVisualizza")}},
        {"frmRiepAnnuale", "frmRiepAnnuale", "TfrmMenuFatture", {Click("btnApriFatture"), Click("cmdRiepAnnuale")}},
        {"frmDatiFattura",
         "frmDatiFattura",
         "TfrmMenuFatture",
         {Click("btnApriFatture"), kLast, Click("cmdDatiComputer")}},
        {"frmImportaMagazzino", "frmImportaMagazzino", "TfrmMenuFatture", {Click("btnApriFatture"), Click("impMag01")}},
        {"frmStatistiche (year panel)", "frmStatistiche", "TfrmMenuFatture", {Click("btnApriRiepStats")}},
        {"frmStatistiche (bars)", "frmStatistiche", "TfrmMenuFatture", {Click("btnApriRiepStats"), Click("btnApri")}},
        {"frmStatistiche (pie)",
         "frmStatistiche",
         "TfrmMenuFatture",
         {Click("btnApriRiepStats"), Click("btnApri"), Click("btnTorta")}},
    };
    return rows;
}

// The windows on screen that are not the row's dialogs.
QList<QWidget*> ShownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    return shown;
}

// Lays a window out as the screen shows it. A maximised window takes the
// client area a taskbar leaves, as far as its own limits let it. The
// offscreen platform maximises over the whole screen, and keeps doing so
// while the state holds: the state gives way to the geometry it stands for.
// The platform window's state is the one asked: a window resized after it
// was maximised still opens maximised, though QWidget then forgets it.
void Settle(QWidget* window)
{
    QApplication::processEvents();
    QWindow* handle = window->windowHandle();
    if (handle && (handle->windowStates() & Qt::WindowMaximized)) {
        handle->setWindowStates(Qt::WindowNoState);
        QApplication::processEvents();
        window->setGeometry(QRect(QPoint(0, 0), kClientArea));
        QApplication::processEvents();
    }
    if (QLayout* layout = window->layout())
        layout->activate();
    QApplication::processEvents();
}

// ---------------------------------------------------------------------------
// Item lines at their widths, and commands and pictures that look what they
// are: the editors as a user opens them.

const std::vector<WindowRow>& PricedEditors()
{
    static const std::vector<WindowRow> rows = {
        {"quote", "frmPreventiviBrevi", "TfrmPreventiviBrevi", {}},
        {"DDT", "frmDDT", "TfrmMenuDDT", {Click("btnApriPreventivi")}},
        {"invoice", "frmFatture", "TfrmMenuFatture", {Click("btnApriFatture")}},
    };
    return rows;
}

const WindowRow& Warehouse()
{
    static const WindowRow row = {"warehouse", "frmMagazzino", "TfrmMagazzino", {kLast}};
    return row;
}

// An article as a parts counter names it: 45 characters, most of what the
// line holds.
const QString kLongDescription = QStringLiteral("Ammortizzatore posteriore a gas, kit completo");

// The columns of an item line, left to right, in the window's units; the
// line amount is measured on the frame it stands on.
struct LineColumn {
    const char* control;  // without the line's two digits
    int width;
    Qt::Alignment align;  // of its text; none for a box or a picture
};
constexpr LineColumn kLineColumns[] = {
    {"lblNum", 30, Qt::AlignRight},
    {"txtQuant", 54, Qt::AlignHCenter},
    {"txtCodice", 142, Qt::AlignLeft},
    {"txtDesc", 300, Qt::AlignLeft},
    {"txtPrezzo", 108, Qt::AlignRight},
    {"txtPercSconto", 54, Qt::AlignHCenter},
    {"txtImporto", 100, Qt::AlignRight},
    {"chkEs", 26, {}},
    {"impMag", 22, {}},
};
constexpr int kLinePitch = 32;
constexpr int kPanelWidth = 995;

// What stands in the line's column: the control, or the frame a label the
// program writes stands on (shpImporto01 for txtImporto01).
QWidget* ColumnWidget(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    return parent->objectName() == QStringLiteral("shp") + control->objectName().mid(3) ? parent : control;
}

Qt::Alignment TextAlignment(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->alignment() & Qt::AlignHorizontal_Mask;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->alignment() & Qt::AlignHorizontal_Mask;
    return {};
}

// The smallest a picture may be drawn and still be made out.
constexpr int kSmallestPicture = 16;

// What a user sees of a picture: the part of a button's icon (at its icon
// size) or of a label's pixmap that is not transparent. A wide picture
// fitted into a square keeps its proportions and shows as a thin band.
QSize DrawnSize(const QWidget* w)
{
    QImage image;
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->icon().isNull())
        image = b->icon().pixmap(b->iconSize()).toImage();
    else if (auto* l = qobject_cast<const QLabel*>(w); l && !l->pixmap().isNull())
        image = l->pixmap().toImage();
    QRect seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 32)
                seen |= QRect(x, y, 1, 1);
    const auto* l = qobject_cast<const QLabel*>(w);
    if (l && l->hasScaledContents() && !seen.isEmpty())
        return QSize(seen.width() * l->contentsRect().width() / image.width(),
                     seen.height() * l->contentsRect().height() / image.height());
    return seen.size();
}

// The share of a widget's border, along its edge and a pixel inside it, that
// differs from the ground its container shows around it (the colour met
// most often a few pixels out): a button that draws its own raised edge,
// against one that leaves its caption as loose text on the ground.
double EdgeShare(const QWidget* w)
{
    const QImage ground = w->parentWidget()->grab().toImage();
    const QRect r = w->geometry();
    QHash<QRgb, int> around;
    const QRect ring = r.adjusted(-3, -3, 3, 3) & ground.rect();
    for (int x = ring.left(); x <= ring.right(); ++x)
        for (int y : {ring.top(), ring.bottom()})
            ++around[ground.pixel(x, y)];
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x : {ring.left(), ring.right()})
            ++around[ground.pixel(x, y)];
    QRgb most = 0;
    for (auto it = around.cbegin(); it != around.cend(); ++it)
        if (it.value() > around.value(most))
            most = it.key();
    const QColor bare(most);
    int edge = 0, all = 0;
    const auto look = [&](int x, int y) {
        const QColor c = ground.pixelColor(x, y);
        ++all;
        if (qAbs(c.red() - bare.red()) + qAbs(c.green() - bare.green()) + qAbs(c.blue() - bare.blue()) > 30)
            ++edge;
    };
    for (int x = r.left() + 3; x <= r.right() - 3; ++x)
        for (int y : {r.top(), r.top() + 1, r.bottom() - 1, r.bottom()})
            look(x, y);
    for (int y = r.top() + 3; y <= r.bottom() - 3; ++y)
        for (int x : {r.left(), r.left() + 1, r.right() - 1, r.right()})
            look(x, y);
    return all ? double(edge) / all : 0;
}

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void screen();
    void everyWindowReadsWhole_data();
    void everyWindowReadsWhole();
    void everyPictureWritesWithinItsCanvas_data();
    void everyPictureWritesWithinItsCanvas();

    // Item lines, caption buttons and pictures of the editors.
    void longDescriptionReadsWhole_data();
    void longDescriptionReadsWhole();
    void itemLinesStandInTheirColumns_data();
    void itemLinesStandInTheirColumns();
    void captionButtonsLookLikeButtons_data();
    void captionButtonsLookLikeButtons();
    void picturesAreDrawnLargeEnough_data();
    void picturesAreDrawnLargeEnough();
    // What the layout of one window cannot tell: how a preview opens, how
    // the fields of neighbouring blocks stand apart, texts the window's own
    // work writes.
    void everyPreviewFillsTheScreen_data();
    void everyPreviewFillsTheScreen();
    void blocksSideBySideStandApart_data();
    void blocksSideBySideStandApart();
    void focusFramesShowWhole_data();
    void focusFramesShowWhole();

private:
    struct Walk {
        QString reached;     // the instance name of the window checked
        QStringList faults;  // what the checks found
        QString lost;        // why the steps did not lead to a window
    };
    void walk(QWidget* front, std::span<const Step> steps, Walk& out);
    QWidget* open(const WindowRow& row);
    // The row of Rows() named so.
    static const WindowRow& rowNamed(const QString& name);

    // When set, what is done in the window the steps reach, in place of the
    // layout checks.
    std::function<void(QWidget*)> m_onReached;

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;
    QString m_shots;
    QString m_row;
};

void TestLayout::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A small workshop's folder: a few records in every archive, and the
    // current year's documents, so that editors, lists, summaries and the
    // chart show what a user's own do.
    DataGenOptions options;
    options.folder = m_dir.path();
    options.scale = 0.02;
    options.years = 2;
    options.lastYear = 2026;
    GenerateData(options);
    m_seam = RecordingSeam::install(m_dir.path());
    SpeakItalian();
    WatchPaintedTexts();
    // LAYOUT_SHOTS=<folder>: a picture of every window checked, to set beside
    // what the test says of it.
    m_shots = qEnvironmentVariable("LAYOUT_SHOTS");
}

void TestLayout::cleanup()
{
    m_onReached = nullptr;
    ForgetPaintedTexts();
    m_seam->clear();
    windows().clear();
}

// The test's own ground: the screen it lays the windows out on.
void TestLayout::screen()
{
    QCOMPARE(QApplication::primaryScreen()->size(), kScreen);
}

void TestLayout::everyWindowReadsWhole_data()
{
    QTest::addColumn<int>("index");
    const std::vector<WindowRow>& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].row) << int(i);
}

void TestLayout::walk(QWidget* front, std::span<const Step> steps, Walk& out)
{
    Settle(front);
    if (steps.empty()) {
        out.reached = front->objectName();
        if (m_onReached)
            return m_onReached(front);
        out.faults = LayoutFaults(front);
        if (!m_shots.isEmpty())
            front->grab().save(QDir(m_shots).filePath(m_row + QStringLiteral(".png")));
        // Every text the window painted on the way here, and every hint it
        // writes under the pointer, in the room it had as it painted it.
        PointAtEveryHint(front);
        out.faults += PaintedTextFaults(front);
        return;
    }
    const Step& step = steps.front();
    const QString control = QLatin1String(step.control);
    QWidget* target = front->findChild<QWidget*>(control);
    if (!target || !target->isVisible() || !target->isEnabled()) {
        out.lost = QStringLiteral("%1 has no %2 a user can reach").arg(front->objectName(), control);
        return;
    }
    if (step.kind == Step::Type) {
        Retype(front, control, QString::fromUtf8(step.text));
        return walk(front, steps.subspan(1), out);
    }
    if (step.kind == Step::Choose) {
        auto* combo = qobject_cast<QComboBox*>(target);
        const int index = combo ? combo->findText(QString::fromUtf8(step.text)) : -1;
        if (index < 0) {
            out.lost = QStringLiteral("%1 offers no \"%2\"").arg(control, QString::fromUtf8(step.text));
            return;
        }
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return walk(front, steps.subspan(1), out);
    }
    // A click or a key may run a dialog, through the seam, or show another
    // long-lived window in place of this one; the rest of the way goes on
    // in whichever the user then faces.
    bool ran = false;
    const auto rest = steps.subspan(1);
    m_seam->onModal([this, rest, &out, &ran](QDialog* dialog) {
        ran = true;
        walk(dialog, rest, out);
        return int(QDialog::Rejected);
    });
    const QList<QWidget*> before = ShownWindows();
    if (step.kind == Step::Key)
        QTest::keyClick(target, Qt::Key_Space);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->click();
    else
        QTest::mouseClick(target, Qt::LeftButton);
    if (ran)
        return;
    m_seam->clearScript();
    QWidget* next = front;
    for (QWidget* w : ShownWindows())
        if (!before.contains(w))
            next = w;
    if (!next->isVisible()) {
        out.lost = QStringLiteral("%1 left no window on screen").arg(control);
        return;
    }
    walk(next, rest, out);
}

void TestLayout::everyWindowReadsWhole()
{
    QFETCH(int, index);
    const WindowRow& row = Rows()[std::size_t(index)];
    m_row = QString::fromUtf8(row.row);
    RegisterWindows();
    QWidget* start = windows().get(QLatin1String(row.start));
    QVERIFY2(start, row.start);
    start->show();
    Walk out;
    walk(start, row.steps, out);
    QStringList told;
    for (const RecordingSeam::Message& m : m_seam->messages)
        told << KindName(m.kind) + QStringLiteral(": ") + Plain(m.text);
    QVERIFY2(out.lost.isEmpty(),
             qPrintable(out.lost + QStringLiteral("; messages: ") + told.join(QLatin1String(" | "))));
    QVERIFY2(out.reached == QLatin1String(row.form),
             qPrintable(QStringLiteral("the steps led to %1, not %2; messages: %3")
                            .arg(out.reached, QLatin1String(row.form), told.join(QLatin1String(" | ")))));
    // QFAIL, unlike QVERIFY2, takes a message of any length.
    if (!out.faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 does not read whole on a %2x%3 screen:\n    ")
                             .arg(m_row)
                             .arg(kScreen.width())
                             .arg(kScreen.height())
                         + out.faults.join(QLatin1String("\n    "))));
}

// The windows show their pictures scaled into their own place, cut at the
// picture's canvas. A shape may run past it by design (a band's stripes,
// cut at its edge); a text may not, or a word is cut on screen (a title set
// in a font wider than the one it was drawn for). Each picture's texts
// alone are drawn on a canvas three times its size, its own in the middle.
QByteArray TextsOnly(const QByteArray& svg)
{
    static const QStringList shapes = {QStringLiteral("rect"),     QStringLiteral("line"),  QStringLiteral("circle"),
                                       QStringLiteral("ellipse"),  QStringLiteral("path"),  QStringLiteral("polygon"),
                                       QStringLiteral("polyline"), QStringLiteral("image"), QStringLiteral("use")};
    QByteArray texts;
    QXmlStreamReader in(svg);
    QXmlStreamWriter out(&texts);
    int skipping = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && (skipping || shapes.contains(in.name().toString()))) {
            ++skipping;
            continue;
        }
        if (in.isEndElement() && skipping) {
            --skipping;
            continue;
        }
        if (!skipping)
            out.writeCurrentToken(in);
    }
    return texts;
}

void TestLayout::everyPictureWritesWithinItsCanvas_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator pictures(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (pictures.hasNext())
        paths << pictures.next();
    paths.sort();
    for (const QString& path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void TestLayout::everyPictureWritesWithinItsCanvas()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSvgRenderer picture(TextsOnly(file.readAll()));
    QVERIFY(picture.isValid());
    const QRectF box = picture.viewBoxF();
    const QSize size = picture.defaultSize();
    QVERIFY(!size.isEmpty());
    picture.setViewBox(box.adjusted(-box.width(), -box.height(), box.width(), box.height()));
    QImage canvas(size * 3, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        picture.render(&painter);
    }
    const QRect own(QPoint(size.width(), size.height()), size);
    QRect drawn;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(line[x]) > 32)
                drawn |= QRect(x, y, 1, 1);
    }
    if (drawn.isNull())
        return;  // no text at all
    // A pixel's edge of smoothing is no spill.
    const QRect spill = drawn.translated(-own.topLeft());
    const QRect allowed = QRect(QPoint(0, 0), size).adjusted(-1, -1, 1, 1);
    QVERIFY2(
        allowed.contains(spill),
        qPrintable(QStringLiteral("%1 writes past the edges of its %2x%3 canvas: its texts run from %4,%5 to %6,%7")
                       .arg(path)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(spill.left())
                       .arg(spill.top())
                       .arg(spill.right())
                       .arg(spill.bottom())));
}

// The row's window, opened as a user opens it and laid out on the screen;
// nullptr when the way there fails.
QWidget* TestLayout::open(const WindowRow& row)
{
    m_row = QString::fromUtf8(row.row);
    RegisterWindows();
    QWidget* start = windows().get(QLatin1String(row.start));
    if (!start)
        return nullptr;
    start->show();
    Walk out;
    walk(start, row.steps, out);
    for (QWidget* w : ShownWindows())
        if (w->objectName() == QLatin1String(row.form))
            return w;
    return nullptr;
}

void TestLayout::longDescriptionReadsWhole_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < PricedEditors().size(); ++i)
        QTest::newRow(PricedEditors()[i].row) << int(i);
}

// The article being sold reads whole where it is typed, in the line's
// widest field.
void TestLayout::longDescriptionReadsWhole()
{
    QFETCH(int, index);
    QWidget* editor = open(PricedEditors()[std::size_t(index)]);
    QVERIFY(editor);
    Retype(editor, QStringLiteral("txtDesc01"), kLongDescription);
    auto* description = editor->findChild<QLineEdit*>(QStringLiteral("txtDesc01"));
    QCOMPARE(description->text(), kLongDescription);
    const QString fault = EditFault(description);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (const LineColumn& c : kLineColumns) {
        QWidget* other = ColumnWidget(editor->findChild<QWidget*>(QLatin1String(c.control) + QStringLiteral("01")));
        if (other != description)
            QVERIFY2(other->width() < description->width(),
                     qPrintable(QStringLiteral("%1 is %2 px wide, the description %3")
                                    .arg(other->objectName())
                                    .arg(other->width())
                                    .arg(description->width())));
    }
}

void TestLayout::itemLinesStandInTheirColumns_data()
{
    longDescriptionReadsWhole_data();
}

// Each line of the page on view: its columns at their widths, left to
// right, their texts where figures and words belong, the rows a pitch
// apart, and all of it inside the document's panel.
void TestLayout::itemLinesStandInTheirColumns()
{
    QFETCH(int, index);
    QWidget* editor = open(PricedEditors()[std::size_t(index)]);
    QVERIFY(editor);
    auto* panel = editor->findChild<QWidget*>(QStringLiteral("panContainer"));
    QVERIFY(panel);
    QVERIFY2(panel->width() <= kPanelWidth, qPrintable(QString::number(panel->width())));
    const QRect inside(panel->mapTo(editor, QPoint(0, 0)), panel->size());
    QStringList faults;
    for (int n = 1; n <= 5; ++n) {
        const QString digits = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        int right = -1;
        for (const LineColumn& c : kLineColumns) {
            const QString name = QLatin1String(c.control) + digits;
            auto* control = editor->findChild<QWidget*>(name);
            if (!control || !control->isVisible()) {
                faults << name + QStringLiteral(" is not on view");
                continue;
            }
            QWidget* placed = ColumnWidget(control);
            const QRect r(placed->mapTo(editor, QPoint(0, 0)), placed->size());
            if (r.width() != c.width)
                faults << QStringLiteral("%1 is %2 px wide, not %3").arg(name).arg(r.width()).arg(c.width);
            if (qstrcmp(c.control, "impMag") == 0 && r.height() != c.width)
                faults << QStringLiteral("%1 is %2 px high, not %3").arg(name).arg(r.height()).arg(c.width);
            if (TextAlignment(control) != c.align)
                faults << QStringLiteral("%1 keeps its text at %2, not %3")
                              .arg(name)
                              .arg(int(TextAlignment(control)))
                              .arg(int(c.align));
            if (r.left() <= right)
                faults << QStringLiteral("%1 starts at %2, left of the column before it").arg(name).arg(r.left());
            right = r.right();
            if (!inside.contains(r))
                faults
                    << QStringLiteral("%1 (%2) lies outside the panel (%3)").arg(name, Geometry(r), Geometry(inside));
        }
        if (n > 1) {
            const auto top = [&](int line) {
                return editor->findChild<QWidget*>(QStringLiteral("txtQuant%1").arg(line, 2, 10, QLatin1Char('0')))
                    ->mapTo(editor, QPoint(0, 0))
                    .y();
            };
            if (top(n) - top(n - 1) != kLinePitch)
                faults << QStringLiteral("line %1 lies %2 px under line %3").arg(n).arg(top(n) - top(n - 1)).arg(n - 1);
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(QLatin1String("\n    "))));
}

void TestLayout::captionButtonsLookLikeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("priced");
    for (const char* b : {"btnAggiungi", "btnSottrai", "btnValore", "btnCalcola", "btnScorpora"})
        QTest::newRow(b) << QString::fromLatin1(b) << false;
    QTest::newRow("the invoice's cmdCalcola") << QStringLiteral("cmdCalcola") << true;
}

// A command that is only a caption stands on a raised button, drawn with
// its own edge whether or not the pointer is over it.
void TestLayout::captionButtonsLookLikeButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, priced);
    QWidget* editor = open(priced ? PricedEditors().back() : Warehouse());
    QVERIFY(editor);
    auto* b = editor->findChild<QToolButton*>(button);
    QVERIFY(b && b->isVisible());
    QVERIFY(!b->text().isEmpty());
    const double edge = EdgeShare(b);
    QVERIFY2(edge > 0.5,
             qPrintable(QStringLiteral("only %1% of its border stands out from the ground").arg(edge * 100)));
    QVERIFY2(!b->autoRaise(), "drawn flat until the pointer passes over it");
    QVERIFY2(b->height() >= kSmallestPicture && b->width() >= b->height() - 2,
             qPrintable(QStringLiteral("%1 x %2").arg(b->width()).arg(b->height())));
}

void TestLayout::picturesAreDrawnLargeEnough_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("named");
    for (std::size_t i = 0; i < PricedEditors().size(); ++i)
        QTest::newRow(PricedEditors()[i].row) << int(i) << QStringLiteral("btnLogo");
    QTest::newRow("warehouse") << -1 << QStringLiteral("shpSezione04");
}

// Every picture on view, the logo button's and each frame's included,
// shows at least kSmallestPicture each way: a wide picture fitted into a
// small square would show as a dash.
void TestLayout::picturesAreDrawnLargeEnough()
{
    QFETCH(int, index);
    QFETCH(QString, named);
    QWidget* window = open(index < 0 ? Warehouse() : PricedEditors()[std::size_t(index)]);
    QVERIFY(window);
    QWidget* picked = window->findChild<QWidget*>(named);
    QVERIFY2(picked && picked->isVisible(), qPrintable(named));
    QStringList faults;
    int pictures = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QSize drawn = w->isVisible() ? DrawnSize(w) : QSize();
        if (drawn.isEmpty())
            continue;
        ++pictures;
        const QString name = NameOf(w);
        if (drawn.width() < kSmallestPicture || drawn.height() < kSmallestPicture)
            faults << QStringLiteral("%1 shows %2 x %3 px of its picture")
                          .arg(name)
                          .arg(drawn.width())
                          .arg(drawn.height());
    }
    QVERIFY(pictures > 0);
    // The named picture: a label with a pixmap somewhere in it, or the button itself.
    QVERIFY2(!DrawnSize(picked).isEmpty()
                 || std::any_of(
                     picked->children().cbegin(), picked->children().cend(),
                     [](QObject* o) { return o->isWidgetType() && !DrawnSize(static_cast<QWidget*>(o)).isEmpty(); }),
             qPrintable(named + QStringLiteral(" shows no picture")));
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(QLatin1String("\n    "))));
}

// ---------------------------------------------------------------------------
// Beyond the layout of one window.

const WindowRow& TestLayout::rowNamed(const QString& name)
{
    const std::vector<WindowRow>& rows = Rows();
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [&](const WindowRow& r) { return name == QLatin1String(r.row); });
    if (row == rows.cend())
        qFatal("no layout row %s", qPrintable(name));
    return *row;
}

void TestLayout::everyPreviewFillsTheScreen_data()
{
    QTest::addColumn<QString>("row");      // the window the user starts the preview from
    QTest::addColumn<QString>("command");  // what shows it there
    QTest::newRow("job card") << "frmAnteprimaLav" << "btnStampa";
    QTest::newRow("quote") << "frmAnteprimaPrev_PB" << "btnStampa";
    QTest::newRow("DDT") << "frmAnteprimaDDT" << "btnStampa";
    QTest::newRow("invoice") << "frmAnteprimaFat" << "btnStampa";
    QTest::newRow("customer record") << "frmClienti" << "cmdAnteprima";
}

// A preview opens over (nearly) the whole screen, the page as wide as the
// window lets it: a page a third of its size is not read on a small screen.
void TestLayout::everyPreviewFillsTheScreen()
{
    QFETCH(QString, row);
    QFETCH(QString, command);
    const WindowRow& way = rowNamed(row);
    RegisterWindows();
    QWidget* start = windows().get(QLatin1String(way.start));
    QVERIFY2(start, way.start);
    start->show();

    QRect window;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    int pageWidth = 0;
    int viewWidth = 0;
    bool shown = false;
    m_onReached = [&](QWidget* front) {
        m_seam->onPreview([&](PreviewWindow* preview) {
            shown = true;
            (void)QTest::qWaitForWindowExposed(preview);
            QCoreApplication::processEvents();
            window = preview->frameGeometry();
            QPrintPreviewWidget* pages = preview->pages();
            zoom = pages->zoomMode();
            auto* view = pages->findChild<QGraphicsView*>();
            viewWidth = view->viewport()->width();
            for (QGraphicsItem* page : view->items())
                if (!page->parentItem())
                    pageWidth = qMax(pageWidth, view->mapFromScene(page->sceneBoundingRect()).boundingRect().width());
        });
        auto* button = front->findChild<QAbstractButton*>(command);
        QVERIFY2(button && button->isVisible(), qPrintable(command));
        button->click();
    };
    Walk out;
    walk(start, way.steps, out);
    QVERIFY2(out.lost.isEmpty(), qPrintable(out.lost));
    QVERIFY2(shown, qPrintable(command + QStringLiteral(" showed no preview")));
    const QSize screen = QApplication::primaryScreen()->size();
    QVERIFY2(window.width() >= screen.width() * 9 / 10 && window.height() >= screen.height() * 9 / 10,
             qPrintable(QStringLiteral("the preview opens at %1 on a screen of %2x%3")
                            .arg(Geometry(window))
                            .arg(screen.width())
                            .arg(screen.height())));
    QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
    QVERIFY2(pageWidth >= viewWidth * 9 / 10,
             qPrintable(QStringLiteral("a page %1 px wide in a view of %2").arg(pageWidth).arg(viewWidth)));
}

// Two blocks of fields side by side read as two: a field of the one ends
// some pixels before any field of the other on the same line begins.
constexpr int kBlockGap = 8;

// The blocks of fields of an editor's body, as the user sees them.
QList<QWidget*> Blocks(QWidget* window, const QString& body)
{
    QList<QWidget*> blocks;
    if (auto* container = window->findChild<QWidget*>(body))
        for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && IsOpaquePanel(w))
                blocks << w;
    return blocks;
}

// What a user reads or works inside a block, in window coordinates.
QList<QPair<QWidget*, QRect>> ControlsIn(QWidget* block, QWidget* window)
{
    QList<QPair<QWidget*, QRect>> controls;
    for (QWidget* w : block->findChildren<QWidget*>())
        if (w->isVisible() && IsControl(w) && !IsOpaquePanel(w))
            controls.append({w, RectIn(w, window)});
    return controls;
}

void TestLayout::blocksSideBySideStandApart_data()
{
    QTest::addColumn<QString>("row");   // the layout row of the window
    QTest::addColumn<QString>("body");  // the container of its blocks
    QTest::newRow("job card") << "frmLavoro" << "shpContainer";
}

void TestLayout::blocksSideBySideStandApart()
{
    QFETCH(QString, row);
    QFETCH(QString, body);
    QWidget* window = open(rowNamed(row));
    QVERIFY(window);
    QStringList faults;
    int pairs = 0;
    const QList<QWidget*> blocks = Blocks(window, body);
    for (QWidget* left : blocks)
        for (QWidget* right : blocks) {
            const QRect l = RectIn(left, window), r = RectIn(right, window);
            if (l.right() >= r.left() || l.bottom() < r.top() || r.bottom() < l.top())
                continue;  // not side by side, left to right
            ++pairs;
            for (const auto& [a, ra] : ControlsIn(left, window))
                for (const auto& [b, rb] : ControlsIn(right, window))
                    if (ra.bottom() >= rb.top() && rb.bottom() >= ra.top() && ra.right() + kBlockGap >= rb.left())
                        faults << QStringLiteral("%1 (%2) ends %3 px before %4 (%5)")
                                      .arg(NameOf(a), Geometry(ra))
                                      .arg(rb.left() - ra.right() - 1)
                                      .arg(NameOf(b), Geometry(rb));
        }
    QVERIFY2(pairs > 0, "no blocks side by side");
    if (!faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("blocks with no gap between them:\n    ") + faults.join(QLatin1String("\n    "))));
}

void TestLayout::focusFramesShowWhole_data()
{
    QTest::addColumn<QString>("row");
    QTest::newRow("job card") << "frmLavoro";
}

// The yellow frame round the field being typed in shows whole: inside its
// block, and under no other field, button or panel.
void TestLayout::focusFramesShowWhole()
{
    QFETCH(QString, row);
    QWidget* window = open(rowNamed(row));
    QVERIFY(window);
    QStringList faults;
    int framed = 0;
    for (QWidget* field : window->findChildren<QWidget*>()) {
        auto* frame = window->findChild<QWidget*>(FocusFrameName(field->objectName()));
        if (!frame || frame == field || !field->isVisible() || field->objectName().isEmpty())
            continue;
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!frame->isVisible())
            continue;
        ++framed;
        QList<QWidget*> controls;
        Collect(window, controls);
        const QRect whole = RectIn(frame, window);
        if (ShownRect(frame, window) != whole)
            faults << QStringLiteral("%1's frame (%2) is cut by its container to %3")
                          .arg(NameOf(field), Geometry(whole), Geometry(ShownRect(frame, window)));
        for (QWidget* other : std::as_const(controls)) {
            if (other == field || other == frame || other->isAncestorOf(frame) || field->isAncestorOf(other)
                || (qobject_cast<QLabel*>(other) && !PaintsBackground(other)) || !DrawnOver(other, frame))
                continue;
            const QRect over = ShownRect(other, window) & whole;
            if (!over.isEmpty())
                faults << QStringLiteral("%1's frame is covered by %2 (%3)").arg(NameOf(field), NameOf(other), Geometry(over));
        }
    }
    QVERIFY2(framed > 0, "no field showed a focus frame");
    if (!faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("focus frames not whole:\n    ") + faults.join(QLatin1String("\n    "))));
}

}  // namespace

int main(int argc, char** argv)
{
    UseWorkshopScreen();
    PrepareProcess();
    QApplication app(argc, argv);
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout.moc"
