/*
 * Runs an editor's export through the recording seam. The answers and the modal hook are set
 * before Esporta is clicked, because that click opens the export window modally.
 */
#include "exporttests.h"

#include "fixtures.h"

#include <QDialog>

namespace motrivo::test {

QByteArray ExportFromEditor(RecordingSeam* seam, QWidget* editor, const QString& file, std::deque<MsgAnswer> answers,
                            const std::function<void(TfrmExport*)>& look)
{
    seam->answers = std::move(answers);
    seam->onModal([&](QDialog* d) {
        if (look)
            look(qobject_cast<TfrmExport*>(d));
        Click(d, QStringLiteral("cmdEsporta"));
        return 0;
    });
    Click(editor, QStringLiteral("cmdEsporta"));
    // ReadFile gives an empty array when the export wrote no such file.
    return ReadFile(seam->folder + file);
}

}  // namespace motrivo::test
