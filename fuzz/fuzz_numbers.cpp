// The amount parser, the general number format, rounding and the three
// normalisers on any text, and the format on any finite value: whatever the
// format writes, the parser reads back.
#include "fuzzcommon.h"

#include "core/numbers.h"
#include "core/text.h"

#include <cmath>
#include <cstring>

using namespace motrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const int digits = size > 0 ? data[0] % 8 : 2;

    double value = 0;
    if (ParseNumber(text, &value)) {
        FUZZ_CHECK(std::isfinite(value));
        // The extended reading of the same text is the value before it is stored.
        long double extended = 0;
        FUZZ_CHECK(ParseNumber(text, &extended));
        FUZZ_CHECK(std::isfinite(extended) && static_cast<double>(extended) == value);
        const QString written = FormatGeneral(value);
        double back = 0;
        FUZZ_CHECK(ParseNumber(written, &back) || std::fabs(value) > 1.79769313486231e308);
        FUZZ_CHECK(std::isfinite(RoundHalfUp(value, digits)) || std::fabs(value) > 1e300);
    }
    // A normalised amount reads back, except in exponent form, where the rule
    // appends its decimals after the exponent ("1E15,00") as the program always has.
    const QString amount = NormalizeAmountText(text, digits);
    FUZZ_CHECK(amount.isEmpty() || amount.contains(u'E') || ParseNumber(amount, &value));
    NormalizeAmountText(text, digits, BlankAmount::Zero);
    NormalizeIntegerText(text, QStringLiteral("1"));
    NormalizeIntegerText(text, QStringLiteral("0"), IntegerComma::Default);
    const QString decimal = NormalizeDecimalText(text, digits);
    FUZZ_CHECK(decimal.isEmpty() || Trim(decimal).isEmpty() || ParseNumber(decimal, &value));

    // Any finite double through the format. The 15 digits of the largest ones
    // round up past the double range (-1,79769313486232E308), which the parser
    // rightly refuses: the read-back holds below that.
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        if (std::isfinite(d)) {
            double back = 0;
            const bool read = ParseNumber(FormatGeneral(d), &back);
            FUZZ_CHECK(read || std::fabs(d) > 1.79769313486231e308);
            RoundHalfUp(d, digits);
        }
    }
    return 0;
}
