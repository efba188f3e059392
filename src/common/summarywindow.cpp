/*
 * Builds a maximised list dialog from a SummaryConfig and refills it each time the program shows
 * it. fill resets the list, total and search, then asks the subclass, through its virtual methods,
 * for the criterion, the archive path and the test for each record. It reads the archive record by
 * record, sums the configured amount field, sorts the lines and shows them. Find and print both
 * work from m_lines, which matches the list row for row. m_config is held by reference, so the
 * config must outlive the window.
 */
#include "summarywindow.h"

#include "archive.h"
#include "controls.h"
#include "fonts.h"
#include "listprint.h"
#include "listwindow.h"
#include "messages.h"
#include "numbers.h"
#include "seam.h"
#include "text.h"
#include "widgets.h"
#include "windowkinds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>

namespace motrivo {

SummaryWindow::SummaryWindow(const SummaryConfig& config, QWidget* owner)
    : QDialog(owner),
      m_config(config)
{
    setObjectName(QLatin1String(config.formName));
    setWindowTitle(SectionCaption(QString::fromUtf8(config.title)));
    // Qt::Window gives the dialog its own top-level frame, which the maximised state needs.
    setWindowFlags(Qt::Window);
    setWindowState(Qt::WindowMaximized);
    resize(1024, 768);

    m_grid = new QGridLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setFont(FixedFont(12));
    m_list->setSortingEnabled(false);  // the lines come sorted by the list order
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->addWidget(m_list, 0, 0, 1, 4);

    m_grid->addWidget(Named<QLabel>(this, "lblTipologia", QString::fromUtf8(config.criterionCaption)), 1, 0);
    m_titTipologia = Named<QLabel>(this, "titTipologia", QString::fromUtf8(config.noCriterion));
    m_grid->addWidget(m_titTipologia, 1, 1);
    m_grid->addWidget(Named<QLabel>(this, config.totalInfo, QString::fromUtf8(config.totalCaption)), 1, 2);
    m_totale = Named<QLabel>(this, config.totalLabel, QStringLiteral("0,00"));
    m_totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addWidget(m_totale, 1, 3);

    m_grid->addWidget(Named<QLabel>(this, "lblRigo01",
                           QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco "
                                          "da cercare e premere il pulsante Trova.")),
                      3, 0, 1, 4);
    m_grid->addWidget(Named<QLabel>(this, "lblRigo02",
                           QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                          "ricerca, fare di nuovo clic su Trova.")),
                      4, 0, 1, 4);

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
    m_grid->addLayout(commands, 5, 0, 1, 4);

    connect(trova, &QPushButton::clicked, this, &SummaryWindow::btnTrovaClick);
    connect(stampa, &QPushButton::clicked, this, &SummaryWindow::btnStampaClick);
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);
    connect(guida, &QToolButton::clicked, this, [this] { showHelp(); });
}

void SummaryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example when the window is restored from
    // minimised, so only a show made by the program rereads the archive.
    if (!event->spontaneous())
        fill();
}

void SummaryWindow::fill()
{
    // Everything is emptied before reading, so a failed read leaves no earlier list or total
    // behind.
    m_lastSearch.clear();
    m_trova->clear();
    m_totale->setText(QStringLiteral("0,00"));
    m_list->clear();
    m_lines.clear();
    // The title names the criterion asked for, whether or not a record
    // carries it.
    const QString shown = Trim(criterion());
    m_titTipologia->setText(shown.isEmpty() ? QString::fromUtf8(m_config.noCriterion) : shown);

    const RecordLayout& layout = m_config.layout();
    const LineBuilder line(layout, m_config.line);
    // The amount field's index is looked up once, not for each record.
    const int amount = layout.indexOf(QLatin1String(m_config.amountField));
    QVector<ListEntry> entries;
    double total = 0;
    try {
        // prepare runs inside the try, so anything it throws is handled as a read failure too.
        prepare();
        Archive archive(archivePath(), layout);
        archive.forEach([&](int number, const Record& r) {
            if (!accepts(r))
                return;
            double value = 0;
            // A single amount that does not parse aborts the whole fill through the catch, rather
            // than leaving a total that skipped it.
            if (!ParseNumber(r.value(amount), &value))
                throw ArchiveError("an amount is not a number");
            total += value;
            // Each line keeps its record's position in the archive, counted from 1, for the sort.
            entries.append({line(r), number});
        });
    } catch (const std::exception&) {
        // A partial list and total would pass for the whole.
        m_totale->clear();
        ShowMessage(MsgArchiveAccess);
        // The list is already empty at this point, and the subclass learns that it is incomplete.
        filled(false);
        return;
    }
    // Sorting happens only after the whole read, and m_lines is rebuilt in the sorted order, so
    // its entries and the list rows stay index for index.
    SortEntries(entries);
    for (const ListEntry& e : entries)
        m_lines.append(e.line);
    m_list->addItems(m_lines);
    m_list->setCurrentRow(0);
    m_totale->setText(QString::fromUtf8(m_config.totalPrefix) + NormalizeAmountText(FormatGeneral(total), 4));
    filled(true);
    m_trova->setFocus(Qt::OtherFocusReason);
}

void SummaryWindow::btnTrovaClick()
{
    if (m_lines.isEmpty()) {
        MessageDlg(MsgType::Information, MsgSearchEmptyList);
        return;
    }
    // m_lastSearch is emptied by each fill and passed along with the list, so that clicking Trova
    // again with the same key moves on to the next match, as the window's instructions say.
    SelectNextMatch(m_list, m_lines, m_trova->text(), m_lastSearch);
}

QString SummaryWindow::printTitle() const
{
    // The label's text is used, so the print title carries the noCriterion text when no criterion
    // was given.
    return QString::fromUtf8(m_config.printTitle) + Trim(m_titTipologia->text());
}

QStringList SummaryWindow::printLines() const
{
    return m_lines + QStringList{QString::fromUtf8(m_config.separator)} + trailer()
           + QStringList{QString::fromUtf8(m_config.totalLine) + Trim(m_totale->text())};
}

void SummaryWindow::btnStampaClick()
{
    // With printEmpty unset, an empty list prints without any warning.
    if (m_config.printEmpty && m_lines.isEmpty()) {
        MessageDlg(MsgType::Warning, QString::fromUtf8(m_config.printEmpty));
        return;
    }
    // Any answer other than Yes cancels the print.
    if (m_config.printConfirm
        && MessageDlg(MsgType::Confirmation, QString::fromUtf8(m_config.printConfirm)) != MsgAnswer::Yes)
        return;
    ListPrint(printTitle(), printLines());
}

void SummaryWindow::done(int result)
{
    // The lines are dropped on closing, and the next programmatic show reads them again.
    m_list->clear();
    m_lines.clear();
    QDialog::done(result);
}

}  // namespace motrivo
