// Record layouts, the one record codec and the record archive, at byte level
// on a small hand-made layout.
#include "core/archive.h"
#include "core/record.h"
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using motrivo::test::ReadFile;
using motrivo::test::WriteFile;

namespace {

// Numero: 1+5 bytes at 0; Quant01..03: 1+3 bytes each at 6, 10, 14;
// Saldata: 1+2 bytes at 18. 21 bytes, 5 fields.
constexpr std::array<FieldSpec, 3> kSpecs = {{{"Numero", 5}, {"Quant", 3, 3}, {"Saldata", 2}}};
// Checked at compile time, so a change to the specs or to RecordSize stops the build instead of
// failing a test run.
static_assert(RecordSize(kSpecs) == 21);
static_assert(FieldCount(kSpecs) == 5);

// Twelve one-character Desc fields run the suffix past 09. Nota, at 255, is the widest text a
// one-byte length can count. Total: 12 × (1 + 1) for the Desc fields plus 1 + 255 for Nota, which
// is 280 bytes.
constexpr std::array<FieldSpec, 2> kLines = {{{"Desc", 1, 12}, {"Nota", 255}}};
static_assert(RecordSize(kLines) == 12 * 2 + 256);
static_assert(FieldCount(kLines) == 13);

// A function-local static is built on the first call and then shared by every test. Each record,
// image and archive below therefore uses the same expanded field list.
const RecordLayout& layout()
{
    static const RecordLayout l(kSpecs);
    return l;
}

// Each int is narrowed to a char, so values from 0x80 to 0xFF keep their byte pattern. This lets
// expected images be written as numbers next to character literals.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// One record image with the given Numero and the other fields empty.
QByteArray image(const QString& numero)
{
    // Fields that are never set encode as a zero length byte followed by zero bytes. encodeText
    // relies on this when it expects bytes 6 to 20 to be all zero.
    Record r(layout());
    r.set(QStringLiteral("Numero"), numero);
    return layout().encode(r);
}

}  // namespace

// All slots share one temporary directory, so each test that touches files picks its own file name
// to stay apart from the others.
class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void layoutOffsets_data();
    void layoutOffsets();
    void repeatedFieldNames();
    void fieldLookupIgnoresCase();
    void encodeByteLevel();
    void encodeText_data();
    void encodeText();
    void decodeClampsLengthAndIgnoresBytesPastIt();
    void decodeKeepsStoredText();
    void decodeNeedsAWholeRecord();
    void unknownFieldThrows();

    void missingArchiveCreatedEmpty();
    void existingArchiveNeverTruncated();
    void countIgnoresPartialTail();
    void readAndWriteRecordN();
    void appendAlignsToRecordSize();
    void appendToEmptyArchive();
    void badRecordNumbersThrow_data();
    void badRecordNumbersThrow();
    void unopenableArchiveThrows_data();
    void unopenableArchiveThrows();
    void forEachReadsEveryRecordInOrder();
    void archiveRoundTripThroughLayout();

private:
    // Created when the test object is built and, by QTemporaryDir's default, removed with
    // everything in it when the object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

// Each field takes one length byte plus its width, and the next field starts right after. Quant01
// sits at 0 + 1 + 5 = 6, Quant02 at 6 + 1 + 3 = 10, and Saldata at 14 + 4 = 18.
void TestRecord::layoutOffsets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::newRow("first field") << 0 << "Numero" << 0 << 5;
    QTest::newRow("first repeat") << 1 << "Quant01" << 6 << 3;
    QTest::newRow("second repeat") << 2 << "Quant02" << 10 << 3;
    QTest::newRow("third repeat") << 3 << "Quant03" << 14 << 3;
    QTest::newRow("field after the repeats") << 4 << "Saldata" << 18 << 2;
}

// The offset is where the field's length byte sits; the text follows it. The width counts text
// characters only, without the length byte.
void TestRecord::layoutOffsets()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, width);
    QCOMPARE(layout().size(), 21);
    QCOMPARE(layout().fieldCount(), 5);
    QCOMPARE(layout().field(index).name, name);
    QCOMPARE(layout().field(index).offset, offset);
    QCOMPARE(layout().field(index).width, width);
}

// Repeated specs get a two-digit suffix from 01 to the count, while the bare repeated name finds
// no field. Nota's offset is 24 because the twelve Desc fields take 1 + 1 bytes each.
void TestRecord::repeatedFieldNames()
{
    const RecordLayout lines(kLines);
    QCOMPARE(lines.size(), RecordSize(kLines));
    QCOMPARE(lines.fieldCount(), 13);
    QCOMPARE(lines.field(0).name, QStringLiteral("Desc01"));
    QCOMPARE(lines.field(9).name, QStringLiteral("Desc10"));
    QCOMPARE(lines.field(11).name, QStringLiteral("Desc12"));
    QCOMPARE(lines.field(12).name, QStringLiteral("Nota"));  // a single field keeps its bare name
    QCOMPARE(lines.field(12).offset, 24);
    QCOMPARE(lines.indexOf(QStringLiteral("Desc")), -1);
}

// Lookup ignores letter case. A suffix past the repeat count, such as Quant04 when there are
// three, gives -1, and so does an empty name.
void TestRecord::fieldLookupIgnoresCase()
{
    QCOMPARE(layout().indexOf(QStringLiteral("quant02")), 2);
    QCOMPARE(layout().indexOf(QStringLiteral("SALDATA")), 4);
    QCOMPARE(layout().indexOf(QStringLiteral("Quant04")), -1);
    QCOMPARE(layout().indexOf(QString()), -1);
}

void TestRecord::encodeByteLevel()
{
    Record r(layout());
    // In the record's single-byte code page the euro sign is one byte, 0x80, so "€5" counts as two
    // characters and stores length 2.
    r.set(QStringLiteral("Numero"), QStringLiteral("\u20AC5"));
    r.set(QStringLiteral("Quant01"), QStringLiteral("7"));
    // set keeps all six characters. Only encode cuts the text to the field width.
    r.set(QStringLiteral("Quant02"), QStringLiteral("abcdef"));  // longer than its 3 characters
    r.set(QStringLiteral("Saldata"), QStringLiteral("S\u00EC"));
    const QByteArray expected = bytes({
        2, 0x80, '5', 0, 0, 0,   // Numero: length, "€5", zeros past the length
        1, '7', 0, 0,            // Quant01
        3, 'a', 'b', 'c',        // Quant02 cut to its width
        0, 0, 0, 0,              // Quant03 empty
        2, 0x53, 0xEC,           // Saldata "Sì"
    });
    QCOMPARE(layout().encode(r), expected);
    // Decoding the expected bytes gives back "abc" for Quant02, so the cut made by encode is kept
    // in the bytes and cannot be undone.
    const Record back = layout().decode(expected);
    QCOMPARE(back.value(QStringLiteral("Numero")), QStringLiteral("\u20AC5"));
    QCOMPARE(back.value(QStringLiteral("Quant02")), QStringLiteral("abc"));
    QCOMPARE(back.value(QStringLiteral("Quant03")), QString());
    QCOMPARE(back.value(QStringLiteral("Saldata")), QStringLiteral("S\u00EC"));
}

// Text is cut by characters, not bytes. Six euro signs become five 0x80 bytes. A character beyond
// U+FFFF is a surrogate pair in a QString, yet it counts as one character and stores one '?' byte,
// so "a?b" has length 3.
void TestRecord::encodeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");  // Numero's six bytes
    QTest::newRow("empty") << "" << bytes({0, 0, 0, 0, 0, 0});
    QTest::newRow("exactly the width") << "12345" << bytes({5, '1', '2', '3', '4', '5'});
    QTest::newRow("cut to the width") << "1234567" << bytes({5, '1', '2', '3', '4', '5'});
    QTest::newRow("euro signs cut by characters") << "\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC"
                                                  << bytes({5, 0x80, 0x80, 0x80, 0x80, 0x80});
    QTest::newRow("blanks stored as given") << " a " << bytes({3, ' ', 'a', ' ', 0, 0});
    QTest::newRow("character outside the code page") << "\u03A9" << bytes({1, '?', 0, 0, 0, 0});
    QTest::newRow("character outside the BMP takes one byte")
        << "a\U0001F600b" << bytes({3, 'a', '?', 'b', 0, 0});
    QTest::newRow("characters outside the BMP cut by characters")
        << "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
        << bytes({5, '?', '?', '?', '?', '?'});
}

// Only Numero's six bytes depend on the row. The other 15 bytes stay zero because no other field
// is set.
void TestRecord::encodeText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    const QByteArray encoded = image(text);
    QCOMPARE(encoded.size(), 21);
    QCOMPARE(encoded.left(6), field);
    QCOMPARE(encoded.mid(6), QByteArray(15, '\0'));
}

// A length byte above the width is clamped to the width: 200 becomes 5 and gives "ABCDE". Bytes
// after the length, such as "yz", are ignored. Quant03's 255 clamped to 3 over zero bytes gives
// three NUL characters, so decode does not stop at a zero byte.
void TestRecord::decodeClampsLengthAndIgnoresBytesPastIt()
{
    QByteArray raw = image(QString());
    raw[0] = char(200);  // a length byte above the width of 5
    raw.replace(1, 5, "ABCDE");
    raw[6] = char(1);  // Quant01: length 1, then bytes that carry no meaning
    raw.replace(7, 3, "xyz");
    raw[14] = char(255);  // Quant03: length 255 over three zero bytes
    const Record r = layout().decode(raw);
    QCOMPARE(r.value(QStringLiteral("Numero")), QStringLiteral("ABCDE"));
    QCOMPARE(r.value(QStringLiteral("Quant01")), QStringLiteral("x"));
    QCOMPARE(r.value(QStringLiteral("Quant03")), QString(3, QChar(0)));
    QCOMPARE(r.value(QStringLiteral("Saldata")), QString());
}

// Decode returns the stored characters, blanks included, without trimming them.
void TestRecord::decodeKeepsStoredText()
{
    const Record r = layout().decode(image(QStringLiteral(" 7 ")));
    QCOMPARE(r.value(0), QStringLiteral(" 7 "));  // trimming is the window's business
}

void TestRecord::decodeNeedsAWholeRecord()
{
    // Twenty bytes is one short of the 21-byte record, and decode refuses it with
    // std::runtime_error instead of reading past the end.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, layout().decode(QByteArray(20, '\0')));
}

// An unknown field name throws std::invalid_argument both when reading the field and when setting
// it.
void TestRecord::unknownFieldThrows()
{
    Record r(layout());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, r.value(QStringLiteral("Cognome")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, r.set(QStringLiteral("Cognome"), QStringLiteral("x")));
}

// Opening a missing path creates an empty file, and its count is zero.
void TestRecord::missingArchiveCreatedEmpty()
{
    const QString p = path(QStringLiteral("missing.pro"));
    QVERIFY(!QFile::exists(p));
    RecordFile file(p, 21);
    QVERIFY(QFile::exists(p));
    QCOMPARE(QFileInfo(p).size(), 0);
    QCOMPARE(file.count(), 0);
}

// The file is 2 × 21 + 4 = 46 bytes. count rounds down to 2. Opening, counting and reading must
// leave every byte, including the four-byte tail, as it was once the file is closed at the end of
// the block.
void TestRecord::existingArchiveNeverTruncated()
{
    const QString p = path(QStringLiteral("existing.pro"));
    const QByteArray content = image(QStringLiteral("1")) + image(QStringLiteral("2")) + "tail";
    WriteFile(p, content);
    {
        RecordFile file(p, 21);
        QCOMPARE(file.count(), 2);
        QCOMPARE(file.read(1), image(QStringLiteral("1")));
    }
    QCOMPARE(ReadFile(p), content);
}

// The file is 21 + 21 + 20 = 62 bytes, and 62 / 21 rounds down to 2. The partial third record is
// counted as missing, so reading record 3 throws ArchiveError.
void TestRecord::countIgnoresPartialTail()
{
    const QString p = path(QStringLiteral("tail.pro"));
    WriteFile(p, image(QStringLiteral("1")) + image(QStringLiteral("2")) + image(QStringLiteral("3")).left(20));
    RecordFile file(p, 21);
    QCOMPARE(file.count(), 2);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(3));
}

// Record numbers start at 1. Writing record 2 replaces bytes 21 to 41 and leaves the count at 3.
void TestRecord::readAndWriteRecordN()
{
    const QString p = path(QStringLiteral("rw.pro"));
    WriteFile(p, image(QStringLiteral("1")) + image(QStringLiteral("2")) + image(QStringLiteral("3")));
    {
        RecordFile file(p, 21);
        QCOMPARE(file.read(2), image(QStringLiteral("2")));
        file.write(2, image(QStringLiteral("due")));
        QCOMPARE(file.read(2), image(QStringLiteral("due")));
        QCOMPARE(file.count(), 3);
    }
    // Record n sits at byte (n-1) x R; its neighbours are untouched.
    QCOMPARE(ReadFile(p), image(QStringLiteral("1")) + image(QStringLiteral("due")) + image(QStringLiteral("3")));
}

// The file is 42 + 7 = 49 bytes. append writes at count × 21 = 42, not at the end of the file, and
// returns the new record number, 3. Record 3 covers the seven 'x' bytes, and record 4 follows at
// 63.
void TestRecord::appendAlignsToRecordSize()
{
    const QString p = path(QStringLiteral("append.pro"));
    WriteFile(p, image(QStringLiteral("1")) + image(QStringLiteral("2")) + QByteArray(7, 'x'));
    {
        RecordFile file(p, 21);
        QCOMPARE(file.append(image(QStringLiteral("3"))), 3);
        QCOMPARE(file.count(), 3);
        QCOMPARE(file.append(image(QStringLiteral("4"))), 4);
    }
    // The partial tail is overwritten by the appended record, not kept in front of it.
    QCOMPARE(ReadFile(p), image(QStringLiteral("1")) + image(QStringLiteral("2")) + image(QStringLiteral("3"))
                              + image(QStringLiteral("4")));
}

// On a file that Archive has just created, the first append returns record number 1. The file then
// holds exactly one encoded image.
void TestRecord::appendToEmptyArchive()
{
    const QString p = path(QStringLiteral("fresh.pro"));
    {
        Archive archive(p, layout());
        Record r(layout());
        r.set(QStringLiteral("Numero"), QStringLiteral("A1"));
        QCOMPARE(archive.append(r), 1);
    }
    QCOMPARE(ReadFile(p), image(QStringLiteral("A1")));
}

void TestRecord::badRecordNumbersThrow_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("n");
    QTest::newRow("read record 0") << "read" << 0;
    QTest::newRow("read past the end") << "read" << 3;
    QTest::newRow("read negative") << "read" << -1;
    QTest::newRow("write record 0") << "write" << 0;
    // The file holds two records, so record 4 lies beyond any position the file reaches.
    QTest::newRow("write leaving a gap") << "write" << 4;
    // The image passed for record 1 is 20 bytes, one short of the record size.
    QTest::newRow("write a short image") << "short" << 1;
}

// Each row writes its own two-record file. The name uses n + 10 so that -1 and 0 still give
// distinct, positive names. After the failing call, the file content must be unchanged.
void TestRecord::badRecordNumbersThrow()
{
    QFETCH(QString, operation);
    QFETCH(int, n);
    const QString p = path(QStringLiteral("bad-%1-%2.pro").arg(operation).arg(n + 10));
    const QByteArray content = image(QStringLiteral("1")) + image(QStringLiteral("2"));
    WriteFile(p, content);
    {
        RecordFile file(p, 21);
        if (operation == QLatin1String("read"))
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(n));
        else if (operation == QLatin1String("write"))
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(n, image(QStringLiteral("x"))));
        else
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(n, image(QStringLiteral("x")).left(20)));
    }
    QCOMPARE(ReadFile(p), content);
}

void TestRecord::unopenableArchiveThrows_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder where the archive must be") << "folder.pro";
    QTest::newRow("a path under a plain file") << "plain.txt/under.pro";
    QTest::newRow("a missing folder") << "nofolder/x.pro";
}

// Each row recreates the folder and the plain file; mkpath also succeeds when the folder already
// exists. Both RecordFile and Archive must throw ArchiveError, and the plain file must keep its
// content after a failed open beneath it.
void TestRecord::unopenableArchiveThrows()
{
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.pro")));
    WriteFile(path(QStringLiteral("plain.txt")), "plain");
    QVERIFY_THROWS_EXCEPTION(ArchiveError, RecordFile(path(name), 21));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, Archive(path(name), layout()));
    QCOMPARE(ReadFile(path(QStringLiteral("plain.txt"))), QByteArray("plain"));
}

// The 5-byte tail is not a whole record, so forEach visits records 1 to 3 only, in file order,
// passing the record number and the decoded record. An archive created on a missing path is
// visited zero times.
void TestRecord::forEachReadsEveryRecordInOrder()
{
    const QString p = path(QStringLiteral("each.pro"));
    WriteFile(p, image(QStringLiteral("uno")) + image(QStringLiteral("due")) + image(QStringLiteral("tre"))
                     + QByteArray(5, 'x'));
    Archive archive(p, layout());
    QStringList seen;
    archive.forEach([&](int n, const Record& r) {
        seen << QStringLiteral("%1:%2").arg(n).arg(r.value(QStringLiteral("Numero")));
    });
    QCOMPARE(seen, QStringList({"1:uno", "2:due", "3:tre"}));

    Archive empty(path(QStringLiteral("each-empty.pro")), layout());
    int visits = 0;
    empty.forEach([&](int, const Record&) { ++visits; });
    QCOMPARE(visits, 0);
}

// A blank record is appended, then record 1 is overwritten, so the count stays at 1. A second
// Archive on the same path decodes the same values. The stored name puts "Città" in bytes 1 to 5,
// with à as the single byte 0xE0 after the length byte at 0.
void TestRecord::archiveRoundTripThroughLayout()
{
    const QString p = path(QStringLiteral("roundtrip.pro"));
    Record r(layout());
    r.set(QStringLiteral("Numero"), QStringLiteral("Città"));
    r.set(QStringLiteral("Quant03"), QStringLiteral("9"));
    r.set(QStringLiteral("Saldata"), QStringLiteral("No"));
    {
        Archive archive(p, layout());
        archive.append(Record(layout()));
        archive.write(1, r);
        QCOMPARE(archive.count(), 1);
    }
    Archive again(p, layout());  // a later command opens it afresh
    const Record back = again.read(1);
    QCOMPARE(back.values(), r.values());
    QCOMPARE(ReadFile(p).mid(1, 5), QByteArray("Citt\xE0"));
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
