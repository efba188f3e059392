#include "checkdialog.h"

#include "dialogparts.h"

#include "common/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace motrivo {
namespace {

// Limits what the user types or pastes; QLineEdit::setText is not validated,
// so the opener's value reaches the check whole (setMaxLength would cut it).
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= m_limit ? Acceptable : Invalid;
    }

private:
    int m_limit;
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
    top->addWidget(PictureLabel(this, QStringLiteral("imgLogo"), QString::fromLatin1(layout.picture), 64));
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

    connect(m_edit, &QLineEdit::returnPressed, m_controlla, [this] { m_controlla->setFocus(); });
    connect(m_controlla, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

void CheckDialog::setValue(const QString& value)
{
    m_edit->setText(value);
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
