#include "valoretotale.h"

#include "trovaattrezzature.h"

#include "core/archive.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "ui/seam.h"
#include "core/text.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>

#include <array>
#include <cmath>

namespace motrivo {
namespace {

// Code, make and model, assistance telephone, value, then the notes.
constexpr std::array<LinePart, 10> kValueLine = {
    LineLabel("Cod. "),          LineColumn("Codice", 25), LineLabel("  "), LineColumn("Marca", 30),
    LineLabel("  Tel. ass. "),   LineColumn("TelAss", 15), LineLabel("  Valore: \u20AC "),
    LineColumn("Euro", 12),      LineLabel("  "),          LineTail("Note"),
};

QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

std::optional<QString> TotalValueText(double total)
{
    const std::optional<QString> text = SumAmountText(total, 4);
    if (!text)
        return std::nullopt;
    return QStringLiteral("\u20AC ") + Trim(*text);
}

TfrmValoreTotale::TfrmValoreTotale(QWidget* owner)
    : ListWindow(EquipmentList("frmValoreTotale", QStringLiteral("Calcolo valore totale attrezzature"), kValueLine,
                               [this](const Record& r) { return addValue(r); }),
                 owner)
{
    setFixedSize(862, 590);
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("bakBottom"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(BoldLabel(strip, "titValoreTotale", QStringLiteral("VALORE TOTALE:")));
    m_lblTotale = BoldLabel(strip, "lblTotale", QStringLiteral("0,00"));
    m_lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_lblTotale, 1);
    // Under the list, above the count and the find box.
    QWidget* results = findChild<QWidget*>(QStringLiteral("panContainer"));
    static_cast<QBoxLayout*>(results->layout())->insertWidget(1, strip);
}

bool TfrmValoreTotale::addValue(const Record& record)
{
    const QString value = record.value(QStringLiteral("Euro"));
    if (Trim(value).isEmpty())
        return false;
    double amount = 0;
    if (!ParseNumber(value, &amount))
        throw ArchiveError("value does not read");
    m_total += amount;
    // Past the range of a figure the sum is no total: as for a value that
    // does not read, no part of the list passes for the whole.
    if (!std::isfinite(m_total))
        throw ArchiveError("the total leaves the range of a figure");
    return true;
}

void TfrmValoreTotale::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_total = 0;
        m_lblTotale->setText(QStringLiteral("0,00"));
    }
    ListWindow::showEvent(event);
}

void TfrmValoreTotale::filled(bool complete)
{
    // A value that does not read leaves no total rather than the sum of the
    // records before it passing for the whole inventory. A sum whose fifteen
    // digits round past the largest figure is no total either, not one of 0.
    const std::optional<QString> total = complete ? TotalValueText(m_total) : std::nullopt;
    m_lblTotale->setText(total.value_or(QString()));
    if (complete && !total)
        ShowMessage(MsgArchiveAccess);
}

QString TfrmValoreTotale::printTitle() const
{
    return QStringLiteral("Valore totale attrezzature: ") + Trim(m_lblTotale->text());
}

}  // namespace motrivo
