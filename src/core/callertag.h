#pragma once
// Caller tags: the word an opener writes into a dialog's lblMemory to say
// which window takes the result. Every dialog resolves its tag here, from a
// table of its own; how the tag is compared is a parameter, not a copy.
#include "text.h"

#include <QString>
#include <QStringList>

#include <span>

namespace motrivo {

struct TagRule {
    bool trim = true;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
};

// Entry is any table row with a `const char* tag` member. Returns the row
// whose tag matches, or nullptr (an unknown tag writes nothing).
template <class Entry>
const Entry* ResolveTag(const QString& tag, std::span<const Entry> table, TagRule rule = {})
{
    const QString t = rule.trim ? Trim(tag) : tag;
    for (const Entry& e : table)
        if (t.compare(QLatin1String(e.tag), rule.caseSensitivity) == 0)
            return &e;
    return nullptr;
}

template <class Entry, std::size_t N>
const Entry* ResolveTag(const QString& tag, const Entry (&table)[N], TagRule rule = {})
{
    return ResolveTag(tag, std::span<const Entry>(table, N), rule);
}

// The windows a table's rows write into (a `const char* window` member), as
// the window registry names them: each must be registered, or its tag
// writes nowhere.
template <class Entry>
QStringList TargetWindows(std::span<const Entry> table)
{
    QStringList windows;
    for (const Entry& e : table)
        windows << QLatin1String(e.window);
    return windows;
}

}  // namespace motrivo
