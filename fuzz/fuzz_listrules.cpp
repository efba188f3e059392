// The list-line and criteria rules on any texts: the input's lines are the
// typed criteria, the field texts, the list to sort and to search.
#include "fuzzcommon.h"

#include "core/listrules.h"

#include <algorithm>
#include <array>

using namespace motrivo;

namespace {
constexpr std::array<LinePart, 4> kParts = {LineColumn("Cognome", "Nome", 30), LineLabel("  Tel. "),
                                            LineColumn("TelCel", 12), LineTail("Note")};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(u'\n');
    const int width = size > 0 ? data[0] % 64 : 0;

    for (const QString& line : lines) {
        FUZZ_CHECK(FitColumn(line, width).size() == width);
        JoinFields(line, text);
        FUZZ_CHECK(!ContainsFolded(line, QString()));
        FUZZ_CHECK(!ListLess(line, line));
    }

    // Half the lines as what was typed, half as the fields.
    const qsizetype half = lines.size() / 2;
    const QStringList typed = lines.mid(0, half);
    const QStringList fields = lines.mid(half, half);
    MatchCriteria(typed, fields);

    QVector<ListEntry> entries;
    for (qsizetype i = 0; i < lines.size(); ++i)
        entries.append(ListEntry{lines[i], int(i + 1)});
    SortEntries(entries);
    for (qsizetype i = 1; i < entries.size(); ++i) {
        FUZZ_CHECK(!ListLess(entries[i].line, entries[i - 1].line));
        if (entries[i].line == entries[i - 1].line)
            FUZZ_CHECK(entries[i].record > entries[i - 1].record);
    }

    QStringList sorted;
    for (const ListEntry& e : entries)
        sorted.append(e.line);
    QString last;
    int selected = -1;
    for (const QString& t : lines.mid(0, 4)) {
        selected = FindNext(sorted, selected, t, last);
        FUZZ_CHECK(selected >= -1 && selected < sorted.size());
    }

    // A customer record from the bytes, listed through a line table and
    // tested against criteria from the lines.
    const RecordLayout& layout = *fuzz::Layouts().front();
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(qMin<size_t>(size, layout.size())));
    bytes.append(QByteArray(layout.size() - bytes.size(), '\0'));
    const Record record = layout.decode(bytes);
    const LineBuilder builder(layout, kParts);
    builder(record);
    Criteria criteria(layout);
    for (qsizetype i = 0; i < qMin<qsizetype>(lines.size(), layout.fieldCount()); ++i)
        criteria.add(layout.field(int(i)).name, lines[i]);
    criteria.matches(record);
    return 0;
}
