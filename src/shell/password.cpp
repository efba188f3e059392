/*
 * Implements the login window and the password-change window as fixed-size top-level widgets built
 * from the same helpers for the logo, the password fields and the buttons. Login passes the typed
 * text through UpperAZ and Trim and compares it with ReadStoredPassword. On a match, ShowInstead
 * replaces the login window with the kTfrmAvvio window; Cambia password swaps in the change window
 * the same way. The change window checks the old password against the store, then the new one
 * against its confirmation and the one-byte rule, and writes UpperAZ of the new text with
 * WriteStoredPassword. Closing the change window hides it and brings back the login window through
 * showAgain whenever windows() holds one.
 */
#include "password.h"

#include "crypt.h"

#include "ui/keyrules.h"
#include "ui/registry.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "ui/windowkinds.h"
#include "ui/windownames.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace motrivo {
namespace {

const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kLoginFailure = QStringLiteral(
    "Attenzione: si \u00E8 verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kWrongOldPassword = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non \u00E8 stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeFailure = QStringLiteral(
    "Attenzione: si \u00E8 verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
// The store keeps one byte per character.
const QString kUnstorableCharacters = QStringLiteral(
    "Attenzione: la nuova password contiene caratteri non ammessi. "
    "Utilizzare soltanto lettere, cifre e simboli dell'alfabeto latino.");
// Applied only to the three fields of the change window; the login field has no length limit.
constexpr int kMaxPasswordLength = 255;

// Requests a title bar without the default system buttons, and on Windows a frame that cannot be
// resized.
const Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                     | Qt::MSWindowsFixedSizeDialogHint;

QLabel* logo(QWidget* parent)
{
    return MakeImage(parent, QStringLiteral("imgLogo"), QStringLiteral(":/icons/logo.svg"), QSize(360, 80));
}

QLineEdit* passwordEdit(QWidget* parent, const QString& name, int pointSize)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setEchoMode(QLineEdit::Password);
    QFont f = e->font();
    f.setBold(true);
    f.setPointSize(pointSize);
    e->setFont(f);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Keeps any button from becoming the one that Enter presses; Enter is handled by returnPressed
    // and SetEnterChain instead.
    b->setAutoDefault(false);
    return b;
}

// Example: a password containing é (0xE9) passes, while one containing € (0x20AC) is rejected.
bool storable(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

}  // namespace

TfrmPassword::TfrmPassword(QWidget* parent)
    : QWidget(parent, kFixedWindow)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Motrivo 3.0 - Autenticazione"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    layout->addWidget(logo(this));
    layout->addWidget(new QLabel(QStringLiteral("Immetti la password e premi OK."), this));
    txtPassword = passwordEdit(this, QStringLiteral("txtPassword"), 14);
    layout->addWidget(txtPassword);

    auto* buttons = new QHBoxLayout;
    auto* change = button(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"));
    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    auto* quit = button(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    buttons->addWidget(change);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    AddFocusFrame(txtPassword);
    cmdOK->setEnabled(false);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    // Repeats updateOK's test, so Enter on an empty or blank field does nothing, just like the
    // disabled OK button.
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] {
        if (!Trim(txtPassword->text()).isEmpty())
            cmdOKClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(quit, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(change, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    // Keeps the layout's height but makes the window at least 440 pixels wide.
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs on every show, so the window is centred again each time it reappears.
    CentreOnScreen(this);
    txtPassword->setFocus();
}

void TfrmPassword::showAgain()
{
    // Cleared before showing, so no earlier attempt is visible when the window comes back.
    txtPassword->clear();
    show();
    activateWindow();
    txtPassword->setFocus();
}

void TfrmPassword::updateOK()
{
    cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty());
}

void TfrmPassword::cmdOKClick()
{
    try {
        const QString expected = ReadStoredPassword();
        // Uses the same UpperAZ and Trim steps that the change window applies before writing, so
        // the stored text and the typed text are compared alike.
        const QString typed = Trim(UpperAZ(txtPassword->text()));
        if (typed == expected) {
            ShowInstead(QLatin1String(kTfrmAvvio), this);
            return;
        }
        ShowMessage(kWrongPassword);
        txtPassword->clear();
        txtPassword->setFocus();
    } catch (const std::exception&) {
        ShowMessage(kLoginFailure);
    }
}

void TfrmPassword::cmdEsciClick()
{
    // Closing alone would only hide the window; seam().quit() then ends the program.
    close();
    seam().quit();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    ShowInstead(QLatin1String(kTfrmCambiaPassword), this);
}

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : QWidget(parent, kFixedWindow)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Cambia password"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(logo(this));
    // The order of this table sets the Enter chain and the chain indices that are read back into
    // the three members below.
    const struct { const char* name; const char* label; } fields[] = {
        {"txtPasswordOld", "Vecchia password:"},
        {"txtPasswordNew", "Nuova password:"},
        {"txtConferma", "Conferma nuova password:"},
    };
    QList<QWidget*> chain;
    for (const auto& f : fields) {
        layout->addWidget(new QLabel(QString::fromUtf8(f.label), this));
        QLineEdit* e = passwordEdit(this, QLatin1String(f.name), 12);
        e->setMaxLength(kMaxPasswordLength);
        layout->addWidget(e);
        AddFocusFrame(e);
        connect(e, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
        chain << e;
    }
    // Indices 0 to 2 follow the fields table, so reordering that table changes which member points
    // at which edit.
    txtPasswordOld = qobject_cast<QLineEdit*>(chain[0]);
    txtPasswordNew = qobject_cast<QLineEdit*>(chain[1]);
    txtConferma = qobject_cast<QLineEdit*>(chain[2]);
    SetEnterChain(chain);

    auto* buttons = new QHBoxLayout;
    auto* closeButton = button(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));
    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    buttons->addStretch();
    buttons->addWidget(closeButton);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    cmdOK->setEnabled(false);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
}

void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CentreOnScreen(this);
    // Every show starts with empty fields, so a reopened window never shows an earlier attempt.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    // Accepting the close and hiding the window keeps the object alive for its next opening, and
    // returns the user to the login window.
    event->accept();
    hide();
    if (auto* login = windows().get<TfrmPassword>())
        login->showAgain();
}

void TfrmCambiaPassword::updateOK()
{
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty()
                      && !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    try {
        // The old password is checked first; a mismatch clears only that field.
        if (ReadStoredPassword() != Trim(UpperAZ(txtPasswordOld->text()))) {
            ShowMessage(kWrongOldPassword);
            txtPasswordOld->clear();
            txtPasswordOld->setFocus();
            return;
        }
        const QString fresh = Trim(txtPasswordNew->text());
        // Compares the trimmed texts; a mismatch clears both the new field and the confirmation
        // and puts the focus back on the new field.
        if (fresh != Trim(txtConferma->text())) {
            ShowMessage(kNotConfirmed);
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        // Checks the trimmed text before UpperAZ; on failure every field keeps its text.
        if (!storable(fresh)) {
            MessageDlg(MsgType::Warning, kUnstorableCharacters);
            txtPasswordNew->setFocus();
            return;
        }
        // After a successful write, close() runs closeEvent, which brings the login window back.
        WriteStoredPassword(UpperAZ(fresh), PasswordStorePath());
        ShowMessage(kChanged);
        close();
    } catch (const std::exception&) {
        ShowMessage(kChangeFailure);
    }
}

}  // namespace motrivo
