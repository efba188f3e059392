#pragma once
// The login window (the program's first window) and the password change.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace motrivo {

class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);
    // Empties the password, shows the window and gives the field the focus.
    void showAgain();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void updateOK();

    QLineEdit* txtPassword;
    QPushButton* cmdOK;
};

class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOKClick();
    void updateOK();

    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QPushButton* cmdOK;
};

}  // namespace motrivo
