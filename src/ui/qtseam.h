/*
 * Declares the seam the running program uses: every call goes to a real Qt dialog, desktop
 * service, media player or the system clock.
 */
#pragma once
#include "seam.h"

class QMediaPlayer;
class QAudioOutput;

namespace motrivo {

class QtSeam : public Seam {
public:
    QtSeam();
    ~QtSeam() override;

    MsgAnswer messageDlg(MsgType type, const QString& text) override;
    void showMessage(const QString& text) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString* value) override;
    QString openFileName(const QString& caption, const QString& filter) override;
    int execModal(QDialog* dialog) override;
    void openUrl(const QUrl& target) override;
    bool printDialog(QPrinter* printer) override;
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override;
    void playSound(const QString& path) override;
    void stopSound() override;
    QDateTime now() override;
    QString programFolder() override;
    void quit() override;

private:
    // Both stay null until the first playSound creates them together. stopSound does nothing while
    // they are null.
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
};

}  // namespace motrivo
