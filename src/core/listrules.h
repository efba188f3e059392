#pragma once
// The rules behind every search and list window, apart from the widgets:
// the columns of a list line, the criteria test, the list order and the find
// box. QtCore only.
#include "record.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <span>

namespace motrivo {

// text followed by blanks and cut, so that it is exactly width characters.
QString FitColumn(const QString& text, int width);
// Two trimmed field texts joined by one blank, not trimmed again: an empty
// first field leaves a leading blank.
QString JoinFields(const QString& first, const QString& second);

// One part of a list line, in a window's table:
//   LineColumn("Cognome", "Nome", 30), LineLabel("  Tel. "), LineTail("Note").
struct LinePart {
    enum Kind { ColumnPart, LabelPart, TailPart };
    Kind kind;
    const char* text;              // field name, or the label's literal text
    const char* second = nullptr;  // a column of two joined fields
    int width = 0;
    const char* joiner = " ";      // between the two trimmed fields
};
constexpr LinePart LineColumn(const char* field, int width) { return {LinePart::ColumnPart, field, nullptr, width}; }
constexpr LinePart LineColumn(const char* first, const char* second, int width, const char* joiner = " ")
{
    return {LinePart::ColumnPart, first, second, width, joiner};
}
constexpr LinePart LineLabel(const char* text) { return {LinePart::LabelPart, text}; }
constexpr LinePart LineTail(const char* field) { return {LinePart::TailPart, field}; }

// Builds the lines of one layout from a table of parts; field names are
// looked up once, not per record.
class LineBuilder {
public:
    LineBuilder(const RecordLayout& layout, std::span<const LinePart> parts);
    QString operator()(const Record& record) const;

private:
    struct Step {
        LinePart::Kind kind;
        int field = -1;
        int second = -1;
        int width = 0;
        QString label;  // the label, or the joiner of a two-field column
    };
    QVector<Step> m_steps;
};

// True when loweredNeedle occurs in text with A-Z folded to a-z; an empty
// needle occurs nowhere.
bool ContainsFolded(const QString& text, const QString& loweredNeedle);

// The criteria of a search. A record is listed when the criteria that hit
// reach the number of criteria not blank once trimmed, so no criterion lists
// every record. A criterion hits when its text as typed (not trimmed),
// folded A-Z, occurs in the field's folded text; a criterion of blanks alone
// never hits (it would otherwise let a record through with a filled
// criterion missing).
class Criteria {
public:
    explicit Criteria(const RecordLayout& layout) : m_layout(&layout) {}
    void add(const QString& field, const QString& typed);
    int filledCount() const { return m_filled; }
    bool matches(const Record& record) const;

private:
    struct Item {
        int field;
        QString lowered;
    };
    const RecordLayout* m_layout;
    QVector<Item> m_items;
    int m_filled = 0;
};

// The same test on plain texts: typed[i] against fields[i].
bool MatchCriteria(const QStringList& typed, const QStringList& fields);

// List order: character by character by UTF-16 code, a-z compared as A-Z,
// so accented letters come after Z and a leading blank first.
bool ListLess(const QString& a, const QString& b);

// A list line and the 1-based number of the record it was read from.
struct ListEntry {
    QString line;
    int record = 0;
};
// Sorts by ListLess; equal lines keep their file order.
void SortEntries(QVector<ListEntry>& entries);

// The find box: the line to select for the typed text. A new text (folded
// A-Z) searches from the first line, the same text from the line after the
// selected one, going on from the top after the last and walking the list at
// most once. When nothing matches the selection stays (the first line when
// none was selected). -1 for an empty list. lastSearch becomes the folded
// text.
int FindNext(const QStringList& lines, int selected, const QString& typed, QString& lastSearch);

}  // namespace motrivo
