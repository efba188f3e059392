// Windows-1252 is the encoding of every archive, settings file and export.
#include "core/cp1252.h"

#include <QTest>

using namespace motrivo;

class TestCp1252 : public QObject {
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void everyByteRoundTrips();
    void outsideTheCodePage_data();
    void outsideTheCodePage();
    void fits_data();
    void fits();
};

void TestCp1252::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Rossi 12" << QByteArray("Rossi 12");
    // Each row is checked both ways and must count as fitting the code page.
    QTest::newRow("S with grave i") << "S\u00EC" << QByteArray("\x53\xEC", 2);
    QTest::newRow("euro sign") << "\u20AC" << QByteArray("\x80", 1);
    QTest::newRow("accented capitals") << "\u00C8\u00C0" << QByteArray("\xC8\xC0", 2);
    QTest::newRow("degree and pound") << "\u00B0\u00A3" << QByteArray("\xB0\xA3", 2);
    QTest::newRow("no-break space") << "\u00A0" << QByteArray("\xA0", 1);
    QTest::newRow("typographic quotes and dashes")
        << "\u2018\u2019\u201C\u201D\u2013\u2014" << QByteArray("\x91\x92\x93\x94\x96\x97", 6);
    QTest::newRow("S and Z with caron, OE, Y diaeresis")
        << "\u0160\u017D\u0152\u0178\u0161\u017E\u0153" << QByteArray("\x8A\x8E\x8C\x9F\x9A\x9E\x9C", 7);
    QTest::newRow("ellipsis, trade mark, bullet") << "\u2026\u2122\u2022" << QByteArray("\x85\x99\x95", 3);
    // NUL is a byte like any other, not the end of the text.
    QTest::newRow("NUL kept") << QString(QChar(0)) << QByteArray(1, '\0');
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCp1252::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToCp1252(text), bytes);
    QCOMPARE(FromCp1252(bytes), text);
    QVERIFY(FitsCp1252(text));
}

// All 256 bytes, including those the code page leaves unassigned, must decode to one character
// each that encodes back to the same byte.
void TestCp1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromCp1252(all);
    QCOMPARE(text.size(), 256);
    // 0x80 is the euro sign, while 0xE8 is the same as in Latin-1.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0xE8), QChar(0x00E8));
    QCOMPARE(ToCp1252(text), all);
}

void TestCp1252::outsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Each character outside the code page becomes "?", and the text no longer counts as fitting.
    QTest::newRow("Greek letter") << "a\u03A9b" << QByteArray("a?b");
    QTest::newRow("Cyrillic word") << "\u0414\u0430" << QByteArray("??");
    QTest::newRow("CJK character") << "\u4E2D" << QByteArray("?");
    // One "?" per code point, not per UTF-16 unit. A lone surrogate also gives one.
    QTest::newRow("character outside the BMP is one question mark")
        << "x\U0001F600y" << QByteArray("x?y");
    QTest::newRow("two characters outside the BMP") << "\U0001F697\U0001F527" << QByteArray("??");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "a" << QByteArray("?a");
    QTest::newRow("lone low surrogate") << "a" + QString(QChar(0xDE00)) << QByteArray("a?");
}

void TestCp1252::outsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToCp1252(text), bytes);
    QVERIFY(!FitsCp1252(text));
}

void TestCp1252::fits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Italian text") << "Perché è già più" << true;
    QTest::newRow("euro") << "\u20AC 12,50" << true;
    QTest::newRow("Latin-1 top") << "\u00FF" << true;
    // A Latin letter can still lie outside Windows-1252.
    QTest::newRow("L with stroke") << "\u0141" << false;
    QTest::newRow("emoji") << "\U0001F600" << false;
}

void TestCp1252::fits()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QCOMPARE(FitsCp1252(text), fits);
}

QTEST_MAIN(TestCp1252)
#include "tst_cp1252.moc"
