#include "recordingseam.h"

#include "common/resources.h"

#include <QDir>
#include <QPrinter>

namespace motrivo {

RecordingSeam* RecordingSeam::install(const QString& folder)
{
    InitResources();
    auto seam = std::make_unique<RecordingSeam>();
    seam->folder = QDir(folder).absolutePath() + u'/';
    RecordingSeam* raw = seam.get();
    installSeam(std::move(seam));
    return raw;
}

void RecordingSeam::clear()
{
    messages.clear();
    modals.clear();
    opened.clear();
    sounds.clear();
    answers.clear();
    m_modals.clear();
}

MsgAnswer RecordingSeam::messageDlg(MsgType type, const QString& text)
{
    static const char* const kinds[] = {"warning", "error", "information", "confirmation"};
    messages.append({QLatin1String(kinds[int(type)]), text});
    if (!answers.empty()) {
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return type == MsgType::Confirmation ? MsgAnswer::Yes : MsgAnswer::Ok;
}

void RecordingSeam::showMessage(const QString& text)
{
    messages.append({QStringLiteral("plain"), text});
}

bool RecordingSeam::inputQuery(const QString& caption, const QString& prompt, QString* value)
{
    messages.append({QStringLiteral("input"), caption + u'|' + prompt});
    if (inputAnswers.empty())
        return false;
    const auto a = inputAnswers.front();
    inputAnswers.pop_front();
    if (a.first && value)
        *value = a.second;
    return a.first;
}

QString RecordingSeam::openFileName(const QString& caption, const QString&)
{
    messages.append({QStringLiteral("openfile"), caption});
    if (openFileAnswers.empty())
        return QString();
    const QString a = openFileAnswers.front();
    openFileAnswers.pop_front();
    return a;
}

int RecordingSeam::execModal(QDialog* dialog)
{
    modals.append({dialog->objectName(), dialog->windowTitle()});
    if (m_modals.empty())
        return QDialog::Rejected;
    auto handler = std::move(m_modals.front());
    m_modals.pop_front();
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    const int result = handler(dialog);
    dialog->hide();
    return result;
}

void RecordingSeam::shellOpen(const QString& command)
{
    opened.append(command);
}

bool RecordingSeam::printDialog(QPrinter*)
{
    messages.append({QStringLiteral("printdialog"), QString()});
    if (printAnswers.empty())
        return true;
    const bool a = printAnswers.front();
    printAnswers.pop_front();
    return a;
}

void RecordingSeam::printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint)
{
    ++previews;
    paint(printer);
}

void RecordingSeam::playSound(const QString& path)
{
    sounds.append(path);
}

void RecordingSeam::stopSound()
{
    ++soundStops;
}

}  // namespace motrivo
