// Trimming, A-Z case folding, the substring helpers and the digit and date
// checks that every window and archive relies on.
#include "core/text.h"

#include <QTest>

using namespace motrivo;

class TestText : public QObject {
    Q_OBJECT

private slots:
    void trim_data();
    void trim();
    void caseFolding_data();
    void caseFolding();
    void substrings_data();
    void substrings();
    void isAllDigits_data();
    void isAllDigits();
    void isValidDate_data();
    void isValidDate();
    void parseDate();
    void datePartsByPosition_data();
    void datePartsByPosition();
    void dateAndTimeTexts();
    void twoDigits();
};

// Trim removes characters up to U+0020 from both ends only: NUL, tab, CR, LF and every control
// character below the blank. No-break space, DEL and ideographic space lie above that range and
// stay.
void TestText::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks both ends") << "  Rossi  " << "Rossi";
    QTest::newRow("inner blanks kept") << " Mario  Rossi " << "Mario  Rossi";
    QTest::newRow("NUL, tab, CR, LF at the ends")
        << QString(QChar(0)) + "\t\r\nRossi\n\r\t" + QChar(0) << "Rossi";
    QTest::newRow("every control character below blank")
        << QString(QChar(0x01)) + QChar(0x1F) + "x" + QChar(0x0B) + QChar(0x20) << "x";
    QTest::newRow("no-break space is not trimmed") << "\u00A0Rossi\u00A0" << "\u00A0Rossi\u00A0";
    QTest::newRow("DEL is not trimmed") << "\u007FRossi" << "\u007FRossi";
    QTest::newRow("ideographic space is not trimmed") << "\u3000x" << "\u3000x";
    QTest::newRow("only blanks gives empty") << " \t \r\n " << "";
    QTest::newRow("empty stays empty") << "" << "";
}

void TestText::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(Trim(text), trimmed);
}

// Only the ASCII letters A to Z and a to z change case; accented and non-Latin letters keep
// theirs. @, [, ` and { are the characters right next to the two letter ranges in ASCII, so an
// off-by-one in the range check would show here.
void TestText::caseFolding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("ascii letters") << "Rossi Mario 12" << "ROSSI MARIO 12" << "rossi mario 12";
    QTest::newRow("accented letters keep their case")
        << "città È perché Ñ ß ÿ" << "CITTà È PERCHé Ñ ß ÿ" << "città È perché Ñ ß ÿ";
    QTest::newRow("letters beyond Latin-1 untouched") << "Ωω Ǆ" << "Ωω Ǆ" << "Ωω Ǆ";
    QTest::newRow("punctuation around the letter range") << "@[`{" << "@[`{" << "@[`{";
    QTest::newRow("empty") << "" << "" << "";
}

void TestText::caseFolding()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(UpperAZ(text), upper);
    QCOMPARE(LowerAZ(text), lower);
}

// Each call runs here, and the row carries its result. Positions are 1-based: in "Officina",
// Mid(t, 4, 3) takes characters 4 to 6, "ici". Mid(t, 7, 10) stops at the end with "na", and a
// position below 1 is treated as 1.
void TestText::substrings_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("result");
    const QString t = QStringLiteral("Officina");
    QTest::newRow("Left shorter") << Left(t, 3) << "Off";
    QTest::newRow("Left longer than text gives all") << Left(t, 50) << t;
    QTest::newRow("Left zero") << Left(t, 0) << "";
    QTest::newRow("Left negative") << Left(t, -2) << "";
    QTest::newRow("Right shorter") << Right(t, 4) << "cina";
    QTest::newRow("Right longer than text gives all") << Right(t, 50) << t;
    QTest::newRow("Right zero") << Right(t, 0) << "";
    QTest::newRow("Right negative") << Right(t, -1) << "";
    QTest::newRow("Mid from 1") << Mid(t, 1, 3) << "Off";
    QTest::newRow("Mid middle") << Mid(t, 4, 3) << "ici";
    QTest::newRow("Mid fewer at the end") << Mid(t, 7, 10) << "na";
    QTest::newRow("Mid last character") << Mid(t, 8, 1) << "a";
    QTest::newRow("Mid just past the end") << Mid(t, 9, 1) << "";
    QTest::newRow("Mid far past the end") << Mid(t, 100, 5) << "";
    QTest::newRow("Mid position below 1 starts at 1") << Mid(t, 0, 2) << "Of";
    QTest::newRow("Mid zero count") << Mid(t, 2, 0) << "";
    QTest::newRow("Mid negative count") << Mid(t, 2, -3) << "";
    QTest::newRow("Mid of empty") << Mid(QString(), 1, 3) << "";
    QTest::newRow("Right takes the year of a date") << Right(QStringLiteral("05/03/2024"), 4) << "2024";
}

void TestText::substrings()
{
    QFETCH(QString, call);
    QFETCH(QString, result);
    QCOMPARE(call, result);
}

// Only ASCII 0 to 9 count as digits; other Unicode digits do not. The empty text counts as all
// digits.
void TestText::isAllDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    QTest::newRow("empty is all digits") << "" << true;
    QTest::newRow("digits") << "01234567890" << true;
    QTest::newRow("blank inside") << "0123 456" << false;
    QTest::newRow("leading blank") << " 123" << false;
    QTest::newRow("letter") << "RSSMRA80A01H501U" << false;
    QTest::newRow("sign") << "-12" << false;
    QTest::newRow("comma") << "12,5" << false;
    QTest::newRow("superscript two is no digit") << "1\u00B2" << false;
    QTest::newRow("Arabic-Indic digit is no digit") << "1\u0663" << false;
    QTest::newRow("fullwidth digit is no digit") << "\uFF11" << false;
}

void TestText::isAllDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, digits);
    QCOMPARE(IsAllDigits(text), digits);
}

// Accepted dates are day/month/year with '/' separators and one- or two-digit day and month. The
// year must be exactly four digits, and blanks around the date are trimmed. The Gregorian leap
// rule applies: 1900 is not a leap year, 2000 is, and year 0000 is refused.
void TestText::isValidDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ordinary date") << "05/03/2024" << true;
    QTest::newRow("one-digit day and month") << "1/2/2024" << true;
    QTest::newRow("29 February of a leap year") << "29/02/2024" << true;
    QTest::newRow("29 February of a common year") << "29/02/2023" << false;
    QTest::newRow("29 February 1900 (no leap year)") << "29/02/1900" << false;
    QTest::newRow("29 February 2000 (leap year)") << "29/02/2000" << true;
    QTest::newRow("31 February") << "31/02/2024" << false;
    QTest::newRow("31 April") << "31/04/2024" << false;
    QTest::newRow("31 December") << "31/12/2024" << true;
    QTest::newRow("month 13") << "01/13/2024" << false;
    QTest::newRow("day 0") << "00/01/2024" << false;
    QTest::newRow("month 0") << "01/00/2024" << false;
    QTest::newRow("year 0000") << "01/01/0000" << false;
    QTest::newRow("blanks around") << " 05/03/2024 " << true;
    // Years are written and compared as their last four characters, so a
    // short year would be stored in a form that no summary can place.
    QTest::newRow("two-digit year refused") << "05/03/24" << false;
    QTest::newRow("five-digit year refused") << "05/03/20245" << false;
    QTest::newRow("three-digit day") << "005/03/2024" << false;
    QTest::newRow("dashes") << "05-03-2024" << false;
    QTest::newRow("dots") << "05.03.2024" << false;
    QTest::newRow("month first (US)") << "12/31/2024" << false;
    QTest::newRow("ISO order") << "2024/03/05" << false;
    QTest::newRow("missing part") << "05/03" << false;
    QTest::newRow("extra part") << "05/03/2024/1" << false;
    QTest::newRow("sign in the day") << "+5/03/2024" << false;
    QTest::newRow("blank inside") << "05/ 3/2024" << false;
    QTest::newRow("letters") << "aa/bb/cccc" << false;
    QTest::newRow("empty") << "" << false;
}

// Both checks run on every row, so IsValidDate and ParseDate must agree: ParseDate gives an
// invalid QDate exactly where IsValidDate says false.
void TestText::isValidDate()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsValidDate(text), valid);
    QCOMPARE(ParseDate(text).isValid(), valid);
}

void TestText::parseDate()
{
    QCOMPARE(ParseDate(QStringLiteral("1/2/2024")), QDate(2024, 2, 1));
    QCOMPARE(ParseDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    // Parsing "7/9/2031" and writing it back pads day and month to two digits, giving
    // "07/09/2031".
    QCOMPARE(DateText(ParseDate(QStringLiteral("7/9/2031"))), QStringLiteral("07/09/2031"));
}

// DatePartsOf trims, then reads fixed positions: month from characters 4 and 5, year from 7 to 10,
// padded with blanks. For "5/3/2024" that gives "/2" and "24" plus two blanks.
void TestText::datePartsByPosition_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::newRow("dd/mm/yyyy") << "05/03/2024" << "03" << "2024";
    QTest::newRow("blanks around are trimmed first") << "  05/03/2024 \t" << "03" << "2024";
    QTest::newRow("one-digit day and month shift the parts") << "5/3/2024" << "/2" << "24  ";
    QTest::newRow("text after the year is not read") << "05/03/20245" << "03" << "2024";
    QTest::newRow("short date gives blank parts") << "05/03" << "03" << "    ";
    QTest::newRow("blank date gives blank parts") << "   " << "  " << "    ";
    QTest::newRow("inner blanks are kept") << "05/ 3/ 024" << " 3" << " 024";
}

void TestText::datePartsByPosition()
{
    QFETCH(QString, date);
    QFETCH(QString, month);
    QFETCH(QString, year);
    const DateTextParts parts = DatePartsOf(date);
    QCOMPARE(parts.month, month);
    QCOMPARE(parts.year, year);
}

// Years are padded to four digits, so 987 gives 0987. TimeText drops the seconds without rounding,
// so 07:05:59 gives 07:05.
void TestText::dateAndTimeTexts()
{
    QCOMPARE(DateText(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    QCOMPARE(DateText(QDate(987, 12, 31)), QStringLiteral("31/12/0987"));
    QCOMPARE(TimeText(QTime(7, 5, 59)), QStringLiteral("07:05"));
    QCOMPARE(TimeText(QTime(23, 59)), QStringLiteral("23:59"));
    QCOMPARE(LongTimeText(QTime(7, 5, 9)), QStringLiteral("07:05:09"));
}

// Values below 10 get a leading zero, including 0, which gives "00".
void TestText::twoDigits()
{
    QCOMPARE(TwoDigits(1), QStringLiteral("01"));
    QCOMPARE(TwoDigits(30), QStringLiteral("30"));
    QCOMPARE(TwoDigits(0), QStringLiteral("00"));
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
