#pragma once
// Text rules shared by every window and archive: trimming, A-Z case folding,
// the substring helpers, digit and date checks. QtCore only.
#include <QDate>
#include <QString>
#include <QTime>

namespace motrivo {

// Removes every character from U+0000 to U+0020 at both ends.
QString Trim(const QString& text);
// The same bounds without a copy, for lines built from many fields.
QStringView TrimView(QStringView text);
// Upper- and lower-casing touch only the letters a-z / A-Z; accented letters keep their case.
QString UpperAZ(const QString& text);
QString LowerAZ(const QString& text);

QString Left(const QString& text, int count);
QString Right(const QString& text, int count);
// count characters from the 1-based position; fewer at the end, none past it.
QString Mid(const QString& text, int position, int count);

// True when every character is an ASCII digit, also for the empty text.
bool IsAllDigits(const QString& text);
// True when the text reads as a date "dd/mm/yyyy" (day and month of one or two digits).
bool IsValidDate(const QString& text);
// The date read from "dd/mm/yyyy"; an invalid QDate when it does not read.
QDate ParseDate(const QString& text);

// The month and year of a stored DateText taken by position, as the invoice
// summaries and the revenue chart select records: characters 4-5 and 7-10
// of the trimmed date followed by ten blanks, neither part trimmed. A date
// not written dd/mm/yyyy ("5/3/2024") gives parts that name no month or year.
struct DateTextParts {
    QString month;
    QString year;
};
DateTextParts DatePartsOf(const QString& date);

QString DateText(const QDate& date);      // "dd/mm/yyyy"
QString TimeText(const QTime& time);      // "hh:mm"
QString LongTimeText(const QTime& time);  // "hh:mm:ss"

// Two-digit form used for item lines and repeated controls: 1 -> "01".
QString TwoDigits(int n);

}  // namespace motrivo
