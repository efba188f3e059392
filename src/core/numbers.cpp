/*
 * Reads numbers written with a decimal comma by copying them into a dot-decimal ASCII string for
 * std::from_chars. Writes them back through std::to_chars, turning the dot into a comma and the
 * exponent into an upper-case E with no leading zeros. The normalizers chain these steps: parse,
 * round half away from zero in extended precision, format at fifteen significant digits, then
 * complete as an amount. The fit functions retry with fewer digits until the text fits its field,
 * and check that the text reads back.
 */
#include "numbers.h"

#include "text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace motrivo {

bool ParseNumber(const QString& text, long double* value)
{
    const QString t = Trim(text);
    std::string ascii;
    ascii.reserve(t.size() + 2);
    qsizetype i = 0;
    // Past the end this yields 0, which is no digit, sign, comma or E, so every look-ahead stops
    // at the end without its own bounds check.
    const auto at = [&](qsizetype k) { return k < t.size() ? t.at(k).unicode() : char16_t(0); };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    // A plus sign is consumed but not copied, because std::from_chars does not accept a leading
    // '+'.
    if (at(i) == u'+' || at(i) == u'-') {
        if (at(i) == u'-')
            ascii += '-';
        ++i;
    }
    bool mantissa = false;  // a digit or the comma seen
    bool digits = false;
    while (isDigit(at(i))) {
        ascii += char(at(i++));
        digits = mantissa = true;
    }
    // With no whole digits a "0" is written, so ",5" becomes "0.5" and a lone "," becomes "0.0".
    if (!digits)
        ascii += '0';
    if (at(i) == u',') {
        mantissa = true;
        ++i;
        ascii += '.';
        bool fraction = false;
        while (isDigit(at(i))) {
            ascii += char(at(i++));
            fraction = true;
        }
        if (!fraction)
            ascii += '0';
    }
    // Neither a digit nor a comma was seen, so "", "-" and "E5" fail here.
    if (!mantissa)
        return false;
    if (at(i) == u'E' || at(i) == u'e') {
        ascii += 'e';
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            ascii += char(at(i++));
        // An exponent needs at least one digit: "1E" and "1E+" fail.
        if (!isDigit(at(i)))
            return false;
        while (isDigit(at(i)))
            ascii += char(at(i++));
    }
    // Anything left over fails, e.g. "1,2,3" stops at the second comma.
    if (i != t.size())
        return false;

    long double v = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // "1E-5000" is out of range low and becomes 0, while "1E5000" has no "e-" and fails.
    if (ec == std::errc::result_out_of_range) {
        // An underflow reads as zero; an overflow does not read.
        if (ascii.find("e-") == std::string::npos)
            return false;
        v = 0;
    } else if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(v)) {
        return false;
    }
    // Every figure must fit the doubles it is stored in.
    if (!std::isfinite(static_cast<double>(v)))
        return false;
    // -0 compares equal to 0, so "-0" is stored as +0.
    if (v == 0)
        v = 0;  // no negative zero
    // A null pointer only tests whether the text reads.
    if (value)
        *value = v;
    return true;
}

bool ParseNumber(const QString& text, double* value)
{
    long double v = 0;
    if (!ParseNumber(text, &v))
        return false;
    if (value) {
        *value = static_cast<double>(v);
        // A long double too small for a double converts to a zero that may keep its sign; the
        // assignment makes it +0.
        if (*value == 0)
            *value = 0;  // an extended value below the double range, read as zero
    }
    return true;
}

namespace {

QString FormatSignificant(long double value, int significant)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // The general format with this precision drops trailing zeros and uses an exponent when the
    // exponent is below -4 or at least the precision. At fifteen digits 1e15 gives "1e+15", which
    // becomes "1E15".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant);
    if (ec != std::errc())
        return QStringLiteral("0");
    std::string s(buf, end);
    const auto e = s.find('e');
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        std::string exponent = s.substr(e + 1);
        bool negative = false;
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            negative = exponent[0] == '-';
            exponent.erase(0, 1);
        }
        // Leading zeros go but one digit always stays, so "1e-05" becomes "1E-5".
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        s = mantissa + 'E' + (negative ? "-" : "") + exponent;
    }
    QString out = QString::fromLatin1(s.data(), qsizetype(s.size()));
    out.replace(u'.', u',');
    return out;
}

}  // namespace

QString FormatGeneral(long double value)
{
    return FormatSignificant(value, 15);
}

double RoundHalfUp(double value, int digits)
{
    // Negative values are mirrored so halves round away from zero: -2.5 at 0 digits gives -3.
    if (value < 0)
        return -RoundHalfUp(-value, digits);
    // Zero or negative digits round to whole numbers.
    const long double factor = digits > 0 ? std::pow(10.0L, digits) : 1.0L;
    // For example, 0.125 at 2 digits is 12.5 + 0.5 = 13 after trunc, which gives 0.13.
    const long double scaled = std::trunc(static_cast<long double>(value) * factor + 0.5L);
    return static_cast<double>(scaled / factor);
}

QString NormalizeAmountText(const QString& text, int digits, BlankAmount blank)
{
    if (Trim(text).isEmpty())
        return blank == BlankAmount::Zero ? QStringLiteral("0,00") : QString();
    double v = 0;
    // For example, "3,456" at 2 digits rounds to 3.46, prints "3,46" and needs no completion,
    // while "7" becomes "7,00".
    if (!ParseNumber(text, &v))
        return QStringLiteral("0,00");
    return CompleteAmountText(FormatGeneral(RoundHalfUp(v, digits)));
}

std::optional<QString> SumAmountText(long double sum, int digits)
{
    const QString general = FormatGeneral(sum);
    // INF or NAN text, or fifteen digits that round past the largest double, do not read back and
    // give no result.
    if (!ParseNumber(general, static_cast<double*>(nullptr)))
        return std::nullopt;
    return NormalizeAmountText(general, digits);
}

std::optional<QString> NumberToFit(long double value, int digits, int width)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<double>::max())
        return std::nullopt;
    const double rounded = RoundHalfUp(static_cast<double>(value), digits);
    // The most significant digits that fit win. For example, 123456.789 at 2 digits and width 5
    // rounds to 123456.79, and only 2 digits give a fitting text, "1,2E5".
    for (int significant = 15; significant > 0; --significant) {
        const QString text = FormatSignificant(rounded, significant);
        if (text.size() > width)
            continue;
        // Fewer digits may round past the largest double: no number then.
        if (!ParseNumber(text, static_cast<double*>(nullptr)))
            return std::nullopt;
        return text;
    }
    // No precision fits the width, e.g. a width of 0.
    return std::nullopt;
}

std::optional<QString> AmountToFit(long double value, int digits, int width)
{
    const std::optional<QString> number = NumberToFit(value, digits, width);
    if (!number)
        return std::nullopt;
    // An exponent form takes no ",00": "1E301,00" would not read back.
    const QString amount = CompleteAmountText(*number);
    // The completion is kept only if it fits and reads. At width 5, "12,5" becomes "12,50", but
    // "123,5" stays as it is, since "123,50" is 6 characters.
    return amount.size() <= width && ParseNumber(amount, static_cast<double*>(nullptr)) ? amount : *number;
}

QString CompleteAmountText(const QString& text)
{
    QString s = text;
    if (!s.contains(u','))
        s += QStringLiteral(",00");
    // The checks run in order. ",5" becomes "0,5" at the leading-comma step and then "0,50" at the
    // single-digit step. "5," becomes "5,00".
    if (Trim(s) == QStringLiteral(","))
        s = QStringLiteral("0,00");
    if (s.startsWith(u','))
        s = u'0' + Trim(s);
    if (s.endsWith(u','))
        s = Trim(s) + QStringLiteral("00");
    if (s.size() >= 2 && s.at(s.size() - 2) == u',' && s.back().isDigit())
        s = Trim(s) + u'0';
    return s;
}

QString NormalizeIntegerText(const QString& text, const QString& defaultText, IntegerComma comma)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return defaultText;
    // Under ReadAsNumber ",5" reads as 0.5 and rounds to 1; Default rejects it.
    if (comma == IntegerComma::Default && (t.startsWith(u',') || t.endsWith(u',')))
        return defaultText;
    double v = 0;
    if (!ParseNumber(t, &v))
        return defaultText;
    // Large values keep the general format, so 1E15 comes out as "1E15".
    return FormatGeneral(RoundHalfUp(v, 0));
}

QString NormalizeDecimalText(const QString& text, int digits)
{
    // A blank text is returned as given, not trimmed.
    if (Trim(text).isEmpty())
        return text;
    double v = 0;
    if (!ParseNumber(text, &v))
        return QString();
    return FormatGeneral(RoundHalfUp(v, digits));
}

std::optional<int> NextDocumentNumber(const QString& start, qint64 filed)
{
    bool ok = false;
    const int first = Trim(start).toInt(&ok);
    int next = 0;
    // filed is range-checked before it is narrowed to int. The builtin catches the sum
    // overflowing, so start "2147483647" with 1 filed gives nothing, while "10" with 3 filed gives
    // 13.
    if (!ok || filed < 0 || filed > std::numeric_limits<int>::max() || __builtin_add_overflow(first, int(filed), &next))
        return std::nullopt;
    return next;
}

}  // namespace motrivo
