// Windows-1252 both ways: every byte decodes to one character that encodes
// back to the same byte, and any text encodes to one byte per character
// (a pair of surrogates counting as one).
#include "fuzzcommon.h"

#include "core/cp1252.h"

using namespace motrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString decoded = FromCp1252(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(FitsCp1252(decoded));
    FUZZ_CHECK(ToCp1252(decoded) == bytes);

    const QString text = QString::fromUtf8(bytes);
    const QByteArray encoded = ToCp1252(text);
    FUZZ_CHECK(encoded.size() <= text.size());
    if (FitsCp1252(text))
        FUZZ_CHECK(FromCp1252(encoded) == text);
    return 0;
}
