#pragma once
// The monthly revenue chart: a year chosen on its own year panel, the grand
// totals of that year's proforma invoices summed per month and rounded to
// whole euros, drawn as twelve bars or as a pie, and printed in as many
// copies as asked. It only reads the year archive (creating it empty when
// missing); closing it goes back to the main menu.
#include "ui/windowkinds.h"

#include <QVector>

#include <array>

class QChart;
class QChartView;
class QGraphicsItem;
class QGraphicsSimpleTextItem;
class QLineEdit;
class QShowEvent;

namespace motrivo {

class StatusHints;

class TfrmStatistiche : public SectionWindow {
    Q_OBJECT
public:
    enum class ChartKind { Bars, Pie };
    // The faces that give the chart its depth are items of the chart's own
    // scene; each carries under this data key its month's point label and
    // its face, as "Gennaio.top", "Gennaio.side" (bars) or "Gennaio.rim" (pie).
    static constexpr int DepthFaceKey = 0;
    // The pie's value labels, the window's own, carry their month's point
    // label under this key; the arm from the slice to its label, the same
    // label followed by ".arm".
    static constexpr int PieLabelKey = 1;

    explicit TfrmStatistiche(QWidget* parent = nullptr);

    ChartKind kind() const { return m_kind; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void imgGuidaClick();

    // The chart's series becomes one of the kind given, holding m_values.
    void showSeries(ChartKind kind);
    // The legend with its title and the foot follow the chart's size at its
    // bottom: the texts are items of the chart's own scene, so that a print
    // of the view carries them.
    void placeChartTexts();
    // The depth of the orthogonal three-dimensional view, laid anew on the
    // chart as it stands: a top and a right side to each bar, a rim under
    // the front half of the pie, in darker shades of the month's colour.
    // The bars' amounts are laid with their faces, in an ink that reads on
    // whatever lies under them.
    void placeDepth();
    // The month names tilted as far as they need to be read whole.
    void fitMonthNames();
    void placeBarDepth();
    void placePieDepth();
    // Each slice's value beside the disc, in a column on the slice's side,
    // joined to its slice by an arm, no label over another; the smallest
    // slices of a side give up their labels when the column cannot hold
    // them all.
    void placePieLabels(const QPointF& centre, qreal radius);

    QWidget* m_panAvvio;
    QLineEdit* m_anno;
    QPushButton* m_apri;
    QLabel* m_file;
    std::array<QLabel*, 12> m_months;

    QWidget* m_panContainer;
    QLabel* m_titolo;
    QChartView* m_view;
    QChart* m_chart;
    QGraphicsSimpleTextItem* m_foot;
    QGraphicsSimpleTextItem* m_legendTitle;
    QGraphicsItem* m_depth;    // holds the depth faces
    QGraphicsItem* m_amounts;  // holds the bars' amounts and the pie's labels
    StatusHints* m_hints;

    ChartKind m_kind = ChartKind::Bars;
    // The points in month order; empty while the series has none.
    QVector<double> m_values;
};

}  // namespace motrivo
