// Any bytes decoded under every layout: the length bytes may say more than
// the field's width, and a record read from an archive and re-encoded must
// decode to the same texts.
#include "fuzzcommon.h"

#include <QByteArray>

using namespace motrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const RecordLayout* layout : fuzz::Layouts()) {
        // Short inputs are completed with zeros; long ones give the start.
        QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(qMin<size_t>(size, layout->size())));
        if (bytes.size() < layout->size())
            bytes.append(QByteArray(layout->size() - bytes.size(), '\0'));

        const Record eager = layout->decode(bytes);
        const Record lazy(*layout, bytes.constData());
        for (int i = 0; i < layout->fieldCount(); ++i) {
            const QString text = lazy.value(i);
            FUZZ_CHECK(text.size() <= layout->field(i).width);
            FUZZ_CHECK(text == eager.value(i));
            FUZZ_CHECK(text == layout->fieldText(bytes.constData(), i));
        }
        const QByteArray again = layout->encode(eager);
        FUZZ_CHECK(again.size() == layout->size());
        FUZZ_CHECK(layout->decode(again).values() == eager.values());
    }
    return 0;
}
