#pragma once
// The seam for tests: records every interaction and answers from a script.
//   auto* s = RecordingSeam::install(folder);
//   s->answers.push_back(MsgAnswer::No);       // next message box answers No
//   s->onModal([](QDialog* d) { ...; return int(QDialog::Accepted); });
//   click...; QCOMPARE(s->lastMessage().text, ...);
// A test that ends with part of its script unused fails (ExpectScriptUsed).
#include "ui/seam.h"

#include <QDialog>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <deque>
#include <functional>
#include <source_location>

namespace motrivo {

class PreviewWindow;

// What the user was shown: the four message-box kinds, the plain box, and
// the input query, open-file and print dialogs. None stands for nothing
// shown, so that an empty lastMessage() matches no kind a test expects.
enum class MessageKind { Warning, Error, Information, Confirmation, Plain, Input, OpenFile, PrintDialog, None };

// "warning", "error", "information", "confirmation", "plain", "input",
// "openfile", "printdialog" or "none".
QString KindName(MessageKind kind);
// Lets QCOMPARE print a kind by its name when a comparison fails.
char* toString(MessageKind kind);

class RecordingSeam : public Seam {
public:
    struct Message {
        MessageKind kind = MessageKind::None;
        QString text;
    };
    struct Modal {
        QString name;     // the dialog's objectName
        QString caption;  // its window title when it was run
    };

    RecordingSeam();
    ~RecordingSeam() override;

    // Installs a fresh recording seam whose program folder is `folder`
    // (a trailing separator is added) and returns it.
    static RecordingSeam* install(const QString& folder);
    // The recording seam installed last, while it is installed.
    static RecordingSeam* installed();

    // Scripted answers, used in order; when empty, boxes answer OK and
    // confirmations Yes.
    std::deque<MsgAnswer> answers;
    std::deque<QString> openFileAnswers;  // empty text = cancelled
    std::deque<std::pair<bool, QString>> inputAnswers;
    std::deque<bool> printAnswers;  // print dialog: true = print
    // Scripted handlers for modal dialogs, used in order. A handler sees the
    // dialog as the user would (shown, not blocking) and returns its result.
    // Without a handler a dialog is recorded and returns Rejected.
    void onModal(std::function<int(QDialog*)> handler) { m_modals.push_back(std::move(handler)); }
    // Scripted handlers for preview windows, used in order. A handler sees
    // the program's own preview window around the pages, shown as the user
    // would see it; the window closes when it returns. Without a handler the
    // pages are drawn on the printer and no window is shown.
    void onPreview(std::function<void(PreviewWindow*)> handler) { m_previews.push_back(std::move(handler)); }

    QVector<Message> messages;
    QVector<Modal> modals;
    // What TMisc.Open handed to the desktop: a file as its path, any other
    // link as its encoded text.
    QStringList opened;
    QStringList sounds;  // paths played
    int soundStops = 0;
    int previews = 0;
    int quits = 0;
    QDateTime clock = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0));
    QString folder;

    Message lastMessage() const { return messages.isEmpty() ? Message{} : messages.last(); }
    // Empties every scripted queue and everything recorded.
    void clear();
    // Empties the scripted queues only.
    void clearScript();
    // What is left of the script, one line per answer or handler not used.
    QStringList unused() const;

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
    QDateTime now() override { return clock; }
    QString programFolder() override { return folder; }
    void quit() override { ++quits; }

private:
    std::deque<std::function<int(QDialog*)>> m_modals;
    std::deque<std::function<void(PreviewWindow*)>> m_previews;
};

// Fails the running test function when the installed recording seam still
// holds scripted answers or modal handlers: an answer no box asked for
// means the step the test meant to check never ran. Called from a test
// class's cleanup() and when an editor session ends; a test that has
// already failed is left with its first failure. The leftovers are dropped,
// so that they cannot answer for the next test function.
void ExpectScriptUsed(std::source_location where = std::source_location::current());

}  // namespace motrivo

Q_DECLARE_METATYPE(motrivo::MessageKind)
