/*
 * Builds the tyre dialog from the kFields table, one labelled row per entry in Enter-chain order,
 * and moves the six values between it and its parent widget by control name. OpenDatiPneumatici
 * constructs it over the editor and calls prefill, which copies each editorControl's trimmed text
 * into the matching dialog control, then runs it modally. applica copies the trimmed dialog texts
 * back under the editorControl names and accepts; nothing else here writes to the editor.
 */
#include "datipneumatici.h"

#include "ui/controls.h"
#include "designs/editorfield.h"
#include "ui/keyrules.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace motrivo {
namespace {

// One row of the dialog: control names the dialog's widget, editorControl the parent's widget it
// mirrors, and a non-null unit adds a label in the third grid column.
struct TyreField {
    const char* control;      // in the dialog
    const char* caption;
    const char* items;        // a drop-down list's items, nullptr for an edit
    int maxLength;
    const char* editorControl;
    const char* unit = nullptr;
};

// In the order of the Enter chain.
constexpr TyreField kFields[] = {
    {"txtMarca", "Marca:", nullptr, 250, "txtMarca"},
    {"txtModello", "Modello:", nullptr, 250, "txtModello"},
    {"txtConsumo", "Consumo:", "A B C D E F G", 12, "memConsumo"},
    {"txtAderenza", "Aderenza:", "A B C D E F G", 12, "memAderenza"},
    {"txtRumore", "Rumorosit\u00E0:", nullptr, 12, "memRumore", "dB"},
    {"txtOnde", "Onde nere:", "1 2 3", 12, "memOnde"},
};

}  // namespace

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* owner)
    : FixedDialog(QStringLiteral("frmDatiPneumatici"), QStringLiteral(" Dati pneumatici"), owner)
{
    auto* grid = new QGridLayout(this);
    auto* istruzioni = new QLabel(
        QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                       "modifiche."),
        this);
    istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    istruzioni->setWordWrap(true);
    grid->addWidget(istruzioni, 0, 0, 1, 3);
    QList<QWidget*> chain;
    int row = 1;
    // An entry with items gets an editable combo whose space-separated list becomes its choices,
    // so "1 2 3" gives three items; NoInsert and no completer keep typed text out of the list and
    // from being auto-completed. Other entries get a plain edit, and both kinds cap input at
    // maxLength.
    for (const TyreField& f : kFields) {
        QWidget* field = nullptr;
        if (f.items) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->addItems(QString::fromLatin1(f.items).split(u' '));
            combo->lineEdit()->setMaxLength(f.maxLength);
            ClearSelectionOnFocus(combo);
            field = combo;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setMaxLength(f.maxLength);
            field = edit;
        }
        field->setObjectName(QLatin1String(f.control));
        auto* caption = new QLabel(QString::fromUtf8(f.caption), this);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        if (f.unit)
            grid->addWidget(new QLabel(QLatin1String(f.unit), this), row, 2);
        AddFocusFrame(field);
        chain.append(field);
        ++row;
    }
    // Built in the table's order, so Enter walks from Marca down to Onde nere.
    SetEnterChain(chain);
    const ApplyButtons foot = makeApplyButtons();
    // The buttons take the row after the last field: row 7 for the six entries, below the
    // instructions in row 0.
    grid->addLayout(foot.row, row, 0, 1, 3);
    connect(foot.applica, &QPushButton::clicked, this, &TfrmDatiPneumatici::applica);
}

void TfrmDatiPneumatici::prefill()
{
    for (const TyreField& f : kFields)
        SetControlText(this, QLatin1String(f.control),
                       Trim(ControlText(parentWidget(), QLatin1String(f.editorControl))));
}

void TfrmDatiPneumatici::applica()
{
    for (const TyreField& f : kFields)
        SetControlText(parentWidget(), QLatin1String(f.editorControl),
                       Trim(ControlText(this, QLatin1String(f.control))));
    accept();
}

void TfrmDatiPneumatici::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    // Only a show the application itself requests resets the dialog; a spontaneous one from the
    // window system, such as restoring a minimized window, leaves selection and focus where the
    // user left them.
    if (event->spontaneous())
        return;
    for (QComboBox* combo : findChildren<QComboBox*>())
        ClearSelection(combo);
    Control(this, QLatin1String(kFields[0].control))->setFocus(Qt::OtherFocusReason);
}

void OpenDatiPneumatici(QWidget* editor)
{
    TfrmDatiPneumatici dialog(editor);
    dialog.prefill();
    RunModal(&dialog);
}

}  // namespace motrivo
