/*
 * Implements the shared text rules with QtCore alone. Trim is built on TrimView, IsValidDate on
 * ParseDate, and ParseDate on Trim and IsAllDigits. DatePartsOf pads a date and cuts it by
 * position with Mid.
 */
#include "text.h"

#include <QStringList>

namespace motrivo {

QStringView TrimView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every code unit up to U+0020 counts as blank, control characters included. An all-blank text
    // leaves begin at end and gives an empty view.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}

QString Trim(const QString& text)
{
    const QStringView trimmed = TrimView(text);
    // When nothing was cut, the original text is returned instead of building a new string.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString UpperAZ(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QString LowerAZ(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

QString Left(const QString& text, int count)
{
    // QString::left and right return the whole text for a negative count; this guard makes that
    // case empty.
    return count <= 0 ? QString() : text.left(count);
}

QString Right(const QString& text, int count)
{
    return count <= 0 ? QString() : text.right(count);
}

QString Mid(const QString& text, int position, int count)
{
    // A position below 1 reads as 1, and mid then takes it 0-based: Mid("2024", 2, 2) gives "02".
    if (position < 1)
        position = 1;
    if (count <= 0 || position > text.size())
        return QString();
    return text.mid(position - 1, count);
}

bool IsAllDigits(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QDate ParseDate(const QString& text)
{
    const QStringList parts = Trim(text).split(u'/');
    if (parts.size() != 3)
        return QDate();
    const auto digits = [](const QString& p, int minLen, int maxLen) {
        return p.size() >= minLen && p.size() <= maxLen && IsAllDigits(p);
    };
    // " 5/3/2024" trims and splits into 5, 3 and 2024; "05/03/24" fails on its two-digit year.
    if (!digits(parts[0], 1, 2) || !digits(parts[1], 1, 2) || !digits(parts[2], 4, 4))
        return QDate();
    // Takes year, month, day; an impossible day such as 31/02/2024 yields an invalid QDate.
    return QDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
}

DateTextParts DatePartsOf(const QString& date)
{
    // The blanks make a short date give blank parts instead of fewer characters.
    const QString padded = Trim(date) + QString(10, u' ');
    // "05/03/2024" gives month "03" and year "2024".
    return {Mid(padded, 4, 2), Mid(padded, 7, 4)};
}

bool IsValidDate(const QString& text)
{
    return ParseDate(text).isValid();
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TimeText(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm"));
}

QString LongTimeText(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm:ss"));
}

QString TwoDigits(int n)
{
    // The width is a minimum: 7 gives "07", while 100 stays "100".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace motrivo
