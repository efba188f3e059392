#pragma once
// The layout the four number checks share: a picture, an instruction, one
// large edit, "Controlla" and "Chiudi". Each check turns the edit's text into
// a verdict: the message to show and whether the dialog stays open so the
// user can correct the value.
#include "ui/keyrules.h"
#include "ui/seam.h"
#include "ui/windowkinds.h"

#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace motrivo {

struct CheckVerdict {
    MsgType type = MsgType::Warning;
    QString text;
    bool stayOpen = false;
};

struct CheckDialogLayout {
    const char* formName;
    const char* caption;
    const char* instruction;
    const char* editName;
    int maxLength;  // typing stops there; a value set by the opener stays whole
    bool upperCase;
    KeyRule keys;
    const char* picture;
};

class CheckDialog : public FixedDialog {
    Q_OBJECT
public:
    using Check = std::function<CheckVerdict(const QString& text)>;
    CheckDialog(const CheckDialogLayout& layout, Check check, QWidget* owner);

    // The opener's value, whole: the length check must see what was passed.
    void setValue(const QString& value);
    QLineEdit* edit() const { return m_edit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnControllaClick();

    Check m_check;
    QLineEdit* m_edit;
    QPushButton* m_controlla;
};

}  // namespace motrivo
