#include "checkdialog.h"

#include "ui/fonts.h"
#include "ui/keyrules.h"
#include "ui/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace motrivo {
namespace {

// Limits what the user types or pastes, as a maximum length does: of an
// insertion only what fits is kept, and a full field takes nothing more. The
// opener's value is set past it and reaches the check whole (setMaxLength
// would cut it).
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QLineEdit* edit) : QValidator(edit), m_limit(limit), m_before(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
    }

    State validate(QString& input, int& pos) const override
    {
        // Within the limit, or shorter than before (an over-long value from
        // the opener can still be corrected).
        if (input.size() <= m_limit || input.size() <= m_before.size())
            return Acceptable;
        // The inserted text ends at the cursor; its tail is what does not fit.
        const qsizetype excess = input.size() - m_limit;
        if (m_before.size() >= m_limit || pos < excess)
            return Invalid;
        input.remove(pos - excess, excess);
        pos -= int(excess);
        return Acceptable;
    }

private:
    int m_limit;
    QString m_before;  // the text before the change being validated
};

}  // namespace

CheckDialog::CheckDialog(const CheckDialogLayout& layout, Check check, QWidget* owner)
    : FixedDialog(QLatin1String(layout.formName), QString::fromUtf8(layout.caption), owner),
      m_check(std::move(check))
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(20, 16, 20, 16);
    box->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->addWidget(MakeImage(this, QStringLiteral("imgLogo"), QString::fromLatin1(layout.picture), QSize(64, 64)));
    auto* instruction = new QLabel(QString::fromUtf8(layout.instruction), this);
    instruction->setWordWrap(true);
    top->addWidget(instruction, 1);
    box->addLayout(top);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QLatin1String(layout.editName));
    const QFont f = MappedFont(QStringLiteral("Courier New"), 20, true);
    m_edit->setFont(f);
    m_edit->setValidator(new TypingLimit(layout.maxLength, m_edit));
    m_edit->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QString(layout.maxLength, u'W')) + 16);
    if (layout.upperCase)
        UpperCaseOnTyping(m_edit);
    SetKeyRule(m_edit, layout.keys);
    box->addWidget(m_edit);

    auto* buttons = new QHBoxLayout;
    m_controlla = CommandButton(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    auto* chiudi = CommandButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    buttons->addStretch();
    buttons->addWidget(m_controlla);
    buttons->addWidget(chiudi);
    box->addLayout(buttons);

    PressOnEnter(m_controlla);
    PressOnEnter(chiudi);
    connect(m_edit, &QLineEdit::returnPressed, m_controlla, [this] { FocusAsTab(m_controlla); });
    connect(m_controlla, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void CheckDialog::setValue(const QString& value)
{
    // setText is validated too: the typing limit stands aside meanwhile.
    const QValidator* limit = m_edit->validator();
    m_edit->setValidator(nullptr);
    m_edit->setText(value);
    m_edit->setValidator(limit);
}

void CheckDialog::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    m_edit->setFocus();
}

void CheckDialog::btnControllaClick()
{
    const CheckVerdict verdict = m_check(m_edit->text());
    MessageDlg(verdict.type, verdict.text);
    if (verdict.stayOpen)
        m_edit->setFocus();
    else
        accept();
}

}  // namespace motrivo
