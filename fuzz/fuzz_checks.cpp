// The fiscal-code, VAT-number, card and IBAN checks on any text: a code or
// number that passes has the shape its check demands.
#include "fuzzcommon.h"

#include "core/text.h"
#include "core/numberchecks.h"

using namespace motrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString upper = UpperAZ(text);

    if (IsValidCodFisc(upper))
        FUZZ_CHECK(upper.size() == 16);
    if (IsValidPartitaIva(text)) {
        FUZZ_CHECK(text.size() == 11 && IsAllDigits(text));
        TaxOfficeName(Mid(text, 8, 3));
    }
    const int check = CheckCarta(text);
    FUZZ_CHECK(check >= -2 && check <= 7);
    CardFamily(check, Left(Trim(text), 2));

    const QString digits = IbanLettersToDigits(upper);
    FUZZ_CHECK(digits.size() >= upper.size() && digits.size() <= 2 * upper.size());
    const int remainder = IbanMod97(text);
    FUZZ_CHECK(remainder >= 0 && remainder < 97);
    IsValidIban(text);
    return 0;
}
