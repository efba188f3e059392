#include "cp1252.h"

#include <array>

namespace motrivo {
namespace {

// 0x80-0x9F; the five unassigned bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t decodeByte(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char16_t(b);
}

int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

}  // namespace

QString FromCp1252(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(decodeByte(static_cast<unsigned char>(data[i])));
    return out;
}

void AppendCp1252(QByteArray& out, QStringView text)
{
    // One byte per character at most: written into place, not appended one
    // by one, since every record saved and every export cell passes here.
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* dst = out.data() + at;
    const char16_t* src = text.utf16();
    const qsizetype size = text.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        // A character outside the BMP is one character to the user: one '?'.
        if (QChar::isHighSurrogate(src[i]) && i + 1 < size && QChar::isLowSurrogate(src[i + 1]))
            ++i;
        const int b = encodeChar(src[i]);
        dst[n++] = b < 0 ? '?' : char(b);
    }
    out.truncate(at + n);
}

QByteArray ToCp1252(const QString& text)
{
    QByteArray out;
    AppendCp1252(out, text);
    return out;
}

bool FitsCp1252(const QString& text)
{
    for (QChar c : text)
        if (!FitsCp1252(c))
            return false;
    return true;
}

bool FitsCp1252(QChar c)
{
    return encodeChar(c.unicode()) >= 0;
}

}  // namespace motrivo
