// The number rules behind every amount field and every calculation: reading
// a text with a decimal comma, the general format, half-up rounding and the
// three normalisations. The rows are the worked examples of the amount,
// quantity, discount, numbering and stock fields.
#include "core/numbers.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace motrivo;

// Registering the two enums as metatypes lets them serve as QTest data columns below.
Q_DECLARE_METATYPE(BlankAmount)
Q_DECLARE_METATYPE(IntegerComma)

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void parseNumber_data();
    void parseNumber();
    void parseNumberLeavesValueOnFailure();
    void formatGeneral_data();
    void formatGeneral();
    void generalFormatReadsBack_data();
    void generalFormatReadsBack();
    void roundHalfUp_data();
    void roundHalfUp();
    void normalizeAmountText_data();
    void normalizeAmountText();
    void normalizeIntegerText_data();
    void normalizeIntegerText();
    void normalizeDecimalText_data();
    void normalizeDecimalText();
    void numberToFit_data();
    void numberToFit();
};

void TestNumbers::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");
    // The extended-precision reading written back in the general format.
    QTest::addColumn<QString>("general");
    // A comma with digits on neither side still reads as 0, and so does a sign before it or a
    // comma before an exponent; a sign or an exponent with no mantissa at all fails.
    QTest::newRow("lone comma reads as zero") << "," << true << 0.0 << "0";
    QTest::newRow("comma then digits") << ",5" << true << 0.5 << "0,5";
    QTest::newRow("digits then comma") << "5," << true << 5.0 << "5";
    // Blanks, tabs and line breaks around the number are dropped, but a blank inside it, as in 1
    // 000 or - 3, makes the text unreadable.
    QTest::newRow("blanks around") << " 7,5 " << true << 7.5 << "7,5";
    QTest::newRow("tab and line break around") << "\t12,5\r\n" << true << 12.5 << "12,5";
    QTest::newRow("whole number") << "007" << true << 7.0 << "7";
    QTest::newRow("minus") << "-3" << true << -3.0 << "-3";
    QTest::newRow("plus") << "+2" << true << 2.0 << "2";
    QTest::newRow("sign and lone comma") << "-," << true << 0.0 << "0";
    // The exponent letter reads in either case; the general format always writes a capital E.
    QTest::newRow("exponent") << "1E15" << true << 1e15 << "1E15";
    QTest::newRow("lower-case exponent") << "1e15" << true << 1e15 << "1E15";
    QTest::newRow("exponent with plus") << "1E+3" << true << 1000.0 << "1000";
    QTest::newRow("negative exponent") << "5E-5" << true << 5e-5 << "5E-5";
    QTest::newRow("decimal mantissa and exponent") << "2,5E3" << true << 2500.0 << "2500";
    // A text in the general format reads back to the same value and writes again as the same text.
    QTest::newRow("general format written back") << "9,999989999E15" << true << 9999989999e6 << "9,999989999E15";
    QTest::newRow("comma and exponent only") << ",E2" << true << 0.0 << "0";
    // Too small for a double, not for the extended reading.
    QTest::newRow("underflow reads as zero in a double") << "1E-400" << true << 0.0 << "1E-400";
    // A double holds the text as 262042793082,99551391...; read in extended
    // precision it stays below the half of its fifteenth digit.
    QTest::newRow("15 significant digits and more") << "262042793082,9955" << true << 262042793082.9955
                                                    << "262042793082,995";
    // Even read in extended precision, the largest double writes back rounded to 15 significant
    // digits.
    QTest::newRow("largest double") << "1,7976931348623157E308" << true << DBL_MAX << "1,79769313486232E308";
    QTest::newRow("two commas") << "1,2,3" << false << 0.0 << "";
    QTest::newRow("two commas alone") << ",," << false << 0.0 << "";
    QTest::newRow("letters") << "abc" << false << 0.0 << "";
    QTest::newRow("trailing letter") << "12a" << false << 0.0 << "";
    QTest::newRow("empty") << "" << false << 0.0 << "";
    QTest::newRow("only blanks") << "   " << false << 0.0 << "";
    // Only a comma separates decimals; a full stop makes the text fail.
    QTest::newRow("full stop as separator") << "1.5" << false << 0.0 << "";
    QTest::newRow("thousands blank") << "1 000" << false << 0.0 << "";
    QTest::newRow("two signs") << "--1" << false << 0.0 << "";
    QTest::newRow("sign alone") << "+" << false << 0.0 << "";
    QTest::newRow("exponent without digits") << "1E" << false << 0.0 << "";
    QTest::newRow("exponent sign without digits") << "1E-" << false << 0.0 << "";
    QTest::newRow("exponent without mantissa") << "E5" << false << 0.0 << "";
    QTest::newRow("comma after the exponent") << "1E5,5" << false << 0.0 << "";
    QTest::newRow("blank between sign and digits") << "- 3" << false << 0.0 << "";
    // Both overloads fail on a value beyond the double range, the extended one included, whereas
    // 1E-400 below it still reads; 1 followed by 400 zeros overflows the same way.
    QTest::newRow("overflow") << "1E400" << false << 0.0 << "";
    QTest::newRow("negative overflow") << "-1E400" << false << 0.0 << "";
    QTest::newRow("just above the largest double") << "1,8E308" << false << 0.0 << "";
    QTest::newRow("four hundred digits") << "1" + QString(400, u'0') << false << 0.0 << "";
    // Only ASCII digits count, and word forms and hexadecimal are refused.
    QTest::newRow("non-ASCII digit") << "1\u0663" << false << 0.0 << "";
    QTest::newRow("infinity word") << "inf" << false << 0.0 << "";
    QTest::newRow("nan word") << "nan" << false << 0.0 << "";
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0 << "";
}

void TestNumbers::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);
    QFETCH(QString, general);
    // Both targets start at -123 so that a successful read visibly overwrites them.
    double v = -123.0;
    QCOMPARE(ParseNumber(text, &v), reads);
    long double extended = -123.0L;
    QCOMPARE(ParseNumber(text, &extended), reads);
    if (reads) {
        QCOMPARE(v, value);
        // A reading such as -, must give plain zero, not negative zero.
        QVERIFY2(!std::signbit(v) || v != 0, "no negative zero");
        // The extended reading is checked through its general-format text, the general column.
        QCOMPARE(FormatGeneral(extended), general);
        QVERIFY2(!std::signbit(extended) || extended != 0, "no negative zero");
    }
}

// On a failed read the target keeps its value; a null target is allowed, so the call then only
// reports whether the text reads.
void TestNumbers::parseNumberLeavesValueOnFailure()
{
    double v = 42;
    QVERIFY(!ParseNumber(QStringLiteral("1,2,3"), &v));
    QCOMPARE(v, 42.0);
    long double extended = 42;
    QVERIFY(!ParseNumber(QStringLiteral("1,2,3"), &extended));
    QCOMPARE(extended, 42.0L);
    QVERIFY(ParseNumber(QStringLiteral("3"), static_cast<double*>(nullptr)));
    QVERIFY(ParseNumber(QStringLiteral("3"), static_cast<long double*>(nullptr)));
}

void TestNumbers::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Whole numbers take no comma and trailing decimal zeros go, while zeros before the comma
    // stay, as 100 shows.
    QTest::newRow("decimal comma") << 7.5 << "7,5";
    QTest::newRow("whole number without comma") << 8.0 << "8";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero is written without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("no trailing zeros") << 12.50 << "12,5";
    QTest::newRow("whole hundreds keep their zeros") << 100.0 << "100";
    QTest::newRow("one tenth") << 0.1 << "0,1";
    // Magnitudes from 0,0001 up to 999999999999999 are written in fixed form, the rest in exponent
    // form with no plus sign and no padded exponent, e.g. 5E-5 and 1E100.
    QTest::newRow("smallest fixed magnitude") << 0.0001 << "0,0001";
    QTest::newRow("small fixed with more digits") << 0.00012345 << "0,00012345";
    QTest::newRow("below 0,0001 in exponent form") << 5e-5 << "5E-5";
    QTest::newRow("exponent form with decimals") << 1.5e-7 << "1,5E-7";
    QTest::newRow("largest fixed magnitude") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1E15 in exponent form") << 1e15 << "1E15";
    QTest::newRow("large product") << 9999989999e6 << "9,999989999E15";
    QTest::newRow("three-digit exponent") << 1e100 << "1E100";
    // At most 15 significant digits, the last one rounded: 123456789,123456789 keeps six decimals,
    // ending in 7.
    QTest::newRow("15 significant digits") << 123456789.123456789 << "123456789,123457";
    QTest::newRow("one third") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("two thirds rounds the 15th digit") << 2.0 / 3.0 << "0,666666666666667";
    // Rounding to 15 digits comes before the form is chosen: 999999999999999,9 becomes
    // 1000000000000000, which has reached 1E15 and so takes exponent form.
    QTest::newRow("rounding up into the exponent form") << 999999999999999.9 << "1E15";
    // 0.1 + 0.2 is held as 0,30000000000000004; its seventeenth significant digit vanishes at 15
    // digits, leaving 0,3.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0,3";
    QTest::newRow("negative") << -7.5 << "-7,5";
    QTest::newRow("negative whole") << -5.0 << "-5";
    QTest::newRow("negative large") << -1e15 << "-1E15";
    QTest::newRow("negative small") << -5e-5 << "-5E-5";
    // A value out of range is written so that it never reads back, least of all as 0.
    QTest::newRow("infinity") << HUGE_VAL << "INF";
    QTest::newRow("minus infinity") << -HUGE_VAL << "-INF";
    QTest::newRow("not a number") << std::nan("") << "NAN";
}

void TestNumbers::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatGeneral(value), text);
}

void TestNumbers::generalFormatReadsBack_data()
{
    QTest::addColumn<double>("value");
    // Each value goes through format, read and format again; rows are named by their own text and
    // include values near both ends of the double range.
    for (double v : {7.5, 0.0001, 5e-5, 1e15, 9999989999e6, 1.0 / 3.0, -2.0 / 3.0, 123456789.125, 1e-300, 1e300})
        QTest::addRow("%s", qPrintable(FormatGeneral(v))) << v;
}

void TestNumbers::generalFormatReadsBack()
{
    QFETCH(double, value);
    const QString text = FormatGeneral(value);
    double back = 0;
    QVERIFY2(ParseNumber(text, &back), qPrintable(text));
    // Texts are compared, not values, since 15 digits need not hold a double exactly, as with one
    // third.
    QCOMPARE(FormatGeneral(back), text);
}

void TestNumbers::roundHalfUp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("rounded");
    // RoundHalfUp works on the double's exact value, not its decimal spelling: 1,005 is held just
    // below the half, so two digits give 1, while 0,125 is exact and gives 0,13.
    QTest::newRow("decimal half a double cannot hold rounds down") << 1.005 << 2 << "1";
    QTest::newRow("exact half rounds up") << 0.125 << 2 << "0,13";
    QTest::newRow("nearest double above the half rounds up") << 0.00005 << 4 << "0,0001";
    QTest::newRow("nearest double below the half rounds down") << 12.34565 << 4 << "12,3456";
    QTest::newRow("below the half") << 0.00004 << 4 << "0";
    QTest::newRow("four digits") << 3.14159 << 4 << "3,1416";
    QTest::newRow("carries into the units") << 1.99999 << 4 << "2";
    QTest::newRow("line amount") << 11.8405 << 2 << "11,84";
    QTest::newRow("half to a whole number") << 2.5 << 0 << "3";
    // 0,49999999999999994 is the largest double below a half and must round to 0, although adding
    // a half to it in double arithmetic already gives 1.
    QTest::newRow("largest double below a half") << 0.49999999999999994 << 0 << "0";
    // Digits below zero round as if zero were given: 2,5 at -1 gives 3.
    QTest::newRow("digits below zero act as zero") << 2.5 << -1 << "3";
    QTest::newRow("already round") << 7.0 << 4 << "7";
    QTest::newRow("zero") << 0.0 << 2 << "0";
    QTest::newRow("negative whole number stays") << -5.0 << 0 << "-5";
    QTest::newRow("negative whole number stays at 4 digits") << -5.0 << 4 << "-5";
    // Negative halves round away from zero, mirroring the positive ones: -2,5 gives -3 and -0,125
    // at two digits gives -0,13.
    QTest::newRow("negative half away from zero") << -2.5 << 0 << "-3";
    QTest::newRow("negative exact half") << -0.125 << 2 << "-0,13";
    QTest::newRow("negative decimal half a double cannot hold") << -1.005 << 2 << "-1";
    QTest::newRow("negative below the half") << -2.4 << 0 << "-2";
    // A value with no decimals passes through unchanged even above 1E15.
    QTest::newRow("large value") << 9999989999e6 << 4 << "9,999989999E15";
}

void TestNumbers::roundHalfUp()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, rounded);
    // The rounded value is checked through its general-format text.
    QCOMPARE(FormatGeneral(RoundHalfUp(value, digits)), rounded);
}

// NormalizeAmountText reads the text, rounds to digits decimals, drops trailing zeros, then
// completes to at least two decimals: 2,50000 gives 2,50, 12,345 keeps its three, 3,14159 gives
// 3,1416, and 1E6 is written in fixed form as 1000000,00.
void TestNumbers::normalizeAmountText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::addColumn<BlankAmount>("blank");
    QTest::addColumn<QString>("normalized");
    const auto keep = BlankAmount::KeepBlank;
    const auto zero = BlankAmount::Zero;
    // Four-digit fields: prices and most typed amounts.
    QTest::newRow("4: whole number gets two decimals") << "12" << 4 << keep << "12,00";
    QTest::newRow("4: leading zeros go") << "007" << 4 << keep << "7,00";
    QTest::newRow("4: one decimal completed") << "12,5" << 4 << keep << "12,50";
    QTest::newRow("4: three decimals kept") << "12,345" << 4 << keep << "12,345";
    QTest::newRow("4: four decimals kept") << "12,3456" << 4 << keep << "12,3456";
    QTest::newRow("4: trailing zeros dropped then completed") << "2,50000" << 4 << keep << "2,50";
    QTest::newRow("4: rounded to four") << "3,14159" << 4 << keep << "3,1416";
    QTest::newRow("4: rounded to four, second example") << "1,23456" << 4 << keep << "1,2346";
    QTest::newRow("4: rounds up into the units") << "1,99999" << 4 << keep << "2,00";
    QTest::newRow("4: below the half") << "0,00004" << 4 << keep << "0,00";
    QTest::newRow("4: nearest double above the half") << "0,00005" << 4 << keep << "0,0001";
    QTest::newRow("4: nearest double below the half") << "12,34565" << 4 << keep << "12,3456";
    QTest::newRow("4: lone comma") << "," << 4 << keep << "0,00";
    QTest::newRow("4: leading comma") << ",5" << 4 << keep << "0,50";
    QTest::newRow("4: trailing comma") << "5," << 4 << keep << "5,00";
    QTest::newRow("4: already normalised") << "0,50" << 4 << keep << "0,50";
    QTest::newRow("4: blanks around") << " 12,5 " << 4 << keep << "12,50";
    QTest::newRow("4: exponent pasted") << "1E6" << 4 << keep << "1000000,00";
    QTest::newRow("4: ten digits") << "1234567890" << 4 << keep << "1234567890,00";
    QTest::newRow("4: negative") << "-5" << 4 << keep << "-5,00";
    // Unreadable text gives zero with two decimals, whatever the blank mode.
    QTest::newRow("4: two commas") << "1,2,3" << 4 << keep << "0,00";
    QTest::newRow("4: two commas alone") << ",," << 4 << keep << "0,00";
    QTest::newRow("4: letters") << "abc" << 4 << keep << "0,00";
    QTest::newRow("4: overflow") << "1E400" << 4 << keep << "0,00";
    // A blank or all-blank text depends on the mode: KeepBlank gives the empty text, Zero gives
    // 0,00.
    QTest::newRow("4: item line blank stays blank") << "" << 4 << keep << "";
    QTest::newRow("4: item line blanks become empty") << "   " << 4 << keep << "";
    QTest::newRow("4: registry money blank becomes zero") << "" << 4 << zero << "0,00";
    QTest::newRow("4: registry money blanks become zero") << "  " << 4 << zero << "0,00";
    QTest::newRow("4: registry money value") << "7" << 4 << zero << "7,00";
    QTest::newRow("4: registry money unreadable") << "x" << 4 << zero << "0,00";
    // Two-digit fields: totals and the two-decimal amounts.
    QTest::newRow("2: whole number") << "3" << 2 << keep << "3,00";
    QTest::newRow("2: rounds up") << "1,999" << 2 << keep << "2,00";
    QTest::newRow("2: decimal half a double cannot hold") << "1,005" << 2 << keep << "1,00";
    QTest::newRow("2: exact half") << "0,125" << 2 << keep << "0,13";
    QTest::newRow("2: below the half") << "0,004" << 2 << keep << "0,00";
    // Two-digit fields accept any size, 150 included, and round as RoundHalfUp does, so 1,005
    // gives 1,00.
    QTest::newRow("2: no range check") << "150" << 2 << keep << "150,00";
    QTest::newRow("2: leading comma") << ",5" << 2 << keep << "0,50";
    QTest::newRow("2: trailing comma") << "5," << 2 << keep << "5,00";
    QTest::newRow("2: lone comma") << "," << 2 << keep << "0,00";
    QTest::newRow("2: negative half away from zero") << "-0,125" << 2 << keep << "-0,13";
}

void TestNumbers::normalizeAmountText()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QFETCH(BlankAmount, blank);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeAmountText(text, digits, blank), normalized);
}

// NormalizeIntegerText rounds to a whole number, halves away from zero, and returns defaultText as
// given when the text is blank or does not read.
void TestNumbers::normalizeIntegerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<IntegerComma>("comma");
    QTest::addColumn<QString>("normalized");
    const auto read = IntegerComma::ReadAsNumber;
    const auto fallback = IntegerComma::Default;
    // Read as a number: the comma cases go through the reading like any other text.
    QTest::newRow("read: blank gives numbering default") << "" << "1" << read << "1";
    QTest::newRow("read: blanks give stock default") << "   " << "0" << read << "0";
    QTest::newRow("read: leading zeros go") << "007" << "1" << read << "7";
    QTest::newRow("read: blanks around") << " 12 " << "1" << read << "12";
    QTest::newRow("read: lone comma gives 0") << "," << "1" << read << "0";
    // ,5 reads as 0,5 and rounds up to 1, while 5, reads as 5.
    QTest::newRow("read: comma then 5 gives 1") << ",5" << "0" << read << "1";
    QTest::newRow("read: 5 then comma gives 5") << "5," << "1" << read << "5";
    QTest::newRow("read: half rounds up") << "2,5" << "1" << read << "3";
    QTest::newRow("read: below the half rounds down") << "2,4" << "1" << read << "2";
    QTest::newRow("read: exponent") << "1E3" << "1" << read << "1000";
    QTest::newRow("read: negative half away from zero") << "-2,5" << "0" << read << "-3";
    QTest::newRow("read: two commas give default") << "1,2,3" << "1" << read << "1";
    QTest::newRow("read: letters give default") << "abc" << "0" << read << "0";
    QTest::newRow("read: overflow gives default") << "1E400" << "1" << read << "1";
    // The comma at either end gives the default.
    QTest::newRow("default: lone comma") << "," << "1" << fallback << "1";
    QTest::newRow("default: leading comma") << ",5" << "0" << fallback << "0";
    QTest::newRow("default: trailing comma") << "5," << "1" << fallback << "1";
    // Blanks are trimmed before the ends are checked, so the comma in this text still counts as
    // trailing; an inner comma, as in 2,5, reads and rounds to 3.
    QTest::newRow("default: comma at the end behind blanks") << " 5, " << "1" << fallback << "1";
    QTest::newRow("default: inner comma still rounds") << "2,5" << "1" << fallback << "3";
    QTest::newRow("default: leading zeros go") << "007" << "1" << fallback << "7";
    QTest::newRow("default: blank") << "  " << "1" << fallback << "1";
    QTest::newRow("default: letters") << "x1" << "1" << fallback << "1";
}

void TestNumbers::normalizeIntegerText()
{
    QFETCH(QString, text);
    QFETCH(QString, defaultText);
    QFETCH(IntegerComma, comma);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeIntegerText(text, defaultText, comma), normalized);
}

// NormalizeDecimalText rounds to digits decimals and adds no completion: trailing zeros and a bare
// comma go, ,12345 gives 0,1235, and an exponent input is written in fixed form.
void TestNumbers::normalizeDecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("whole number stays") << "3" << 4 << "3";
    QTest::newRow("leading zero goes") << "03" << 4 << "3";
    QTest::newRow("leading zeros go") << "007" << 4 << "7";
    QTest::newRow("trailing zero goes") << "2,50" << 4 << "2,5";
    QTest::newRow("stock quantity") << "1,50" << 4 << "1,5";
    QTest::newRow("zero decimals go") << "2,0" << 4 << "2";
    QTest::newRow("zero with a decimal") << "0,0" << 4 << "0";
    QTest::newRow("lone comma") << "," << 4 << "0";
    QTest::newRow("leading comma") << ",5" << 4 << "0,5";
    QTest::newRow("trailing comma") << "5," << 4 << "5";
    QTest::newRow("rounded to four") << ",12345" << 4 << "0,1235";
    QTest::newRow("nearest double above the half") << ",00005" << 4 << "0,0001";
    QTest::newRow("below the half") << ",00004" << 4 << "0";
    QTest::newRow("six digits") << "999999" << 4 << "999999";
    QTest::newRow("already normalised") << "0,5" << 4 << "0,5";
    QTest::newRow("no range check") << "150" << 4 << "150";
    QTest::newRow("exponent pasted") << "1E6" << 4 << "1000000";
    QTest::newRow("negative whole number stays whole") << "-2" << 4 << "-2";
    QTest::newRow("negative five stays") << "-5" << 4 << "-5";
    QTest::newRow("two digits exact half") << "0,125" << 2 << "0,13";
    // Unreadable text becomes empty, yet an all-blank text comes back unchanged instead of empty,
    // unlike the amount form.
    QTest::newRow("two commas become empty") << "1,2,3" << 4 << "";
    QTest::newRow("two commas alone become empty") << ",," << 4 << "";
    QTest::newRow("letters become empty") << "abc" << 4 << "";
    QTest::newRow("overflow becomes empty") << "1E400" << 4 << "";
    QTest::newRow("empty stays empty") << "" << 4 << "";
    QTest::newRow("blanks keep their text") << "   " << 4 << "   ";
}

void TestNumbers::normalizeDecimalText()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeDecimalText(text, digits), normalized);
}

// A computed value stored in a field of fixed width: rounded to fit, so the
// stored text reads back as the value; nothing beyond a number's range.
void TestNumbers::numberToFit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("amount");
    const double tiny = 1.0 - 0.9999;  // 9,99999999999989E-5
    // tiny would take 19 characters in exponent form; rounded to four decimals it becomes 0,0001,
    // which fits, and the amount form adds nothing since it already has two decimals.
    QTest::newRow("a remainder rounded to four decimals") << tiny << 4 << 15 << "0,0001" << "0,0001";
    // 0,00004 rounds to 0 at four decimals, which the amount form completes to 0,00.
    QTest::newRow("a remainder below the half") << 0.00004 << 4 << 15 << "0" << "0,00";
    QTest::newRow("a whole stock") << 7.0 << 4 << 15 << "7" << "7,00";
    // The number text is exactly 15 characters, so it fits as it is.
    QTest::newRow("fifteen characters fit") << 1234567890.1234 << 4 << 15 << "1234567890,1234" << "1234567890,1234";
    // 12345678901234 is 14 characters; completing it to ,00 would take 17, over the width of 15,
    // so the amount form returns the number text unchanged.
    QTest::newRow("the completion left out where it would not fit")
        << 12345678901234.0 << 2 << 15 << "12345678901234" << "12345678901234";
    // The full general text, 1,23456789012345E20, would take 19 characters; instead of being cut,
    // the mantissa keeps ten decimals so the text is exactly 15.
    QTest::newRow("an exponent kept: fewer digits, never cut")
        << 1.23456789012345e20 << 2 << 15 << "1,2345678901E20" << "1,2345678901E20";
    // A text in exponent form gets no ,00 completion.
    QTest::newRow("an exponent form takes no completion") << 1e301 << 2 << 15 << "1E301" << "1E301";
    // At one digit the half rounds away from zero: -1,25 gives -1,3, completed to -1,30.
    QTest::newRow("negative") << -1.25 << 1 << 15 << "-1,3" << "-1,30";
    // The largest double gives no text: a 15-character form would round its mantissa up to
    // 1,797693135E308, above the range, and infinity and NaN likewise give none.
    QTest::newRow("the largest double") << 1.7976931348623157e308 << 2 << 15 << "none" << "none";
    QTest::newRow("beyond the range") << std::numeric_limits<double>::infinity() << 2 << 15 << "none" << "none";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2 << 15 << "none" << "none";
}

void TestNumbers::numberToFit()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(int, width);
    QFETCH(QString, number);
    QFETCH(QString, amount);
    const QString none = QStringLiteral("none");
    // An empty optional shows as none so it can be compared with the data columns.
    QCOMPARE(NumberToFit(value, digits, width).value_or(none), number);
    QCOMPARE(AmountToFit(value, digits, width).value_or(none), amount);
    // Every text produced must fit the width and read back as a number.
    if (number != none) {
        QVERIFY(number.size() <= width);
        double back = 0;
        QVERIFY(ParseNumber(number, &back));
    }
}

QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
