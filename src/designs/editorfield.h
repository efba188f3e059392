#pragma once
// One field of an editor: the control of a record field (edit, combo, memo
// or check box) with what acts on it while it is typed in and when it is
// left: its key rule, typing rules, length limit, focus frame and leave
// rule. The record editor lays fields out in frames; a document editor lays
// the same parts out in item lines.
#include "ui/keyrules.h"
#include "core/record.h"

#include <QFlags>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace motrivo {

// A label shows a field the program alone writes (a line amount, a total).
enum class FieldKind { Edit, Combo, Memo, Check, Label };

// Typing rules beyond the key rule: what happens to the text, and when.
enum class TypingRule : unsigned {
    UpperOnKey = 1u << 0,        // trimmed and upper-cased after each keystroke
    UpperOnRelease = 1u << 1,    // upper-cased after each key release
    TrimOnRelease = 1u << 2,     // trimmed after each key release
    UpperOnLeave = 1u << 3,      // upper-cased when the field loses the focus
    TrimOnLeave = 1u << 4,       // trimmed when the field loses the focus
    ClearListOnFocus = 1u << 5,  // a combo's list selection goes as it takes the focus
};
Q_DECLARE_FLAGS(TypingRules, TypingRule)
Q_DECLARE_OPERATORS_FOR_FLAGS(TypingRules)

// How the field's width in the record limits its text.
enum class LengthLimit {
    Width,       // the maximum length, for typing and for text the program sets
    TypingOnly,  // typing stops at the width; a longer text a picker writes stays whole and the save cuts it
    // As TypingOnly, but a typed or pasted insertion that would pass the
    // width is refused whole rather than cut (the priced documents).
    WholeInsertions,
    Unlimited,   // no limit on screen; the save cuts the text
};

// One control of a record field. Its record field is the control's name
// without its kind prefix, and that field's width is its length limit.
struct EditorField {
    const char* control = nullptr;  // txtCognome; none: the fields after it start a new line
    const char* caption = nullptr;  // the label above the control, or the check box's own text
    FieldKind kind = FieldKind::Edit;
    KeyRule rule = KeyRule::None;
    TypingRules typing = {};
    LengthLimit limit = LengthLimit::Width;
    // A combo's list, "|"-separated, or blank-separated when no item holds a
    // blank; a check box's stored texts "ticked|unticked" when not "Sì"/"No".
    const char* items = nullptr;
    const char* hint = nullptr;    // status hint under the pointer
    const char* suffix = nullptr;  // words right of the control, as a unit ("%", "pezzi rimasti.")
    const char* blank = "";        // its text on a blank record ("0", "0,00")
    // Its text rewritten when the user leaves it (rounding, zero for blank).
    QString (*onLeave)(const QString& text) = nullptr;
    bool framed = true;  // the yellow focus frame behind it while it has the focus
    int length = 0;      // the limit when it is not the record field's width (the DDT's number and date)
    // A duplicate keeps its text; false: it gets its blank text back (a due
    // date and time that a repeated appointment changes).
    bool keptByDuplicate = true;
    // The characters an edit longer than kShownWhole shows whole (a fiscal
    // code in a field of 30); 0: none, its text scrolls as a name's does.
    int shownWhole = 0;
    // Where an edit or a label keeps its text (figures centred or to the
    // right); none: the control's own way, to the left.
    Qt::Alignment align = {};
    // A column of item lines: its width in the window's units; 0: a share
    // of the line after its record width.
    int columnWidth = 0;
};

// An edit of up to this many characters (a code, a number, a date: a
// fiscal code is the longest) is never narrower than its whole text.
inline constexpr int kShownWhole = 16;

// A caption stands close above its field: the frames of the largest record
// then fit the panel, also the shorter one of a window above a taskbar.
constexpr int kCaptionGap = 1;

// Whether controls name fields of a layout, for the static_asserts next to
// the editors' tables.
namespace EditorChecks {
constexpr bool NamesField(std::string_view control, std::span<const FieldSpec> layout)
{
    if (control.size() <= 3)
        return false;
    const std::string_view field = control.substr(3);
    for (const FieldSpec& spec : layout) {
        const std::string_view name = spec.name;
        if (spec.repeat == 1 && field == name)
            return true;
        if (spec.repeat > 1 && field.size() == name.size() + 2 && field.starts_with(name)) {
            const int n = (field[name.size()] - '0') * 10 + (field[name.size() + 1] - '0');
            if (n >= 1 && n <= spec.repeat)
                return true;
        }
    }
    return false;
}
// A column of item lines: control + NN names element NN of a field repeated
// once for each of the count lines.
constexpr bool NamesLineField(std::string_view control, int count, std::span<const FieldSpec> layout)
{
    if (control.size() <= 3)
        return false;
    for (const FieldSpec& spec : layout)
        if (control.substr(3) == spec.name)
            return spec.repeat == count;
    return false;
}
}  // namespace EditorChecks


// Between two lines of fields.
inline constexpr EditorField NextLine{};

// A field built from its row: the control named after it, with its length
// limit (0: none), key rule, typing rules, focus frame and leave rule.
class FieldPart {
public:
    FieldPart(QWidget* parent, const EditorField& spec, int width);

    const EditorField& spec() const { return m_spec; }
    QWidget* control() const { return m_control; }
    // The edit typed in: the control itself or a combo's edit; nullptr for a memo or check box.
    QLineEdit* edit() const { return m_edit; }
    QComboBox* combo() const;
    // Whether the field is an edit of the Enter chain (not a check box or label).
    bool chained() const { return m_spec.kind != FieldKind::Check && m_spec.kind != FieldKind::Label; }
    bool hasFocus() const;

    // The text of a blank record; a check box unticked.
    void blank();
    // What leaving the field does to its text, for a field still being typed in.
    void leave();

private:
    const EditorField& m_spec;
    std::function<QString(const QString&)> m_leave;  // the table's leave rule, or a list-only combo's
    QWidget* m_control = nullptr;
    QLineEdit* m_edit = nullptr;
};

// The part of the named control among an editor's fields; a name that is
// not there stops the program: the editor's table is written wrong.
const FieldPart& PartNamed(const std::vector<std::unique_ptr<FieldPart>>& parts, const char* control,
                           const char* form);
// The same for an editor's own buttons and pictures.
QAbstractButton* ButtonNamed(const QHash<QString, QAbstractButton*>& buttons, const char* name, const char* form);

// Drops a combo's list selection and keeps the text typed in it.
void ClearSelection(QComboBox* combo);
// The same each time the combo takes the focus, however it comes (Tab,
// Enter, a click): its list then opens with no item chosen, and Down starts
// again from the first item.
void ClearSelectionOnFocus(QComboBox* combo);

// The words of the tables of fields, for `using namespace FieldTables;`.
namespace FieldTables {
using enum FieldKind;
using enum KeyRule;
using enum TypingRule;
using enum LengthLimit;
}  // namespace FieldTables

}  // namespace motrivo
