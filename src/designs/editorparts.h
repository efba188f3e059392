#pragma once
// The parts an editor window is composed of besides its fields: a strip of
// command pictures (a column down the side of a record editor, a row along
// the top of a document editor), the arrow strip with lblPosizione and its
// navigation rule, the guard around a command's archive work and the steps
// of a save. The status strip is in hints.h, the fields in editorfield.h.
#include "ui/seam.h"

#include <QList>
#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace motrivo {

class Record;
class RecordLayout;
class StatusHints;

// A command picture: the picture under :/icons/, the caption shown with it
// and the status hint.
struct PictureCommand {
    const char* name;     // cmdNuovo, cmdWeb
    const char* icon;
    const char* caption;  // "Nuovo"; nullptr: the picture alone (the arrows)
    const char* hint;
};

// A button beside a field: a push button ("Calcola", a check) takes the
// focus when clicked, so the field being typed in is left and its leave
// rule runs; a small picture (an import) takes none, as the commands.
enum class ButtonKind { Button, Picture };
struct EditorButton {
    const char* name;    // btnCalcola, impFornitore
    const char* beside;  // the control it sits right of
    const char* icon = "";        // picture under :/icons/; empty: the caption alone
    const char* caption = nullptr;  // "Calcola", "+"
    const char* hint = nullptr;
    ButtonKind kind = ButtonKind::Button;
};

// A button beside a field as its row says, named, with its hint: a small
// picture, or a caption alone on a raised button, which reads as a command
// and not as loose words beside the field.
QToolButton* MakeFieldButton(QWidget* parent, const EditorButton& button, StatusHints* hints);

// A named strip of command pictures, in the order they are added. A column
// shows each caption beside its picture, a row under it.
class CommandStrip {
public:
    // The pictures of a row of commands, sized so that the sixteen of the
    // invoice's toolbar and their captions fit the panel's width.
    static constexpr int kRowPicture = 32;

    CommandStrip(QWidget* parent, const char* name, Qt::Orientation orientation, StatusHints* hints,
                 int pictureSize = kRowPicture);

    QWidget* widget() const { return m_strip; }
    QToolButton* add(const PictureCommand& command);
    void addWidget(QWidget* widget);

private:
    QWidget* m_strip;
    QBoxLayout* m_box;
    Qt::Orientation m_orientation;
    StatusHints* m_hints;
    int m_pictureSize;
};

// What an arrow does, from the number in lblPosizione (0 for a new record)
// and the archive's record count.
enum class Step { First, Previous, Next, Last };
struct StepOutcome {
    int read = 0;              // the record to read and show; 0: none
    bool archiveEmpty = false;  // MsgArchiveEmpty is shown
    bool clearsPosition = false;  // lblPosizione is emptied (Next on an empty archive)
    bool operator==(const StepOutcome&) const = default;
};
StepOutcome NavigationStep(Step step, int position, int count);

// The four arrows around lblPosizione (bold, centred): cmdPrimo,
// cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo. lblPosizione is empty
// for a new record, otherwise the number of the record on screen.
// The arrows' pictures and hints, in the order of Step.
extern const PictureCommand RecordArrows[4];

class ArrowStrip {
public:
    ArrowStrip(QWidget* parent, const char* name, StatusHints* hints,
               const PictureCommand (&arrows)[4] = RecordArrows);

    QWidget* widget() const { return m_strip.widget(); }
    QToolButton* arrow(Step step) const { return m_arrows[int(step)]; }
    int position() const;
    void setPosition(int number);
    void clear();
    // One arrow's work on the archive: the step's record is read and
    // decoded whole before show() fills the window with it, then
    // lblPosizione follows and an empty archive is reported. A failure shows
    // MsgArchiveAccess in the given box and changes nothing.
    void go(Step step, const QString& archive, const RecordLayout& layout, MsgType box,
            const std::function<void(const Record&)>& show);

private:
    CommandStrip m_strip;
    QToolButton* m_arrows[4] = {};
    QLabel* m_posizione = nullptr;
};

// Runs one command's archive work; any failure shows MsgArchiveAccess in
// the given box and tells the command to leave the window alone.
bool ArchiveGuard(MsgType box, const std::function<void()>& work);

// A field that must not be empty (trimmed) for a save, with its warning;
// with a minimum length, one that must not be shorter.
struct RequiredField {
    const char* control;
    const char* message;
    int minLength = 1;
};
struct RequiredControl {
    QWidget* control;
    QString message;
    int minLength = 1;
};
// The first control found empty (or short) gets its warning and the focus: false then.
bool RequiredFilled(const QList<RequiredControl>& required);

// The archive step of a save: the record overwrites record `position`, or
// is appended when position is 0. The number it now has, or 0 when the
// archive refused it (the message has been shown).
int StoreRecord(const QString& archive, const RecordLayout& layout, int position, const Record& record, MsgType box);
// The message that ends a save: changes saved over a record, or the
// section's own words for an appended one (nullptr: inserted).
void ShowSaved(int previousPosition, const char* appended = nullptr);

}  // namespace motrivo
