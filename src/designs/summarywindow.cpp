/*
 * Builds a maximised list window from a SummaryConfig and fills it from an archive through the
 * subclass's prepare, archivePath and accepts hooks. The window has an optional selection panel
 * and a list panel holding the list, the criterion, the totals, the find box and the commands.
 * fill sums each configured amount field over the accepted records. It writes the lines, the
 * figures and the count only after the whole archive and every sum have succeeded. A failure
 * instead leaves the figures blank and reports filled(false). showEvent starts a fill straight
 * away, or, when there is a selection panel, resets its choice and waits for Visualizza. Find and
 * print work on m_lines, the list's text kept beside the widget, which fill rebuilds and done
 * clears.
 */
#include "summarywindow.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "reports/listprint.h"
#include "listwindow.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "ui/windowkinds.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

namespace motrivo {

SummaryWindow::SummaryWindow(const SummaryConfig& config, QWidget* owner)
    : QDialog(owner),
      m_config(config)
{
    setObjectName(QLatin1String(config.formName));
    setWindowTitle(SectionCaption(QString::fromUtf8(config.title)));
    setWindowFlags(Qt::Window);
    OpenMaximised(this);

    auto* panels = new QVBoxLayout(this);
    // buildSelection adds its panel through layout(), so it must run after the QVBoxLayout above
    // is installed, and it places the selection panel ahead of the list panel.
    if (config.selection)
        buildSelection(*config.selection);
    m_panContainer = new QWidget(this);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    // While a selection panel exists the list panel stays hidden; only a complete fill swaps the
    // two.
    m_panContainer->setVisible(!config.selection);
    panels->addWidget(m_panContainer);

    m_grid = new QGridLayout(m_panContainer);
    // Only column 3 stretches, so spare width goes to the end of the criterion row and the list,
    // while columns 0 to 2 keep their natural width.
    m_grid->setColumnStretch(3, 1);
    m_list = MakeLineList(this, config.itemWidth);
    m_grid->addWidget(m_list, 0, 0, 1, 4);

    // A criterion as long as the user typed it wraps rather than widen the window.
    m_grid->addWidget(Named<QLabel>(this, "lblTipologia", QString::fromUtf8(config.criterionCaption)), 1, 0);
    m_titTipologia = Named<QLabel>(this, "titTipologia", QString::fromUtf8(config.noCriterion));
    m_titTipologia->setWordWrap(true);
    m_grid->addWidget(m_titTipologia, 1, 1, 1, 3);
    // Row kSectionRow is left empty for the subclass to fill through grid(). With kSectionRow at
    // 2, the totals sit on row 3, the two help lines on rows 4 and 5, the commands on row 6 and
    // the count on row 7.
    m_grid->addLayout(buildTotals(), kSectionRow + 1, 0, 1, 4);

    m_grid->addWidget(Named<QLabel>(this, "lblRigo01",
                           QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco "
                                          "da cercare e premere il pulsante Trova.")),
                      kSectionRow + 2, 0, 1, 4);
    m_grid->addWidget(Named<QLabel>(this, "lblRigo02",
                           QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                          "ricerca, fare di nuovo clic su Trova.")),
                      kSectionRow + 3, 0, 1, 4);

    auto* commands = new QHBoxLayout;
    m_trova = new QLineEdit(this);
    m_trova->setObjectName(QStringLiteral("txtTrova"));
    QPushButton* trova = CommandButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    QPushButton* stampa = CommandButton(this, QStringLiteral("btnStampa"), QString::fromUtf8(config.printButton));
    QPushButton* esci = CommandButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    QToolButton* guida = MakePicture(this, QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"), {}, 36);
    commands->addWidget(m_trova, 1);
    commands->addWidget(trova);
    commands->addStretch();
    commands->addWidget(stampa);
    commands->addWidget(esci);
    commands->addWidget(guida);
    m_grid->addLayout(commands, kSectionRow + 4, 0, 1, 4);

    if (config.countDesign) {
        m_panInfo = Named<QLabel>(this, "panInfo", QString::fromUtf8(config.countDesign));
        m_grid->addWidget(m_panInfo, kSectionRow + 5, 0, 1, 4);
    }

    connect(trova, &QPushButton::clicked, this, &SummaryWindow::btnTrovaClick);
    connect(stampa, &QPushButton::clicked, this, &SummaryWindow::btnStampaClick);
    // Esci rejects, which passes through done and empties the list.
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);
    connect(guida, &QToolButton::clicked, this, [this] { showHelp(); });
}

// The totals at the right, two a row, each figure as wide as the widest sum
// it can show: a sign, fifteen digits and an exponent. A narrower figure
// would lose its first digits, and four of the widest do not fit one row
// of a 1366-pixel screen.
QGridLayout* SummaryWindow::buildTotals()
{
    constexpr int kPerRow = 2;
    auto* totals = new QGridLayout;
    totals->setColumnStretch(0, 1);
    // The dereference takes for granted that SumAmountText gives a text for this value; if it did
    // not, there would be no width to measure.
    const QString widest = QString::fromUtf8(m_config.totalPrefix) + *SumAmountText(-8.88888888888888e307L, 4);
    for (const SummaryTotal& t : m_config.totals) {
        // Each figure starts at 0,00 until a fill writes its sum.
        QLabel* figure = Named<QLabel>(this, QLatin1String(t.label), QStringLiteral("0,00"));
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (m_config.markedTotals) {
            figure->setFont(MappedFont(QStringLiteral("Verdana"), 12, true));
            figure->setStyleSheet(QStringLiteral("color: maroon;"));
        }
        // Every figure reserves the width of the prefix plus that widest sum in its own font, so
        // the bold Verdana of markedTotals measures wider than the plain one.
        figure->setMinimumWidth(figure->fontMetrics().horizontalAdvance(widest));
        // Two totals to a row, a caption and a figure each. The first total takes row 0, columns 1
        // and 2, the second row 0, columns 3 and 4, and the third row 1, columns 1 and 2. The
        // stretching column 0 pushes them all to the right.
        const int row = int(m_totals.size()) / kPerRow;
        const int column = 1 + int(m_totals.size()) % kPerRow * 2;
        totals->addWidget(Named<QLabel>(this, QLatin1String(t.info), QString::fromUtf8(t.caption)), row, column);
        totals->addWidget(figure, row, column + 1);
        // m_totals follows the order of m_config.totals index for index; fill and printLines pair
        // them by position.
        m_totals.append(figure);
    }
    return totals;
}

void SummaryWindow::buildSelection(const SummarySelection& selection)
{
    m_panSelezione = new QWidget(this);
    m_panSelezione->setObjectName(QStringLiteral("panSelezione"));
    layout()->addWidget(m_panSelezione);
    auto* column = new QVBoxLayout(m_panSelezione);
    // The stretches above and below centre the choice and the foot vertically in the panel.
    column->addStretch();

    auto* choice = new QHBoxLayout;
    m_selezione = new QComboBox(m_panSelezione);
    m_selezione->setObjectName(QStringLiteral("cboSelezione"));
    m_selezione->setFont(MappedFont(QStringLiteral("Verdana"), 12, true));
    for (const char* item : selection.items)
        m_selezione->addItem(QString::fromUtf8(item));
    // The year label keeps "ANNO" until someone writes into it; selectedYear returns whatever text
    // it holds.
    m_anno = Named<QLabel>(m_panSelezione, "lblAnno", QStringLiteral("ANNO"));
    m_anno->setFont(MappedFont(QStringLiteral("Verdana"), 24, true));
    QPushButton* visualizza =
        CommandButton(m_panSelezione, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    choice->addStretch();
    choice->addWidget(m_selezione);
    choice->addWidget(m_anno);
    choice->addWidget(visualizza);
    choice->addStretch();
    column->addLayout(choice);

    auto* foot = new QHBoxLayout;
    QToolButton* guida = MakePicture(m_panSelezione, QStringLiteral("icoGuida"), QStringLiteral(":/icons/guida.svg"));
    QToolButton* esci = MakePicture(m_panSelezione, QStringLiteral("icoEsci"), QStringLiteral(":/icons/esci.svg"));
    foot->addStretch();
    foot->addWidget(Named<QLabel>(m_panSelezione, "lblApri", QString::fromUtf8(selection.hint)));
    foot->addWidget(guida);
    foot->addWidget(esci);
    foot->addStretch();
    column->addLayout(foot);
    column->addStretch();

    // Visualizza starts a fill; the panel is hidden only when that fill completes, so after a
    // failed read the choice stays on screen for another try.
    connect(visualizza, &QPushButton::clicked, this, &SummaryWindow::fill);
    connect(guida, &QToolButton::clicked, this, [this] { showHelp(); });
    connect(esci, &QToolButton::clicked, this, &QDialog::reject);
}

void SummaryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for starts a fill; a spontaneous show from the window system
    // leaves the list as it is.
    if (event->spontaneous())
        return;
    // With a selection panel, the first choice is proposed again and nothing is read until
    // Visualizza.
    if (m_selezione)
        m_selezione->setCurrentIndex(0);
    else
        fill();
    // The period and the totals the fill wrote, in the room they need.
    LayOutPending();
}

void SummaryWindow::setHeading(const QString& heading)
{
    m_titTipologia->setText(heading);
}

QString SummaryWindow::chosenItem() const
{
    // Both return an empty string when the window has no selection panel.
    return m_selezione ? Trim(m_selezione->currentText()) : QString();
}

QString SummaryWindow::selectedYear() const
{
    return m_anno ? m_anno->text() : QString();
}

void SummaryWindow::fill()
{
    // Clearing the last key and the find box means the first Trova on the new list does not carry
    // over the previous search.
    m_lastSearch.clear();
    m_trova->clear();
    for (QLabel* figure : std::as_const(m_totals))
        figure->setText(QStringLiteral("0,00"));
    m_list->clear();
    m_lines.clear();
    // The title names the criterion asked for, whether or not a record
    // carries it.
    const QString shown = Trim(criterion());
    // An empty or blank criterion shows the noCriterion text instead.
    m_titTipologia->setText(shown.isEmpty() ? QString::fromUtf8(m_config.noCriterion) : shown);

    const RecordLayout& layout = m_config.layout();
    const LineBuilder line(layout, m_config.line);
    QVector<int> amounts;
    for (const SummaryTotal& t : m_config.totals)
        amounts.append(layout.indexOf(QLatin1String(t.field)));
    QVector<ListEntry> entries;
    QVector<double> sums(amounts.size(), 0.0);
    QStringList figures;
    try {
        // prepare runs inside the try, so an exception from it is reported like a failed read.
        prepare();
        Archive archive(archivePath(), layout);
        archive.forEach([&](int number, const Record& r) {
            // A rejected record adds neither a line nor an amount.
            if (!accepts(r))
                return;
            for (qsizetype i = 0; i < amounts.size(); ++i) {
                double value = 0;
                // An amount that does not parse stops the whole fill rather than counting as 0.
                if (!ParseNumber(r.value(amounts[i]), &value))
                    throw ArchiveError("an amount is not a number");
                sums[i] += value;
            }
            // Each line is kept with its record number, and SortEntries receives both.
            entries.append({line(r), number});
        });
        // A sum past the range of a figure is no total, not one of 0.
        for (double sum : std::as_const(sums)) {
            const std::optional<QString> text = SumAmountText(sum, 4);
            if (!text)
                throw ArchiveError("a sum leaves the range of a figure");
            figures.append(QString::fromUtf8(m_config.totalPrefix) + *text);
        }
    } catch (const std::exception&) {
        // A partial list and total would pass for the whole.
        for (QLabel* figure : std::as_const(m_totals))
            figure->clear();
        ShowMessage(MsgArchiveAccess);
        filled(false);
        return;
    }
    // Unsorted windows keep the archive's own order.
    if (m_config.sorted)
        SortEntries(entries);
    for (const ListEntry& e : entries)
        m_lines.append(e.line);
    m_list->addItems(m_lines);
    m_list->setCurrentRow(0);
    // figures holds one text per total, since the loop above either completes for every sum or
    // throws.
    for (qsizetype i = 0; i < m_totals.size(); ++i)
        m_totals[i]->setText(figures.at(i));
    if (m_panInfo)
        m_panInfo->setText(QString::fromUtf8(m_config.countPrefix) + QString::number(listedCount())
                           + QString::fromUtf8(m_config.countSuffix));
    filled(true);
    // Once a fill completes, the selection panel is hidden for good; nothing here shows it again.
    if (m_panSelezione) {
        m_panSelezione->hide();
        m_panContainer->show();
    }
    m_trova->setFocus(Qt::OtherFocusReason);
}

void SummaryWindow::btnTrovaClick()
{
    // Whether the list is empty is decided from m_lines, not from the widget.
    if (m_lines.isEmpty()) {
        if (m_config.plainEmptyFind)
            ShowMessage(MsgSearchEmptyList);
        else
            MessageDlg(MsgType::Information, MsgSearchEmptyList);
        return;
    }
    // m_lastSearch carries the previous key from one click to the next; fill clears it.
    SelectNextMatch(m_list, m_lines, m_trova->text(), m_lastSearch);
}

QString SummaryWindow::printTitle() const
{
    // The title ends with the criterion as shown, which is the noCriterion text or a heading set
    // by setHeading when one applies.
    return QString::fromUtf8(m_config.printTitle) + Trim(m_titTipologia->text());
}

QStringList SummaryWindow::printLines() const
{
    QStringList printed = m_lines + QStringList{QString::fromUtf8(m_config.separator)} + trailer();
    for (qsizetype i = 0; i < m_totals.size(); ++i)
        printed.append(QString::fromUtf8(m_config.totals[i].printed) + Trim(m_totals[i]->text()));
    return printed;
}

void SummaryWindow::btnStampaClick()
{
    // Without printEmpty set, an empty list prints anyway.
    if (m_config.printEmpty && m_lines.isEmpty()) {
        MessageDlg(MsgType::Warning, QString::fromUtf8(m_config.printEmpty));
        return;
    }
    // The confirmation is asked only when configured; any answer but Yes cancels the print.
    if (m_config.printConfirm
        && MessageDlg(MsgType::Confirmation, QString::fromUtf8(m_config.printConfirm)) != MsgAnswer::Yes)
        return;
    ListPrint(printTitle(), printLines());
}

void SummaryWindow::done(int result)
{
    // done runs on accept and reject alike, so every close drops the list; the next programmatic
    // show fills it again.
    m_list->clear();
    m_lines.clear();
    QDialog::done(result);
}

}  // namespace motrivo
