#pragma once
// Driving the search and list windows in tests: a session scripted for the
// next modal list window, double clicks on its lines, stand-in targets.
#include "recordingseam.h"

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace motrivo {
class ListWindow;
}

namespace motrivo::test {

// The next modal dialog, activated as the user's would be; `session` plays
// the user, and its result is returned.
void OnActiveDialog(RecordingSeam* seam, std::function<void(QDialog*)> session);
// The next modal dialog is a list window: it is activated as the user's
// window would be, `session` plays the user, and its result is returned.
void OnListWindow(RecordingSeam* seam, std::function<void(ListWindow*)> session);
// A click on line `row` of lstRecords (the article imports show it).
void ClickRow(QWidget* window, int row);
// A double click on line `row` of lstRecords, as the platform delivers it.
void DoubleClickRow(QWidget* window, int row);
// A stand-in for a long-lived window: one control per name, by its prefix
// (chk a check box, lbl and mem a label, anything else an edit), each but
// the check boxes holding `text`.
QWidget* StandInWindow(const QStringList& controls, const QString& text = QString());
// What a pick wrote into the stand-ins registered under `targets`: each of
// `controls` holds the text `writes` gives it ("txtMarca=Iveco") in the window
// named `window`, and `untouched` everywhere else. The first control that
// differs, as "window.control: text, expected ...", or "" when none does.
QString StandInDifference(const QStringList& targets, const QStringList& controls, const QString& window,
                          const QStringList& writes, const QString& untouched);

}  // namespace motrivo::test
