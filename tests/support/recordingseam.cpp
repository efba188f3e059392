/*
 * Records what the program asks the seam for and answers each request from the front of its
 * scripted queue. Without a scripted answer a default applies: OK or Yes for boxes, cancel for
 * input and open-file, print for the print dialog, Rejected for modal dialogs, and direct drawing
 * for previews. The last seam constructed is remembered, so ExpectScriptUsed can find it and fail
 * a test that left part of its script unused.
 */
#include "recordingseam.h"

#include "ui/previewwindow.h"
#include "ui/resources.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTest>
#include <QUrl>

namespace motrivo {

namespace {

// Set by each constructor and cleared only by the seam it points to.
RecordingSeam* g_installed = nullptr;

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

}  // namespace

QString KindName(MessageKind kind)
{
    // Listed in the order of the MessageKind enumerators, so the enum's value is the index.
    static const char* const names[] = {"warning", "error",    "information", "confirmation", "plain",
                                        "input",   "openfile", "printdialog", "none"};
    return QLatin1String(names[int(kind)]);
}

char* toString(MessageKind kind)
{
    // qstrdup gives QTest a heap copy, which QTest frees after printing the failure.
    return qstrdup(KindName(kind).toLatin1().constData());
}

RecordingSeam::RecordingSeam()
{
    g_installed = this;
}

RecordingSeam::~RecordingSeam()
{
    // An older seam destroyed after a newer one was built leaves the pointer on the newer one.
    if (g_installed == this)
        g_installed = nullptr;
}

RecordingSeam* RecordingSeam::install(const QString& folder)
{
    InitResources();
    auto seam = std::make_unique<RecordingSeam>();
    seam->folder = QDir(folder).absolutePath() + u'/';
    RecordingSeam* raw = seam.get();
    installSeam(std::move(seam));
    return raw;
}

RecordingSeam* RecordingSeam::installed()
{
    return g_installed;
}

void RecordingSeam::clear()
{
    clearScript();
    messages.clear();
    modals.clear();
    opened.clear();
    sounds.clear();
    soundStops = 0;
    previews = 0;
    quits = 0;
}

void RecordingSeam::clearScript()
{
    answers.clear();
    openFileAnswers.clear();
    inputAnswers.clear();
    printAnswers.clear();
    m_modals.clear();
    m_previews.clear();
}

QStringList RecordingSeam::unused() const
{
    static const char* const answerNames[] = {"OK", "Cancel", "Yes", "No"};
    QStringList left;
    for (MsgAnswer a : answers)
        left << QStringLiteral("message answer ") + QLatin1String(answerNames[int(a)]);
    for (const QString& a : openFileAnswers)
        left << QStringLiteral("open-file answer ") + (a.isEmpty() ? QStringLiteral("(cancel)") : Quoted(a));
    for (const auto& [given, text] : inputAnswers)
        left << QStringLiteral("input answer ") + (given ? Quoted(text) : QStringLiteral("(cancel)"));
    for (bool print : printAnswers)
        left << QStringLiteral("print-dialog answer ") + (print ? QStringLiteral("print") : QStringLiteral("cancel"));
    for (size_t i = 0; i < m_modals.size(); ++i)
        left << QStringLiteral("modal handler");
    for (size_t i = 0; i < m_previews.size(); ++i)
        left << QStringLiteral("preview handler");
    return left;
}

MsgAnswer RecordingSeam::messageDlg(MsgType type, const QString& text)
{
    static const MessageKind kinds[] = {MessageKind::Warning, MessageKind::Error, MessageKind::Information,
                                        MessageKind::Confirmation};
    messages.append({kinds[int(type)], text});
    if (!answers.empty()) {
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Without a scripted answer, a confirmation counts as Yes and any other box as OK.
    return type == MsgType::Confirmation ? MsgAnswer::Yes : MsgAnswer::Ok;
}

void RecordingSeam::showMessage(const QString& text)
{
    messages.append({MessageKind::Plain, text});
}

bool RecordingSeam::inputQuery(const QString& caption, const QString& prompt, QString* value)
{
    messages.append({MessageKind::Input, caption + u'|' + prompt});
    if (inputAnswers.empty())
        return false;
    const auto a = inputAnswers.front();
    inputAnswers.pop_front();
    // value is written only for a given answer and a non-null pointer. A cancelled answer leaves
    // it as it was.
    if (a.first && value)
        *value = a.second;
    return a.first;
}

QString RecordingSeam::openFileName(const QString& caption, const QString&)
{
    messages.append({MessageKind::OpenFile, caption});
    if (openFileAnswers.empty())
        return QString();
    const QString a = openFileAnswers.front();
    openFileAnswers.pop_front();
    return a;
}

int RecordingSeam::execModal(QDialog* dialog)
{
    // Recorded even when no handler is queued, with the title the dialog has at this moment.
    modals.append({dialog->objectName(), dialog->windowTitle()});
    if (m_modals.empty())
        return QDialog::Rejected;
    auto handler = std::move(m_modals.front());
    m_modals.pop_front();
    // The result starts as Rejected, so a handler that never closes the dialog gets Rejected. The
    // dialog is shown while the handler runs and hidden once it returns.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    const int result = handler(dialog);
    dialog->hide();
    return result;
}

void RecordingSeam::openUrl(const QUrl& target)
{
    opened.append(target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded));
}

bool RecordingSeam::printDialog(QPrinter*)
{
    messages.append({MessageKind::PrintDialog, QString()});
    // Without a scripted answer the print dialog counts as confirmed, and printing goes on.
    if (printAnswers.empty())
        return true;
    const bool a = printAnswers.front();
    printAnswers.pop_front();
    return a;
}

void RecordingSeam::printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint)
{
    // Counted before either path, so previews includes both direct drawing and shown windows.
    ++previews;
    if (m_previews.empty()) {
        paint(printer);
        return;
    }
    auto handler = std::move(m_previews.front());
    m_previews.pop_front();
    // The window exists only while the handler runs, and its parent is the active window.
    PreviewWindow window(printer, paint, QApplication::activeWindow());
    window.show();
    handler(&window);
    window.hide();
}

void RecordingSeam::playSound(const QString& path)
{
    sounds.append(path);
}

void RecordingSeam::stopSound()
{
    ++soundStops;
}

void ExpectScriptUsed(std::source_location where)
{
    RecordingSeam* seam = RecordingSeam::installed();
    if (!seam)
        return;
    const QStringList left = seam->unused();
    // The leftovers are read before they are dropped, so they can be named in the failure message.
    seam->clearScript();
    if (!left.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("the test ended with its script unused: ") + left.join(u", ")),
                     where.file_name(), int(where.line()));
}

}  // namespace motrivo
