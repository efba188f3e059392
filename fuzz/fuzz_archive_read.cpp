// An archive file of any size under every layout, a partial tail included:
// whole records only are counted and read, a read past them throws
// ArchiveError, and the slices of forEach give the same records as one read.
#include "fuzzcommon.h"

#include "core/archive.h"

using namespace motrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto& layouts = fuzz::Layouts();
    const RecordLayout& layout = *layouts[data[0] % layouts.size()];
    // The file's length is what matters, so a few input bytes may stand for
    // many records: the second byte repeats the rest.
    const int repeat = size > 1 ? 1 + data[1] % 8 : 1;
    QByteArray content;
    for (int i = 0; i < repeat; ++i)
        content.append(reinterpret_cast<const char*>(data) + qMin<size_t>(size, 2),
                       qsizetype(size - qMin<size_t>(size, 2)));
    const QString path = fuzz::WriteScratch(content);

    RecordFile file(path, layout.size());
    const int count = file.count();
    FUZZ_CHECK(count == content.size() / layout.size());
    const QByteArray all = file.readAllRecords();
    FUZZ_CHECK(all == content.left(qsizetype(count) * layout.size()));
    for (int n : {0, count + 1, -1}) {
        bool threw = false;
        try {
            file.read(n);
        } catch (const ArchiveError&) {
            threw = true;
        }
        FUZZ_CHECK(threw);
    }
    if (count > 0)
        FUZZ_CHECK(file.read(count) == all.right(layout.size()));

    Archive archive(path, layout);
    int seen = 0;
    archive.forEach([&](int n, const Record& record) {
        FUZZ_CHECK(n == ++seen);
        const Record single = archive.read(n);
        for (int i = 0; i < layout.fieldCount(); ++i)
            FUZZ_CHECK(record.value(i) == single.value(i));
    });
    FUZZ_CHECK(seen == count);
    return 0;
}
