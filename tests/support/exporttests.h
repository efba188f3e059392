#pragma once
// An editor's export as the user runs it: Esporta in the editor, a look at
// the export window, then its Excel picture answered as given.
#include "recordingseam.h"

#include "designs/exportwindow.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>

namespace motrivo::test {

// The bytes of the program folder's file named `file` afterwards (empty
// when there is none).
QByteArray ExportFromEditor(RecordingSeam* seam, QWidget* editor, const QString& file,
                            std::deque<MsgAnswer> answers = {MsgAnswer::Yes, MsgAnswer::No},
                            const std::function<void(TfrmExport*)>& look = {});

}  // namespace motrivo::test
