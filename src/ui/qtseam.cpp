/*
 * Answers each seam call with the real Qt thing. Message, input, file and print dialogs run
 * modally over the active window, links go to the desktop, sounds go through one media player made
 * on first use, and the clock and folder come from Qt. Each dialog lives on the stack only for its
 * call.
 */
#include "qtseam.h"

#include "previewwindow.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace motrivo {

QtSeam::QtSeam() = default;
QtSeam::~QtSeam() = default;

MsgAnswer QtSeam::messageDlg(MsgType type, const QString& text)
{
    // The box's parent is whichever window is active, which may be none.
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    switch (type) {
    case MsgType::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Attenzione"));
        break;
    case MsgType::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Errore"));
        break;
    case MsgType::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informazione"));
        break;
    case MsgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Conferma"));
        break;
    }
    // Only a confirmation asks Yes or No. Every other kind offers Ok and Cancel, so a caller
    // compares the answer with the pair its kind carries.
    if (type == MsgType::Confirmation)
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    else
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    // Ok and any unexpected code land here, so both read as Ok.
    default: return MsgAnswer::Ok;
    }
}

void QtSeam::showMessage(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationName());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtSeam::inputQuery(const QString& caption, const QString& prompt, QString* value)
{
    bool ok = false;
    // The edit starts with the caller's value when one is given, and empty otherwise.
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                 QLineEdit::Normal, value ? *value : QString(), &ok);
    // On cancel, or with a null value, the caller's string is left as it was.
    if (ok && value)
        *value = answer;
    return ok;
}

QString QtSeam::openFileName(const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
}

int QtSeam::execModal(QDialog* dialog)
{
    return dialog->exec();
}

void QtSeam::openUrl(const QUrl& target)
{
    QDesktopServices::openUrl(target);
}

bool QtSeam::printDialog(QPrinter* printer)
{
    QPrintDialog dialog(printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void QtSeam::printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint)
{
    // The window holds its own copy of paint and is destroyed once the user closes it and this
    // call returns.
    PreviewWindow window(printer, paint, QApplication::activeWindow());
    window.exec();
}

void QtSeam::playSound(const QString& path)
{
    // Player and output are made on the first sound and then reused. The output is a child of the
    // player, and the player a child of the application object.
    if (!m_player) {
        m_player = new QMediaPlayer(qApp);
        m_audio = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_audio);
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void QtSeam::stopSound()
{
    if (m_player)
        m_player->stop();
}

QDateTime QtSeam::now()
{
    return QDateTime::currentDateTime();
}

QString QtSeam::programFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
}

void QtSeam::quit()
{
    QCoreApplication::quit();
}

}  // namespace motrivo
