#pragma once
// The record editor: the long-lived section window that shows one record of
// one archive at a time. It blanks itself for a new record, browses the
// archive with four arrows, saves (overwriting the record on screen or
// appending a new one), duplicates, attaches files and shows its help.
// A section is a configuration table plus the handlers truly its own;
// search, prints and export are hooks the section fills in.
#include "keyrules.h"
#include "record.h"
#include "seam.h"
#include "windowkinds.h"

#include <QHash>
#include <QList>

#include <array>
#include <cstddef>
#include <span>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace motrivo {

class RecordEditor;
class StatusHints;
struct ExportDefinition;
struct RecordPrintConfig;

enum class FieldKind { Edit, Combo, Memo, Check };

// Typing rules beyond the key rule, combined as bit flags.
namespace Typing {
constexpr unsigned UpperOnKey = 1u << 0;          // trimmed and upper-cased after each keystroke
constexpr unsigned UpperOnRelease = 1u << 1;      // upper-cased, not trimmed, after each key release
constexpr unsigned UpperTrimOnRelease = 1u << 2;  // trimmed and upper-cased after each key release
constexpr unsigned TrimOnRelease = 1u << 3;       // trimmed after each key release
constexpr unsigned TrimOnLeave = 1u << 4;         // trimmed when the field loses the focus
constexpr unsigned UpperTrimOnLeave = 1u << 5;    // trimmed and upper-cased when it loses the focus
constexpr unsigned ClearListOnFocus = 1u << 6;    // a combo's list selection goes as it takes the focus
constexpr unsigned NoMaxLength = 1u << 7;         // typing is not limited; the save cuts the text
// The width limits typing only: a longer text that a picker writes stays
// whole on screen (and in the prints), and the save cuts it.
constexpr unsigned TypingLimitOnly = 1u << 8;
}  // namespace Typing

// The words of a section's tables, for `using namespace EditorTables;`.
namespace EditorTables {
using enum FieldKind;
using enum KeyRule;
using namespace Typing;
}  // namespace EditorTables

// One control of a record field, listed in Tab order; the edits among them
// form the Enter chain in the same order. The field is the control's name
// without its kind prefix; its width in the layout is the control's maximum
// length.
struct EditorField {
    const char* control;  // txtCognome, txtProvRes, chkRicontatta
    const char* caption;  // the label above the control, or the check box's own text
    int section;          // 1-based frame down the left of the panel
    int row;              // row inside the frame
    FieldKind kind = FieldKind::Edit;
    KeyRule rule = KeyRule::None;
    unsigned typing = 0;
    const char* items = nullptr;  // a combo's list, blank-separated
    const char* hint = nullptr;   // status hint under the pointer
};

// A command or button of the section's own, with its picture and hint.
struct EditorButton {
    const char* name;    // cmdRicontatta, btnCodFisc, impAutomezzo
    const char* icon;    // picture under :/icons/
    const char* hint;
    const char* beside;  // the control it sits at the right of; nullptr: the command column
    void (*click)(RecordEditor& editor) = nullptr;  // nullptr: no action yet
    const char* text = nullptr;  // a caption on the button ("+", "Calcola"); an empty icon shows it alone
};

// A field with a text of its own on a blank record ("0", "0,00") and a
// rewrite of its text when the user leaves it (rounding, zero for blank).
struct FieldRule {
    const char* control;
    const char* blank = "";
    QString (*onLeave)(const QString& text) = nullptr;
};

// A hidden label holding a record field outside the table of controls (the
// attachments have theirs already). A blank record empties it; a duplicate
// keeps it or empties it.
struct HiddenField {
    const char* control;  // memConsumo, lblCartella
    bool keptByDuplicate;
};

// A field that must not be empty (trimmed) for a save, with its warning.
struct RequiredField {
    const char* control;
    const char* message;
};

struct EditorConfig {
    const char* form;     // frmClienti
    const char* title;    // caption after " Motrivo 3.0 - "
    const char* archive;  // file name in the program folder
    const RecordLayout& (*layout)();
    const char* callerTag;  // written into the dialogs the editor opens
    std::span<const EditorField> fields;
    std::span<const RequiredField> required;  // tested in this order
    std::span<const EditorButton> buttons;
    std::span<const char* const> sectionIcons;  // one picture per frame
    const char* decoration;  // picture above the frames
    const char* helpTitle;
    const char* helpText;  // paragraphs joined by "\r\n\r\n"
    bool attachments = true;
    bool clearListsOnShow = false;  // showing the window also clears the combos' list selection
    // The windows that other designs build for the section; nullptr: the command does nothing.
    const RecordPrintConfig& (*recordPrint)() = nullptr;  // print, preview and PDF of the sheet
    ExportDefinition (*exportDefinition)() = nullptr;     // the section's export window
    void (*search)(RecordEditor& editor) = nullptr;       // the section's search window
    std::span<const FieldRule> fieldRules = {};
    std::span<const HiddenField> hidden = {};
    bool previewCommand = true;  // cmdAnteprima among the commands
    bool pdfCommand = true;      // cmdPDF among the commands
    MsgType accessFailure = MsgType::Error;  // the box of the archive-access message
    // The section's own save steps, after the required fields and before the
    // record is collected; false stops the save (the hook has said why).
    bool (*beforeSave)(RecordEditor& editor) = nullptr;
};

// Joins two constant tables into one (shared rows with a section's own).
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Join(const std::array<T, A>& a, const std::array<T, B>& b)
{
    std::array<T, A + B> out{};
    for (std::size_t i = 0; i < A; ++i)
        out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A + i] = b[i];
    return out;
}

class RecordEditor : public SectionWindow {
    Q_OBJECT
public:
    explicit RecordEditor(const EditorConfig& config, QWidget* parent = nullptr);

    const EditorConfig& config() const { return m_config; }
    const RecordLayout& layout() const { return m_config.layout(); }
    QString archivePath() const;
    QString callerTag() const;

    // The number of the record on screen, 0 for a new, unsaved record.
    int position() const;
    // Loads a record that a search or list window picked: every field as
    // ShowRecord does, and its number into lblPosizione.
    void showArchived(const Record& record, int number);

    // The commands, as their pictures run them.
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();

protected:
    // Commands that other windows serve, as the configuration names them.
    virtual void search();
    virtual void preview();
    virtual void print();
    virtual void exportPdf();
    virtual void exportArchive();

    void showEvent(QShowEvent* event) override;

private:
    enum class Step { First, Previous, Next, Last };
    void navigate(Step step);
    void blankRecord();
    void clearLists();
    void focusFirst();

    void buildFields(QWidget* panel, QVBoxLayout* column);
    void buildButtons(QWidget* column, QVBoxLayout* commands);
    void buildNavigation(QWidget* strip, QHBoxLayout* arrows);
    QToolButton* addPicture(QWidget* parent, const char* name, const char* icon, const char* hint,
                            const char* text = nullptr);

    const EditorConfig& m_config;
    StatusHints* m_hints = nullptr;
    QLabel* m_posizione = nullptr;
    QList<QWidget*> m_chain;
    QList<QComboBox*> m_lists;
    QList<QLabel*> m_attachments;
    QList<QLabel*> m_droppedByDuplicate;  // attachments and hidden fields a duplicate empties
    QList<QLabel*> m_hidden;
    QHash<QString, QHBoxLayout*> m_cells;  // where a button beside a field goes
};

}  // namespace motrivo
