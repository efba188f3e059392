#include "riepilogo.h"

#include "menuriepilogo.h"
#include "schedaarticolo.h"

#include "common/archive.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/listprint.h"
#include "common/listwindow.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/seam.h"
#include "common/text.h"
#include "common/widgets.h"
#include "common/windowkinds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>

#include <array>

namespace motrivo {
namespace {

constexpr std::array<LinePart, 9> InventoryLine = {
    LineColumn("Codice", 30),   LineLabel("  "),            LineColumn("Marca", "Modello", 40),
    LineLabel("  Costo: \u20AC "), LineColumn("Costo", 12), LineLabel("  Giacenza: "),
    LineColumn("Giacenza", 12), LineLabel("  Valore: \u20AC "), LineTail("Valore"),
};

const QString kAllArticles = QStringLiteral("Tutti gli articoli in magazzino.");
const QString kEmptyInfo = QStringLiteral("Il presente inventario contiene 0 articoli.");

}  // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmRiepilogo"));
    setWindowTitle(SectionCaption(QStringLiteral("Inventario Merce")));
    setWindowFlags(Qt::Window);
    setWindowState(Qt::WindowMaximized);
    resize(1024, 768);

    auto* grid = new QGridLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setFont(FixedFont(12));
    m_list->setSortingEnabled(false);  // the lines come sorted by the list order
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(m_list, 0, 0, 1, 4);

    grid->addWidget(Named<QLabel>(this, "lblTipologia", QStringLiteral("Tipologia selezionata:")), 1, 0);
    m_titTipologia = Named<QLabel>(this, "titTipologia", kAllArticles);
    grid->addWidget(m_titTipologia, 1, 1);
    grid->addWidget(Named<QLabel>(this, "infValore", QStringLiteral("Valore totale:")), 1, 2);
    m_totale = Named<QLabel>(this, "lblTotale", QStringLiteral("0,00"));
    m_totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_totale, 1, 3);

    grid->addWidget(Named<QLabel>(this, "lblRigo01",
                         QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco "
                                        "da cercare e premere il pulsante Trova.")),
                    2, 0, 1, 4);
    grid->addWidget(Named<QLabel>(this, "lblRigo02",
                         QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                        "ricerca, fare di nuovo clic su Trova.")),
                    3, 0, 1, 4);

    auto* commands = new QHBoxLayout;
    m_trova = new QLineEdit(this);
    m_trova->setObjectName(QStringLiteral("txtTrova"));
    QPushButton* trova = CommandButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    QPushButton* stampa = CommandButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa inventario"));
    QPushButton* esci = CommandButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    QToolButton* guida = MakePicture(this, QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"), {}, 36);
    commands->addWidget(m_trova, 1);
    commands->addWidget(trova);
    commands->addStretch();
    commands->addWidget(stampa);
    commands->addWidget(esci);
    commands->addWidget(guida);
    grid->addLayout(commands, 4, 0, 1, 4);
    m_panInfo = Named<QLabel>(this, "panInfo", kEmptyInfo);
    grid->addWidget(m_panInfo, 5, 0, 1, 4);

    connect(trova, &QPushButton::clicked, this, &TfrmRiepilogo::btnTrovaClick);
    connect(stampa, &QPushButton::clicked, this, &TfrmRiepilogo::btnStampaClick);
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);
    connect(guida, &QToolButton::clicked, this, [this] { ShowInventoryHelp(this); });
}

void TfrmRiepilogo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        fill();
}

void TfrmRiepilogo::fill()
{
    m_lastSearch.clear();
    m_trova->clear();
    m_totale->setText(QStringLiteral("0,00"));
    m_list->clear();
    m_lines.clear();

    const QString filter = ControlText(parentWidget(), QStringLiteral("txtTipologia"));
    const bool all = Trim(filter).isEmpty();
    const QString lowered = LowerAZ(filter);
    // The title names the category asked for, whether or not any article
    // carries it.
    m_titTipologia->setText(all ? kAllArticles : Trim(filter));

    const RecordLayout& layout = TSchedaArticolo();
    const LineBuilder line(layout, InventoryLine);
    const int tipologia = layout.indexOf(QStringLiteral("Tipologia"));
    const int valore = layout.indexOf(QStringLiteral("Valore"));
    QVector<ListEntry> entries;
    double total = 0;
    try {
        Archive archive(ProgramFolder() + QLatin1String(MagazzinoArchive), layout);
        archive.forEach([&](int number, const Record& r) {
            if (!all && !ContainsFolded(Trim(r.value(tipologia)), lowered))
                return;
            double value = 0;
            if (!ParseNumber(r.value(valore), &value))
                throw ArchiveError("an article's value is not a number");
            total += value;
            entries.append({line(r), number});
        });
    } catch (const std::exception&) {
        // A partial list and total would pass for the whole stock.
        m_totale->clear();
        ShowMessage(MsgArchiveAccess);
        return;
    }
    SortEntries(entries);
    for (const ListEntry& e : entries)
        m_lines.append(e.line);
    m_list->addItems(m_lines);
    m_list->setCurrentRow(0);
    m_totale->setText(QStringLiteral("\u20AC ") + NormalizeAmountText(FormatGeneral(total), 4));
    m_panInfo->setText(QStringLiteral("Il presente inventario contiene ") + QString::number(m_lines.size())
                       + QStringLiteral(" articoli."));
    m_trova->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepilogo::btnTrovaClick()
{
    if (m_lines.isEmpty()) {
        MessageDlg(MsgType::Information, MsgSearchEmptyList);
        return;
    }
    SelectNextMatch(m_list, m_lines, m_trova->text(), m_lastSearch);
}

QString TfrmRiepilogo::printTitle() const
{
    return QStringLiteral("Inventario merce - Tipologia: ") + Trim(m_titTipologia->text());
}

QStringList TfrmRiepilogo::printLines() const
{
    return m_lines + QStringList{QStringLiteral("--------------------------"),
                                 QStringLiteral("VALORE TOTALE: ") + Trim(m_totale->text())};
}

void TfrmRiepilogo::btnStampaClick()
{
    ListPrint(printTitle(), printLines());
}

void TfrmRiepilogo::done(int result)
{
    m_list->clear();
    m_lines.clear();
    QDialog::done(result);
}

}  // namespace motrivo
