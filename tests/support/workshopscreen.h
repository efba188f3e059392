#pragma once
// The screen most workshops have: 1366 x 768, less a taskbar, so that a
// maximised window gets a client area near 1366 x 700. A suite that checks
// how its windows read there runs on such a screen:
//   Q_CONSTRUCTOR_FUNCTION(UseWorkshopScreen)   // before QTEST_MAIN
// and asks for the faults of a shown window, each named on failure:
//   const QStringList faults = ScreenFaults(window);
//   QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
#include <QSize>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace motrivo::test {

constexpr QSize kWorkshopScreen{1366, 768};
constexpr QSize kWorkshopArea{1366, 700};

// Gives the offscreen platform (the one CTest runs on, or none chosen) a
// screen of kWorkshopScreen; another platform keeps its own screens. Must
// run before the application is made.
void UseWorkshopScreen();

// A text on one line, shortened for a message.
QString Plain(const QString& text);
// A control by its name, or by its kind, caption and container when the
// window left it unnamed (a field's caption label).
QString NameOf(const QWidget* w);
// How a control cuts its text in its own font, or empty when it shows it
// whole: a label (wrapped or rich), a button's caption with its icon, a
// group box's title, or the value or items of a short field, which hold
// codes, numbers and dates a user reads whole.
QString TextFault(const QWidget* w);
// How an edit cuts the text it holds, whatever that text (free words
// included), or empty when it shows it whole.
QString EditFault(const QLineEdit* e);

// Every text a label paints, measured in the room the label has as it
// paints it: the texts a window writes as it works (a period once the list
// is filled, a count, the hint of the command under the pointer) are read
// as the user sees them, not only the one a label holds when a test looks.
// Watches from the first call on; ScreenFaults starts it too.
void WatchPaintedTexts();
// The cut texts the labels of window have painted since the watch began,
// one line each.
QStringList PaintedTextFaults(const QWidget* window);
// Forgets what was painted so far: the next window is read afresh.
void ForgetPaintedTexts();
// Points at each shown control of window that writes a hint into the
// status line, as a user's pointer would, and lets the line paint it. The
// status lines keep their texts.
void PointAtEveryHint(QWidget* window);

// What keeps the user of a workshop screen from reading a shown, maximised
// top-level window whole, one line per fault: its frame larger than
// kWorkshopArea when given that area (its controls ask for more); there,
// and maximised on the whole screen, a named control lying outside the
// window or its panel, a label narrower or shorter than its text (or its
// wrapped lines), a button or field that cuts its text, a text a label
// painted cut (hints included). Empty when it reads whole. The window is
// left in the area, no longer maximised.
QStringList ScreenFaults(QWidget* window);

}  // namespace motrivo::test
