/*
 * Builds a one-page portrait sheet with an emblem, a title banner, 24 rows of label and value at a
 * fixed pitch, and a footer. Each row's value is assembled at print time by BuildValue from a list
 * of pieces, reading the editor's controls. PrepareRecordPrint fills the sheet's texts by object
 * name and prepares it; the print, preview and PDF functions all go through it. ConnectRecordPrint
 * wires the editor's buttons to those three functions, keeping a reference to the config.
 */
#include "recordprint.h"

#include "ui/controls.h"
#include "ui/seam.h"
#include "core/text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>

namespace motrivo {

namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

constexpr double kRowTop = 24;
constexpr double kRowPitch = 10;

// The function-local static renders the SVG once, at 170×130 pixels, on the first call; later
// calls return that image. The picture object scales it to fit its rectangle when drawn.
QImage Emblem()
{
    static const QImage emblem = QIcon(QStringLiteral(":/icons/emblema_scheda.svg")).pixmap(QSize(170, 130)).toImage();
    return emblem;
}

TextStyle Banner(double pointSize)
{
    TextStyle s;
    s.pointSize = pointSize;
    s.colour = Qt::white;
    s.fill = kDarkOrange;
    s.alignment = Qt::AlignCenter;
    return s;
}

// Both the template builder and the filler derive row names here, so setText finds exactly the
// objects created for row n.
QString TitleName(int row) { return QStringLiteral("titCampo") + TwoDigits(row); }
QString ValueName(int row) { return QStringLiteral("txtCampo") + TwoDigits(row); }

}  // namespace

QString BuildValue(const QWidget* editor, const std::vector<ValuePiece>& pieces)
{
    QString out;
    for (const ValuePiece& p : pieces) {
        // Control names are read as Latin-1 for lookup, while literal, flag and moment texts are
        // decoded as UTF-8.
        const QString name = QString::fromLatin1(p.text);
        switch (p.kind) {
        case ValuePiece::Literal:
            out += QString::fromUtf8(p.text);
            break;
        case ValuePiece::Control:
            out += Trim(ControlText(editor, name));
            break;
        case ValuePiece::Flag: {
            // A check box the editor lacks counts as unticked rather than stopping the value.
            const auto* box = ControlAs<QCheckBox>(editor, name);
            const bool ticked = box && box->isChecked();
            // A piece's own pair of texts is used only when its ticked text is set; otherwise kYes
            // or kNo is used.
            if (p.ticked)
                out += QString::fromUtf8(ticked ? p.ticked : p.unticked);
            else
                out += ticked ? kYes : kNo;
            break;
        }
        case ValuePiece::Moment:
            out += PrintedAt(QString::fromUtf8(p.text));
            break;
        }
    }
    return out;
}

QString PrintedAt(const QString& lead)
{
    const QDateTime now = Now();
    // The date and the time come from one Now() call, so they cannot disagree across midnight.
    return lead + DateText(now.date()) + QStringLiteral(" alle ore ") + LongTimeText(now.time());
}

QString PrintFooter()
{
    return PrintedAt(QStringLiteral("Stampa eseguita in data "));
}

ReportTemplate SchedaInformativa()
{
    ReportTemplate t;
    t.name = QStringLiteral("Scheda informativa");
    t.pdf = {t.name, t.name, QStringLiteral("Verdanel Software"), QStringLiteral("Verdanel Software")};
    t.objects.append(ReportObject::Picture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), Emblem()));
    t.objects.append(ReportObject::Text(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9),
                                        QStringLiteral("Titolo Scheda"), Banner(16)));
    t.objects.append(ReportObject::Line(QStringLiteral("linSepara01"), QPointF(23, 16), QPointF(188, 16)));
    TextStyle title;
    title.pointSize = 9;
    title.colour = Qt::white;
    title.fill = kTeal;
    // Value texts keep the default style.
    TextStyle value;
    for (int n = 1; n <= kRecordPrintRows; ++n) {
        // Row n starts at 24 + (n − 1) × 10: row 1 at 24 and row 24 at 254, ending at 260, above
        // the separator line at 265.
        const double top = kRowTop + (n - 1) * kRowPitch;
        // The design text "Campo n" stays on both objects of a row that PrepareRecordPrint does
        // not fill.
        const QString design = QStringLiteral("Campo ") + QString::number(n);
        t.objects.append(ReportObject::Text(TitleName(n), QRectF(3, top, 52, 6), design, title));
        t.objects.append(ReportObject::Text(ValueName(n), QRectF(60, top, 128, 6), design, value));
    }
    t.objects.append(ReportObject::Line(QStringLiteral("linSepara02"), QPointF(3, 265), QPointF(188, 265)));
    t.objects.append(ReportObject::Text(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6),
                                        QStringLiteral("Termine scheda"), Banner(10)));
    return t;
}

PreparedReport PrepareRecordPrint(const RecordPrintConfig& config, const QWidget* editor)
{
    // The assertion only acts in debug builds. The loop follows rows.size(): fewer rows leave the
    // later rows with their design texts. Extra rows name objects that do not exist, so setText
    // returns false and is ignored.
    Q_ASSERT(config.rows.size() == kRecordPrintRows);
    ReportTemplate sheet = SchedaInformativa();
    // Orientation is set explicitly here, since SchedaInformativa does not set it.
    sheet.orientation = QPageLayout::Portrait;
    sheet.setText(QStringLiteral("txtTitolo"), config.title);
    for (int n = 1; n <= config.rows.size(); ++n) {
        const RecordPrintRow& row = config.rows.at(n - 1);
        sheet.setText(TitleName(n), row.title);
        sheet.setText(ValueName(n), BuildValue(editor, row.value));
    }
    // The footer is computed at prepare time, so a preview and a print made later show different
    // times.
    sheet.setText(QStringLiteral("txtCalce"), PrintFooter());
    return sheet.prepare();
}

void RecordPrint(const RecordPrintConfig& config, const QWidget* editor)
{
    PrintReport(PrepareRecordPrint(config, editor));
}

void RecordPreview(const RecordPrintConfig& config, const QWidget* editor)
{
    PreviewReport(PrepareRecordPrint(config, editor));
}

bool RecordPdf(const RecordPrintConfig& config, const QWidget* editor)
{
    return ExportReportPdf(PrepareRecordPrint(config, editor), config.pdfFile);
}

void ConnectRecordPrint(QWidget* editor, const RecordPrintConfig& config)
{
    struct Command {
        const char* name;
        RecordOutput output;
        void (*run)(const RecordPrintConfig&, const QWidget*);
    };
    // The PDF command is wrapped in a captureless lambda that drops the bool, so it converts to
    // the same function pointer type as the other two.
    static const Command commands[] = {
        {"cmdStampa", RecordOutput::Print, &RecordPrint},
        {"cmdAnteprima", RecordOutput::Preview, &RecordPreview},
        {"cmdPDF", RecordOutput::Pdf, [](const RecordPrintConfig& c, const QWidget* e) { RecordPdf(c, e); }},
    };
    for (const Command& c : commands) {
        auto* button = ControlAs<QAbstractButton>(editor, QString::fromLatin1(c.name));
        // A button is wired only if the editor has a button of that name and the config's outputs
        // include that command.
        if (!button || !config.outputs.testFlag(c.output))
            continue;
        // The editor is the context object, so the connection ends when the editor is destroyed.
        // The config is captured by reference and must outlive the editor.
        QObject::connect(button, &QAbstractButton::clicked, editor,
                         [run = c.run, &config, editor] { run(config, editor); });
    }
}

}  // namespace motrivo
