/*
 * Builds document templates from tables of blocks and item columns, fills them from an editor's
 * controls, and runs the dialog that prints them. AddBlocks and AddItemTable append framed memos,
 * boxes and lines to a ReportTemplate in millimetres. FillDocumentReport then writes the logo, the
 * head rows, the item memos, the tail rows and the footer, each by object name.
 * DocumentPrintDialog keeps the config by reference and the template by value. showEvent may
 * reload the logo, and each press of the action button refills the template through prepare, then
 * ends as the config's ending says.
 */
#include "documentprint.h"

#include "ui/companylogo.h"
#include "ui/controls.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QShowEvent>
#include <QVBoxLayout>

namespace motrivo {

namespace {

TextStyle MemoStyle(double pointSize, bool bold, const QColor& fill, bool centred)
{
    TextStyle s;
    s.pointSize = pointSize;
    s.bold = bold;
    s.fill = fill;
    s.alignment = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    return s;
}

TextStyle HeadingStyle(BarColour colour)
{
    return MemoStyle(9, false, ColourOf(colour), true);
}

// A framed memo: the box carries the border and the fill, the text stands
// a millimetre inside it on either side, so that a long value is cut before
// the border rather than on it.
void AddFramed(ReportTemplate& design, const QString& name, const QRectF& rect, const QString& text, TextStyle style)
{
    // The box goes in before the text, so the text is drawn over it. The text's fill is then
    // cleared, so only the box paints the colour.
    design.objects.append(ReportObject::Box(QString(), rect, Qt::black, style.fill));
    style.fill = QColor();
    design.objects.append(ReportObject::Text(name, rect.adjusted(1, 0, -1, 0), text, style));
}

QString Name(const char* name)
{
    // A null name gives an empty QString, which the templates use for unnamed objects.
    return name ? QString::fromLatin1(name) : QString();
}

// The cells of each row, rows split where a cell has no name.
std::vector<std::span<const MemoCell>> Rows(std::span<const MemoCell> memos)
{
    // For example, cells A, B, null, C give the rows [A, B] and [C]. A trailing null cell adds an
    // empty last row, which still takes its share of the height.
    std::vector<std::span<const MemoCell>> rows;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= memos.size(); ++i) {
        if (i == memos.size() || !memos[i].name) {
            rows.push_back(memos.subspan(start, i - start));
            start = i + 1;
        }
    }
    return rows;
}

void AddBlock(ReportTemplate& design, const PrintBlock& block)
{
    double top = block.top;
    const double width = block.right - block.left;
    if (block.heading) {
        AddFramed(design, Name(block.headingName), QRectF(block.left, top, width, kHeadingHeight),
                  QString::fromUtf8(block.heading), HeadingStyle(block.colour));
        // The heading bar takes kHeadingHeight off the top, and the rows share what is left.
        top += kHeadingHeight;
    }
    if (block.memos.empty())
        return;
    // Only a block without a heading colours its memos.
    const QColor fill = block.heading ? QColor() : ColourOf(block.colour);
    const auto rows = Rows(block.memos);
    // For example, a block from 10 to 40 with a heading leaves 15 to 40; two rows then get 12.5 mm
    // each.
    const double height = (block.bottom - top) / double(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int shares = 0;
        for (const MemoCell& cell : rows[r])
            shares += cell.span;
        double left = block.left;
        for (const MemoCell& cell : rows[r]) {
            // Width is split by span. A 188 mm row with spans 1 and 3 gives cells of 47 and 141.
            const double w = width * cell.span / shares;
            // The design text is the memo's own name, as the designer shows it.
            AddFramed(design, Name(cell.name), QRectF(left, top + r * height, w, height), Name(cell.name),
                      MemoStyle(cell.pointSize, cell.bold, fill, block.centred));
            left += w;
        }
    }
}

}  // namespace

// None, and any value not listed, falls through to a default-constructed QColor.
QColor ColourOf(BarColour colour)
{
    switch (colour) {
    case BarColour::SteelBlue:
        return QColor(0xB0, 0xC4, 0xDE);
    case BarColour::Lavender:
        return QColor(0xE6, 0xE6, 0xFA);
    case BarColour::Gold:
        return QColor(0xFF, 0xD7, 0x00);
    case BarColour::None:
        break;
    }
    return QColor();
}

void AddBlocks(ReportTemplate& design, std::span<const PrintBlock> blocks)
{
    for (const PrintBlock& block : blocks)
        AddBlock(design, block);
}

void AddItemTable(ReportTemplate& design, const ItemTable& table)
{
    // The table's heading bar and frame always span x 1 to 189, whatever the columns add up to.
    constexpr double kLeft = 1;
    constexpr double kWidth = 188;
    AddFramed(design, QString(), QRectF(kLeft, table.top, kWidth, kHeadingHeight), QString::fromUtf8(table.heading),
              HeadingStyle(table.colour));
    const double boxTop = table.top + kHeadingHeight;
    design.objects.append(
        ReportObject::Box(QString(), QRectF(kLeft, boxTop, kWidth, table.bottom - boxTop), Qt::black));
    double total = 0;
    for (const ItemColumn& c : table.columns)
        total += c.width;
    // The table stands in the middle of the box.
    double x = kLeft + (kWidth - total) / 2;
    const double headTop = boxTop + 1;
    // A full-width rule one millimetre above the first row divides the column headings from the
    // rows.
    const double rowsTop = table.firstLine - 1;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const ItemColumn& c = table.columns[i];
        TextStyle head = MemoStyle(8, true, QColor(), true);
        design.objects.append(ReportObject::Text(QString(), QRectF(x, headTop, c.width, kHeadingHeight),
                                                 QString::fromUtf8(c.heading), head));
        // Each column after the first gets a divider at its left edge, from the heading's top to a
        // millimetre above the bottom.
        if (i > 0)
            design.objects.append(ReportObject::Line(QString(), QPointF(x, headTop), QPointF(x, table.bottom - 1)));
        TextStyle cell = MemoStyle(8, false, QColor(), false);
        cell.alignment = c.alignment | Qt::AlignVCenter;
        for (int n = 1; n <= table.lines; ++n) {
            const QString name = QString::fromLatin1(c.memo) + TwoDigits(n);
            // Row memos are inset half a millimetre on each side, and their design text is their
            // own name.
            design.objects.append(ReportObject::Text(
                name, QRectF(x + 0.5, table.firstLine + (n - 1) * table.pitch, c.width - 1, table.pitch), name, cell));
        }
        x += c.width;
    }
    design.objects.append(ReportObject::Line(QString(), QPointF(kLeft, rowsTop), QPointF(kLeft + kWidth, rowsTop)));
}

void FillDocumentReport(ReportTemplate& design, const DocumentFillTable& fill, const QWidget* editor,
                        const QImage& logo)
{
    // An optional row is left blank unless some Control piece has non-blank trimmed text; Literal
    // pieces never count. For example, a blank customer VAT number leaves txtIvaCliente empty
    // rather than printing "P.IVA: ". Rows that are not optional are always built.
    const auto apply = [&](const std::vector<DocumentFill>& rows) {
        for (const DocumentFill& row : rows) {
            bool blank = row.optional;
            for (const ValuePiece& p : row.value) {
                if (p.kind == ValuePiece::Control && !Trim(ControlText(editor, QString::fromLatin1(p.text))).isEmpty())
                    blank = false;
            }
            design.setText(QString::fromLatin1(row.object), blank ? QString() : BuildValue(editor, row.value));
        }
    };
    design.setPicture(QStringLiteral("imgLogo"), logo);
    apply(fill.head);
    for (const char* column : fill.lineColumns) {
        for (int n = 1; n <= fill.lines; ++n) {
            const QString name = QString::fromLatin1(column) + TwoDigits(n);
            // Item memos get the trimmed text of the control with the same name, with no pieces or
            // labels.
            design.setText(name, Trim(ControlText(editor, name)));
        }
    }
    apply(fill.tail);
    // The footer is written last, into txtCalce.
    design.setText(QStringLiteral("txtCalce"), PrintFooter());
}

DocumentPrintDialog::DocumentPrintDialog(QWidget* owner, const DocumentPrintConfig& config, ReportTemplate design)
    : FixedDialog(QString::fromLatin1(config.form), QString::fromUtf8(config.caption), owner), m_config(config),
      m_report(std::move(design)), m_editor(owner)
{
    struct Ending {
        const char* picture;  // the explanatory picture's name
        const char* icon;
        const char* action;
        const char* instruction;
        QSize size;
    };
    // Print, and any value not matched above, uses the print texts and size.
    const Ending ending = [&]() -> Ending {
        switch (config.ending) {
        case ReportOutput::Preview:
            return {"imgLogo01", "anteprima", "Mostra anteprima",
                    "Premere \"Mostra anteprima\" per visualizzare il documento così come verrà stampato.",
                    QSize(364, 287)};
        case ReportOutput::Pdf:
            return {"imgLogo02", "pdf", "Crea PDF",
                    "Premere \"Crea PDF\" per salvare il documento in formato PDF nella cartella del programma.",
                    QSize(363, 299)};
        case ReportOutput::Print:
            break;
        }
        return {"imgLogo01", "stampa", "Stampa",
                "Premere \"Stampa\" per scegliere la stampante e stampare il documento.", QSize(364, 287)};
    }();

    // The layout is a white panel with an icon, a title and an instruction, above a row of Annulla
    // and the action button.
    auto* column = new QVBoxLayout(this);
    auto* sfondo = new QFrame(this);
    sfondo->setObjectName(QStringLiteral("shpSfondo"));
    sfondo->setAutoFillBackground(true);
    QPalette white = sfondo->palette();
    white.setColor(QPalette::Window, Qt::white);
    sfondo->setPalette(white);
    auto* inside = new QVBoxLayout(sfondo);
    inside->addWidget(MakeImage(sfondo, QString::fromLatin1(ending.picture),
                                QStringLiteral(":/icons/%1.svg").arg(QLatin1String(ending.icon)), QSize(96, 96)),
                      0, Qt::AlignHCenter);
    // The title is the window title trimmed, so a caption's leading space does not show.
    auto* title = Named<QLabel>(sfondo, QStringLiteral("lblTitolo"), Trim(windowTitle()));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    inside->addWidget(title);
    auto* instruction = Named<QLabel>(sfondo, QStringLiteral("lblIstruzioni"), QString::fromUtf8(ending.instruction));
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignCenter);
    inside->addWidget(instruction);
    column->addWidget(sfondo, 1);

    // The logo the fill prints; imgTemp keeps the picture that stands in for
    // a missing or unreadable "Logo.bmp".
    m_logo = DefaultLogo();
    // These labels stay hidden; m_imgLogo shows whatever logo the fill will print.
    m_imgLogo = Named<QLabel>(this, QStringLiteral("imgLogo"));
    m_imgLogo->setPixmap(QPixmap::fromImage(m_logo));
    m_imgLogo->hide();
    auto* imgTemp = Named<QLabel>(this, QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(m_logo));
    imgTemp->hide();

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    auto* annulla = CommandButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    auto* stampa = CommandButton(this, QStringLiteral("btnStampa"), QString::fromUtf8(ending.action));
    foot->addWidget(annulla);
    foot->addWidget(stampa);
    column->addLayout(foot);
    setTabOrder(annulla, stampa);
    // The fixed size comes from the ending, 364 by 287 for print and preview.
    setFixedSize(ending.size);

    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(stampa, &QPushButton::clicked, this, &DocumentPrintDialog::btnStampaClick);
}

void DocumentPrintDialog::showEvent(QShowEvent* event)
{
    // Only shows requested by the program, not by the window system, reload the logo, and only
    // when the config asks for it. So each opening reads the logo file anew.
    if (!event->spontaneous() && m_config.loadsLogo) {
        m_logo = LoadLogo();
        m_imgLogo->setPixmap(QPixmap::fromImage(m_logo));
    }
    FixedDialog::showEvent(event);
}

PreparedReport DocumentPrintDialog::prepare()
{
    // The template is refilled on every call, so the latest contents of the editor print, saved or
    // not.
    m_report.orientation = QPageLayout::Portrait;
    FillDocumentReport(m_report, m_config.fill, m_editor, m_logo);
    return m_report.prepare();
}

void DocumentPrintDialog::btnStampaClick()
{
    const PreparedReport prepared = prepare();
    // A preview always closes the dialog. A PDF closes it only when the export reports success.
    switch (m_config.ending) {
    case ReportOutput::Print:
        // A cancelled print dialog closes as a print does; a failed printer
        // leaves the dialog for another try.
        if (PrintReportOutcome(prepared) != PrintOutcome::Failed)
            accept();
        return;
    case ReportOutput::Preview:
        PreviewReport(prepared);
        accept();
        return;
    case ReportOutput::Pdf:
        if (ExportReportPdf(prepared, QString::fromLatin1(m_config.pdfFile)))
            accept();
        return;
    }
}

}  // namespace motrivo
