// The password scramble and the password store on disk.
#include "shell/crypt.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;

// Test slots are declared here and defined after the class.
class TestCrypt : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and data row.
    void cleanup() { ExpectScriptUsed(); }

    void roundTrip_data();
    void roundTrip();
    void knownPasswordHex_data();
    void knownPasswordHex();
    void oddDigitCountIgnoresTheLastDigit();
    void nonHexPairThrows_data();
    void nonHexPairThrows();
    void storeFileHoldsSectionAndHex();
    void storeReadBack_data();
    void storeReadBack();
    void storeWriteFailureThrows();
};

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << QString();
    QTest::newRow("initial password") << QStringLiteral("OFFICINA");
    QTest::newRow("blanks and digits") << QStringLiteral(" a 1 b 2 ");
    QTest::newRow("accented and latin-1 letters") << QStringLiteral("caff\u00E8 \u00FF\u00C0\u00DF");
    // The string includes a NUL, so the scramble must not stop at a zero character.
    QTest::newRow("control characters") << QString::fromUtf16(u"\u0001\u0000\u001F");
    QTest::newRow("255 characters") << QString(255, u'Z');
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, plain);
    const QString hex = ScramblePassword(plain);
    // Each character becomes two upper-case hex digits, so all characters here fit in one byte;
    // unscrambling accepts lower case too.
    QCOMPARE(hex.size(), plain.size() * 2);
    QCOMPARE(hex, hex.toUpper());
    QCOMPARE(UnscramblePassword(hex), plain);
    QCOMPARE(UnscramblePassword(hex.toLower()), plain);
}

void TestCrypt::knownPasswordHex_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    // The installed store is made with these values: they must never change.
    QTest::newRow("initial password") << QStringLiteral("OFFICINA") << QStringLiteral("75643B07A735CE0F");
    QTest::newRow("first byte alone") << QStringLiteral("O") << QStringLiteral("75");
    // The state restarts for every text: the same character scrambles alike.
    QTest::newRow("repeated letter") << QStringLiteral("OO") << QStringLiteral("7525");
}

void TestCrypt::knownPasswordHex()
{
    QFETCH(QString, plain);
    QFETCH(QString, hex);
    QCOMPARE(ScramblePassword(plain), hex);
}

void TestCrypt::oddDigitCountIgnoresTheLastDigit()
{
    const QString hex = ScramblePassword(QStringLiteral("OFFICINA"));
    // A trailing unpaired character is dropped without being checked, even the non-hex X, and a
    // single digit alone unscrambles to the empty string.
    QCOMPARE(UnscramblePassword(hex + u'7'), QStringLiteral("OFFICINA"));
    QCOMPARE(UnscramblePassword(hex + u'X'), QStringLiteral("OFFICINA"));
    QCOMPARE(UnscramblePassword(QStringLiteral("7")), QString());
}

void TestCrypt::nonHexPairThrows_data()
{
    QTest::addColumn<QString>("hex");
    // Any pair that is not two hex digits throws std::invalid_argument; blanks, signs and a 0x
    // prefix are all refused.
    QTest::newRow("letter past F") << QStringLiteral("75G0");
    QTest::newRow("blank in a pair") << QStringLiteral(" 5");
    QTest::newRow("sign") << QStringLiteral("-1");
    QTest::newRow("prefix") << QStringLiteral("0x75");
    QTest::newRow("plain password") << QStringLiteral("OFFICINA");
}

void TestCrypt::nonHexPairThrows()
{
    QFETCH(QString, hex);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UnscramblePassword(hex));
}

void TestCrypt::storeFileHoldsSectionAndHex()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unins000.dll"));
    // The store is INI text with CRLF line ends: section Accesso, key Valore, holding the
    // scrambled hex.
    WriteStoredPassword(kInitialPassword, path);
    const QByteArray bytes = test::ReadFile(path);
    QVERIFY2(bytes.startsWith("[Accesso]\r\n"), bytes.constData());
    QVERIFY2(bytes.contains("\r\nValore=75643B07A735CE0F\r\n"), bytes.constData());
}

void TestCrypt::storeReadBack_data()
{
    // An empty store in a row means no file is written at all.
    QTest::addColumn<QByteArray>("store");  // empty: no file at all
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing store") << QByteArray() << QString();
    QTest::newRow("missing section") << QByteArray("[Altro]\r\nValore=752C\r\n") << QString();
    QTest::newRow("missing entry") << QByteArray("[Accesso]\r\n") << QString();
    QTest::newRow("initial password") << QByteArray("[Accesso]\r\nValore=75643B07A735CE0F\r\n")
                                      << QStringLiteral("OFFICINA");
    // Section and key names are matched without regard to case.
    QTest::newRow("names in another case") << QByteArray("[ACCESSO]\r\nvalore=75643B07A735CE0F\r\n")
                                           << QStringLiteral("OFFICINA");
    // Blanks scrambled around the password are trimmed away.
    QTest::newRow("scrambled blanks trimmed")
        << QByteArray("[Accesso]\r\nValore=") + ScramblePassword(QStringLiteral(" OFFICINA ")).toLatin1() + "\r\n"
        << QStringLiteral("OFFICINA");
}

void TestCrypt::storeReadBack()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Installing the seam points PasswordStorePath at the temporary directory, and the next line
    // checks that.
    RecordingSeam::install(dir.path());
    QCOMPARE(PasswordStorePath(), dir.path() + QStringLiteral("/unins000.dll"));
    if (!store.isEmpty())
        test::WriteFile(PasswordStorePath(), store);
    QCOMPARE(ReadStoredPassword(), expected);
}

void TestCrypt::storeWriteFailureThrows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unins000.dll"));
    // A directory with the store's file name makes the write fail, and WriteStoredPassword must
    // report that by throwing.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("unins000.dll")));
    QVERIFY_THROWS_EXCEPTION(std::exception, WriteStoredPassword(kInitialPassword, path));
}

QTEST_MAIN(TestCrypt)
#include "tst_crypt.moc"
