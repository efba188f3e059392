#include "listtests.h"

#include "ui/registry.h"

#include <QDir>
#include <QFile>

namespace motrivo::test {

void ListTests::init()
{
    m_seam = PrintingSeam::install(m_dir.path());
    m_seam->clock = QDateTime(QDate(2026, 12, 10), QTime(8, 15, 0));
    QFile::remove(archive());
    QDir(archive()).removeRecursively();  // a case that put a folder in its place
    windows().clear();
    m_editor = StandInWindow(m_frame.controls);
    if (m_frame.prepare)
        m_frame.prepare(m_editor);
    windows().put(m_frame.editor, m_editor);
}

void ListTests::cleanup()
{
    ExpectScriptUsed();
    windows().clear();
}

QList<std::pair<QString, QString>> ListTests::opened() const
{
    QList<std::pair<QString, QString>> out;
    for (const RecordingSeam::Modal& m : m_seam->modals)
        out.append({m.name, m.caption});
    return out;
}

QStringList ListTests::messageTexts() const
{
    QStringList out;
    for (const RecordingSeam::Message& m : m_seam->messages)
        out << m.text;
    return out;
}

}  // namespace motrivo::test
