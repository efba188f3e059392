/*
 * Lets the user pick a date and writes it into a field of another window. The caller hands over a
 * tag, which a hidden label keeps. On Importa the tag is looked up in a fixed table of targets.
 * The selected date's text then goes into the named control of the named registered window, and
 * the dialog closes as accepted. An unknown tag, or a control that can't be set, leaves the dialog
 * open with nothing written. The same table gives DateTargetWindows the window names to check.
 */
#include "calendario.h"

#include "common/callertag.h"
#include "common/controls.h"
#include "common/registry.h"
#include "common/seam.h"
#include "common/text.h"
#include "common/windownames.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace motrivo {
namespace {

// One target: the caller tag, the registered window's name and the objectName of the control that
// receives the date.
struct DateTarget {
    const char* tag;
    const char* window;
    const char* field;
};
// A new date field needs a row here. DateTargetWindows then lists its window too, since it reads
// this same table.
const DateTarget Targets[] = {
    {"dataddt", kTfrmDDT, "txtData"},
    {"attrezzature_data", kTfrmAttrezzature, "txtDataSca"},
    {"depositopne_datasca", kTfrmDepositoPne, "txtDataSca"},
};
// The tag is compared as written: a stray blank names no field.
constexpr TagRule kDateTagRule{false, Qt::CaseSensitive};

}  // namespace

QStringList DateTargetWindows()
{
    // The names come from the same table that btnImportaDataClick resolves against, so the check
    // and the lookup cannot disagree.
    return TargetWindows<DateTarget>(Targets);
}

TfrmCalendario::TfrmCalendario(QWidget* owner)
    : FixedDialog(QStringLiteral("frmCalendario"), QStringLiteral(" Importazione data"), owner)
{
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("Importare una data:"), this));

    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("recCalendario"));
    background->setStyleSheet(QStringLiteral("#recCalendario { background: #eef3fb; border-radius: 6px; }"));
    auto* inner = new QVBoxLayout(background);
    calAppuntamenti = new QCalendarWidget(background);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setSelectedDate(Today());
    inner->addWidget(calAppuntamenti);
    box->addWidget(background);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    // The label only stores the caller tag between setCallerTag and the click; it is never shown.
    lblMemory->hide();

    auto* buttons = new QHBoxLayout;
    auto* importa = new QPushButton(QStringLiteral("Importa"), this);
    importa->setObjectName(QStringLiteral("btnImportaData"));
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("btnAnnulla"));
    buttons->addStretch();
    buttons->addWidget(importa);
    buttons->addWidget(annulla);
    box->addLayout(buttons);

    connect(importa, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // The size is fixed only after every widget is added, so the size hint covers the whole
    // layout.
    setFixedSize(sizeHint());
}

void TfrmCalendario::setCallerTag(const QString& tag)
{
    lblMemory->setText(tag);
}

void TfrmCalendario::btnImportaDataClick()
{
    // An unknown tag simply returns: the dialog stays open and no window is touched.
    const DateTarget* target = ResolveTag(lblMemory->text(), Targets, kDateTagRule);
    if (!target)
        return;
    QWidget* window = windows().get(QLatin1String(target->window));
    // If the control can't be set, the dialog stays open rather than closing as if the date had
    // been imported.
    if (!SetControlText(window, QLatin1String(target->field), DateText(calAppuntamenti->selectedDate())))
        return;
    // Accepted is reached only after a field received the date, so a caller seeing Accepted knows
    // a field changed.
    accept();
}

}  // namespace motrivo
