/*
 * Builds list lines, tests search criteria, orders lists and drives the find box. LineBuilder
 * turns field names into indices once, when it is made, and each call then writes trimmed field
 * texts into one reserved buffer. Criteria and MatchCriteria share one rule: the hits must reach
 * the number of criteria that are not blank. ContainsFolded folds only the text it searches, so
 * every caller passes a needle already lowered with LowerAZ. SortEntries and ListLess give the
 * same order by two different routes.
 */
#include "listrules.h"

#include "text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace motrivo {

QString FitColumn(const QString& text, int width)
{
    // A zero or negative width gives the empty text rather than a cut.
    if (width <= 0)
        return QString();
    QString out = text.left(width);
    if (out.size() < width)
        out.append(QString(width - out.size(), u' '));
    return out;
}

QString JoinFields(const QString& first, const QString& second)
{
    return Trim(first) + u' ' + Trim(second);
}

namespace {

// Throws instead of returning -1, so a misspelt name in a part table fails when the builder is
// made rather than reading a wrong column for each record.
int fieldIndex(const RecordLayout& layout, const char* name)
{
    const int i = layout.indexOf(QLatin1String(name));
    if (i < 0)
        throw std::invalid_argument(std::string("no field ") + name);
    return i;
}

// Only ASCII A-Z is folded; accented letters are compared as they are.
inline char16_t foldAZ(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

inline char16_t upperAZ(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

}  // namespace

LineBuilder::LineBuilder(const RecordLayout& layout, std::span<const LinePart> parts)
{
    for (const LinePart& p : parts) {
        Step s;
        s.kind = p.kind;
        s.width = p.width;
        if (p.kind == LinePart::LabelPart) {
            s.label = QString::fromUtf8(p.text);
        } else {
            s.field = fieldIndex(layout, p.text);
            // A null second leaves s.second at -1, which operator() reads as a one-field column;
            // the joiner is kept in label.
            if (p.second) {
                s.second = fieldIndex(layout, p.second);
                s.label = QString::fromUtf8(p.joiner);
            }
        }
        m_steps.append(s);
    }
}

QString LineBuilder::operator()(const Record& record) const
{
    // Built in place, without a text per column: a list of 20 000 records
    // builds 20 000 lines while the user waits.
    QString line;
    line.reserve(160);
    for (const Step& s : m_steps) {
        switch (s.kind) {
        case LinePart::LabelPart:
            line += s.label;
            break;
        case LinePart::ColumnPart: {
            const qsizetype start = line.size();
            line += TrimView(record.value(s.field));
            if (s.second >= 0) {
                line += s.label;
                line += TrimView(record.value(s.second));
            }
            // resize pads or cuts in one step. For example, width 5 over "Rossi Mario" keeps
            // "Rossi", and a negative width is taken as 0, so the column adds nothing.
            line.resize(start + qMax(0, s.width), u' ');  // as FitColumn
            break;
        }
        case LinePart::TailPart:
            line += TrimView(record.value(s.field));
            break;
        }
    }
    return line;
}

bool ContainsFolded(const QString& text, const QString& loweredNeedle)
{
    const qsizetype n = loweredNeedle.size();
    // Also keeps last from going negative.
    if (n == 0 || n > text.size())
        return false;
    const char16_t* hay = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* needle = reinterpret_cast<const char16_t*>(loweredNeedle.constData());
    const qsizetype last = text.size() - n;
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype k = 0;
        // needle[k] is not folded, so an upper-case letter in the needle never matches anything.
        while (k < n && foldAZ(hay[i + k]) == needle[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

void Criteria::add(const QString& field, const QString& typed)
{
    const int index = m_layout->indexOf(field);
    if (index < 0)
        throw std::invalid_argument("no field " + field.toStdString());
    // The field is checked before the blank test, so an unknown field throws even when nothing was
    // typed.
    if (Trim(typed).isEmpty())
        return;  // neither counted nor ever a hit
    ++m_filled;
    m_items.append({index, LowerAZ(typed)});
}

bool Criteria::matches(const Record& record) const
{
    int hits = 0;
    for (const Item& item : m_items)
        if (ContainsFolded(record.value(item.field), item.lowered))
            ++hits;
    // With no items m_filled is 0, so every record matches.
    return hits >= m_filled;
}

bool MatchCriteria(const QStringList& typed, const QStringList& fields)
{
    int filled = 0;
    int hits = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (Trim(typed.at(i)).isEmpty())
            continue;
        ++filled;
        // A criterion beyond the end of fields counts as filled but never hits. For example, three
        // filled texts against two fields give at most 2 hits against 3, so the result is false.
        if (i < fields.size() && ContainsFolded(fields.at(i), LowerAZ(typed.at(i))))
            ++hits;
    }
    return hits >= filled;
}

bool ListLess(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = upperAZ(pa[i]);
        const char16_t cb = upperAZ(pb[i]);
        if (ca != cb)
            return ca < cb;
    }
    // On a shared start the shorter text comes first, so "AB" sorts before "ABC".
    return a.size() < b.size();
}

void SortEntries(QVector<ListEntry>& entries)
{
    // Each line folded once instead of at every comparison, and the folded
    // lines compared by UTF-16 code as ListLess does; the file order breaks
    // ties, as a stable sort would keep it.
    struct Keyed {
        QString key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        keyed.push_back({UpperAZ(entries.at(i).line), i});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        // Comparing UpperAZ keys case-sensitively by UTF-16 code gives the same order as ListLess.
        const int order = QString::compare(x.key, y.key, Qt::CaseSensitive);
        return order < 0 || (order == 0 && x.index < y.index);
    });
    QVector<ListEntry> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& k : keyed)
        sorted.append(std::move(entries[k.index]));
    entries = std::move(sorted);
}

int FindNext(const QStringList& lines, int selected, const QString& typed, QString& lastSearch)
{
    const int count = int(lines.size());
    if (count == 0)
        return -1;
    if (selected < 0 || selected >= count)
        selected = 0;
    const QString search = LowerAZ(typed);
    const bool sameText = search == lastSearch;
    // lastSearch is updated even for an empty text, so text typed again after clearing the box
    // counts as new.
    lastSearch = search;
    if (search.isEmpty())
        return selected;
    // A new text examines line 0 first; the same text starts after the
    // selected line and examines it last.
    const int first = sameText ? selected + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int i = (first + step) % count;
        if (ContainsFolded(lines.at(i), search))
            return i;
    }
    return selected;
}

}  // namespace motrivo
