/*
 * Builds and runs the dialog that edits a document editor's hidden block. OpenHiddenBlock reads
 * the block, puts the caller tag into the hidden lblMemory and each value into the field named by
 * its table entry, then runs the dialog modally. Applica hands the edit texts back to the editor
 * found in the window registry, but only when the tag resolves against the configuration. Either
 * way the dialog then closes with accept.
 */
#include "hiddenblock.h"

#include "core/callertag.h"
#include "ui/controls.h"
#include "documenteditor.h"
#include "editorfield.h"
#include "ui/keyrules.h"
#include "ui/registry.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace motrivo {

QString ClockText(const QDateTime& now)
{
    return QStringLiteral("Ore ") + TimeText(now.time()) + QStringLiteral(" del ") + DateText(now.date());
}

// m_config is a reference, so the configuration must outlive the dialog.
HiddenBlockDialog::HiddenBlockDialog(const HiddenBlockConfig& config, QWidget* owner)
    : FixedDialog(QLatin1String(config.form), QString::fromUtf8(config.caption), owner), m_config(config)
{
    setFixedSize(config.size);
    auto* column = new QVBoxLayout(this);
    auto* instructions =
        Named<QLabel>(this, QStringLiteral("lblIstruzioni"), QString::fromUtf8(config.instructions));
    instructions->setWordWrap(true);
    column->addWidget(instructions);
    // Hidden: holds the caller tag that btnApplicaClick resolves. OpenHiddenBlock sets it after
    // construction.
    m_memory = Named<QLabel>(this, QStringLiteral("lblMemory"));
    m_memory->hide();

    auto* body = new QHBoxLayout;
    column->addLayout(body);
    if (config.picture.name)
        body->addWidget(MakeImage(this, config.picture), 0, Qt::AlignTop);
    auto* grid = new QGridLayout;
    body->addLayout(grid, 1);
    QList<QWidget*> chain;
    for (const HiddenBlockField& f : config.fields) {
        auto* cell = new QGridLayout;
        cell->addWidget(new QLabel(QString::fromUtf8(f.caption), this), 0, 0, 1, 2);
        QWidget* field;
        QLineEdit* edit;
        // A listed field is an editable combo whose own line edit goes into m_edits, so the length
        // limit, upper-casing, clock and write-back treat it as a plain edit; index -1 starts it
        // with no item chosen.
        if (f.items) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            combo->addItems(QString::fromUtf8(f.items).split(u'\n'));
            combo->setCurrentIndex(-1);
            ClearSelectionOnFocus(combo);
            m_lists.push_back(combo);
            edit = combo->lineEdit();
            field = combo;
        } else {
            edit = new QLineEdit(this);
            field = edit;
        }
        // OpenHiddenBlock prefills each field by this name.
        field->setObjectName(QLatin1String(f.edit));
        edit->setMaxLength(f.maxLength);
        if (f.upperWhileTyping)
            UpperCaseOnTyping(edit, false);
        cell->addWidget(field, 1, 0);
        if (f.clock) {
            QToolButton* clock = MakePicture(this, QLatin1String(f.clock), QStringLiteral(":/icons/orologio.svg"),
                                             QString(), 24);
            cell->addWidget(clock, 1, 1);
            connect(clock, &QToolButton::clicked, this, [edit] { edit->setText(ClockText(Now())); });
        }
        grid->addLayout(cell, f.row, f.column);
        AddFocusFrame(field);
        chain.append(field);
        // Index i of m_edits is field i of the table, and so entry i of the hidden block written
        // back.
        m_edits.push_back(edit);
    }
    // Enter goes round the fields and never applies.
    SetEnterChain(chain);
    column->addStretch();
    const ApplyButtons foot = makeApplyButtons();
    column->addLayout(foot.row);
    connect(foot.applica, &QPushButton::clicked, this, &HiddenBlockDialog::btnApplicaClick);
}

void HiddenBlockDialog::showEvent(QShowEvent* event)
{
    // A spontaneous show, such as a restore by the window system, keeps the selection and focus
    // the user left.
    if (!event->spontaneous()) {
        for (QComboBox* list : m_lists)
            ClearSelection(list);
        if (!m_edits.empty())
            m_edits.front()->setFocus(Qt::OtherFocusReason);
    }
    FixedDialog::showEvent(event);
}

void HiddenBlockDialog::btnApplicaClick()
{
    // A one-entry span lets the shared tag resolution check the single configured tag. An
    // unresolved tag, or a registry window that is not a DocumentEditor, writes nothing.
    if (ResolveTag(m_memory->text(), std::span<const HiddenBlockConfig>(&m_config, 1))) {
        if (auto* editor = qobject_cast<DocumentEditor*>(windows().get(QLatin1String(m_config.window)))) {
            QStringList texts;
            for (const QLineEdit* edit : m_edits)
                texts.append(edit->text());
            editor->setHiddenBlock(texts);
        }
    }
    accept();
}

void OpenHiddenBlock(const HiddenBlockConfig& config, DocumentEditor* editor, const QString& tag)
{
    const QStringList block = editor->hiddenBlock();
    // The table and the editor's hidden labels are written apart: a field
    // too many or too few would put every value one place off.
    if (block.size() != qsizetype(config.fields.size()))
        qFatal("%s edits %zu fields, its editor holds %lld", config.form, config.fields.size(),
               static_cast<long long>(block.size()));
    // The dialog lives on this stack frame, so it is destroyed when RunModal returns, while config
    // still lives.
    HiddenBlockDialog dialog(config, editor);
    SetControlText(&dialog, QStringLiteral("lblMemory"), tag);
    // Field i gets block entry i; the size check above guarantees that each entry exists.
    for (std::size_t i = 0; i < config.fields.size(); ++i)
        SetControlText(&dialog, QLatin1String(config.fields[i].edit), block.at(qsizetype(i)));
    RunModal(&dialog);
}

}  // namespace motrivo
