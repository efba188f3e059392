#pragma once
// The typing rules of the edits: which keys a field lets through, Enter
// moving the focus along the window's chain, upper-casing while typing and
// the yellow frame behind the focused edit.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace motrivo {

enum class KeyRule {
    None,
    Digits,        // FilterDigitsKey: digits, Backspace, Delete, Left, Right
    Amount,        // FilterAmountKey: as Digits, and ","
    Alphanumeric,  // FilterAlphanumericKey: as Digits, and A-Z, a-z
    Description,   // FilterDescriptionKey: & / < > £ and accented letters swallowed
    Registry,      // FilterRegistryKey: as Description, and the degree sign
    // A combo whose value is chosen from its list, never typed: Left, Right
    // and the keys that open the list pass, Backspace and Delete empty the
    // whole text, every other key is swallowed. On leaving, a text that is
    // not (trimmed, letter case included) one of its items is emptied.
    ListOnly,
};

// Whether a key reaches the field under the rule. Enter, Tab and Backtab
// always pass (the window handles them).
bool KeyPasses(KeyRule rule, const QKeyEvent& event);
bool FilterDigitsKey(const QKeyEvent& e);
bool FilterAmountKey(const QKeyEvent& e);
bool FilterAlphanumericKey(const QKeyEvent& e);
bool FilterDescriptionKey(const QKeyEvent& e);
bool FilterRegistryKey(const QKeyEvent& e);

// Applies a key rule to an edit (or an editable combo's edit).
void SetKeyRule(QWidget* field, KeyRule rule);
// A limit on what the user types or pastes into the edit; text set by the
// program stays whole (setMaxLength would cut it too). An edit that would
// make the text longer than the limit, or than it already was, loses the
// characters inserted beyond it; with `whole`, it is refused altogether.
void LimitTyping(QLineEdit* edit, int limit, bool whole = false);
// The key rule never sees a paste: this refuses whole any edit by the user
// that would leave the text with anything but digits. Text set by the
// program is not checked.
void RefuseNonDigits(QLineEdit* edit);
// The leave rule of a ListOnly combo: the text when, trimmed, it is one of
// the items, otherwise the empty text.
QString KeepListed(const QStringList& items, const QString& text);
// After each keystroke the text becomes its trimmed, A-Z upper-cased self;
// untrimmed where blanks at the ends must stay while the user types.
void UpperCaseOnTyping(QLineEdit* edit, bool trim = true);
// Enter in each field moves the focus to the next, the last back to the first.
void SetEnterChain(const QList<QWidget*>& chain);
// Enter in the field moves the focus to `next` and no further: an edit that
// hands on to its command (Enter on the command does not lead back), or the
// open end of an item line (a check box, which has no key rule of its own).
void SetEnterNext(QWidget* field, QWidget* next);
// The field that Enter in this field moves the focus to, or nullptr.
QWidget* NextInChain(QWidget* field);
// Every Enter that moves the focus on moves it as Tab does: an edit (or an
// editable combo) reached this way has its text selected, so that typing
// replaces the "0" of a blank record instead of adding to it.
void FocusAsTab(QWidget* next);

// When the field (an edit or an editable combo) loses the focus, its text
// becomes rule(text); it runs after the focus frame is hidden.
void SetLeaveRule(QWidget* field, std::function<QString(const QString&)> rule);

// A hidden yellow frame named "eff" + the field's name without its kind
// prefix, 4 pixels larger on every side, shown while the field has the focus.
QWidget* AddFocusFrame(QWidget* field);
// How far the focus frame reaches out round its field on every side: a
// field needs this much room from its container's edge and from its
// neighbours for its frame to show whole.
constexpr int kFocusFrameWidth = 4;
QString FocusFrameName(const QString& fieldName);

}  // namespace motrivo
