// Settings files: our own reader and writer, round trips on hand-made files.
#include "core/filelock.h"
#include "core/ini.h"
#include "core/text.h"
#include "deskwriting.h"
#include "fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace motrivo;
using motrivo::test::DeskWritingAside;
using motrivo::test::ReadFile;
using motrivo::test::WriteFile;

namespace {

// A settings file as another copy of the program (or the user) left it.
const QByteArray kNumerazione =
    "[Numerazione Schede Lavoro]\r\n"
    "Inizio=12\r\n"
    "\r\n"
    "[Ditta Emittente]\r\n"
    "Nome=Officina Bianchi\r\n"
    "Comune=Forl\xEC\r\n"
    "Aliquota Iva=22,00\r\n"
    "\r\n"
    "[Numerazione Fatture]\r\n"
    "Inizio=3\r\n"
    "Indicazione Anno Solare=S\xEC\r\n";

}  // namespace

class TestIni : public QObject {
    Q_OBJECT

private slots:
    void init();
    void reads_data();
    void reads();
    void missingFileSectionOrEntryReadsEmpty();
    void replacingKeepsEverythingElse();
    void newEntryAndSectionAppended();
    void writesCp1252WithCrLf();
    void writeCreatesMissingFile();
    void readsLfOnlyAndUntidyLines();
    void roundTripOfEveryCharacterTheCodePageHolds();
    void failedSaveThrowsAndKeepsOldFile();
    void folderInPlaceOfFileCannotBeRead();
    void valueWrittenOnOneLine_data();
    void valueWrittenOnOneLine();
    void byteOrderMarkPassedOver_data();
    void byteOrderMarkPassedOver();
    void leftOutputsRemovedByTheNextWrite();
    void leftOutputsKeptWhileAnotherDeskHoldsTheFile();
    void fileOfGigabytesRefusedUnderAMemoryLimit();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void TestIni::init()
{
    m_path = m_dir.filePath(QStringLiteral("Numerazione.ini"));
    QFile::remove(m_path);
    WriteFile(m_path, kNumerazione);
}

void TestIni::reads_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("section with blanks") << "Ditta Emittente" << "Nome" << "Officina Bianchi";
    QTest::newRow("value with a decimal comma") << "Ditta Emittente" << "Aliquota Iva" << "22,00";
    QTest::newRow("entry name with blanks") << "Numerazione Fatture" << "Indicazione Anno Solare" << "S\u00EC";
    QTest::newRow("cp1252 byte read as its character") << "Ditta Emittente" << "Comune" << "Forl\u00EC";
    QTest::newRow("section lookup ignores case") << "DITTA emittente" << "Nome" << "Officina Bianchi";
    QTest::newRow("entry lookup ignores case") << "Ditta Emittente" << "aliquota IVA" << "22,00";
    QTest::newRow("same entry name in another section") << "Numerazione Schede Lavoro" << "Inizio" << "12";
    QTest::newRow("same entry name in the last section") << "Numerazione Fatture" << "Inizio" << "3";
}

void TestIni::reads()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(IniRead(m_path, section, name), value);
}

void TestIni::missingFileSectionOrEntryReadsEmpty()
{
    QCOMPARE(IniRead(m_dir.filePath(QStringLiteral("none.ini")), QStringLiteral("A"), QStringLiteral("B")), QString());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("none.ini"))));  // reading creates nothing
    QCOMPARE(IniRead(m_path, QStringLiteral("Numerazione DDT"), QStringLiteral("Inizio")), QString());
    QCOMPARE(IniRead(m_path, QStringLiteral("Ditta Emittente"), QStringLiteral("Iban")), QString());
    QCOMPARE(IniRead(m_path, QStringLiteral("Ditta"), QStringLiteral("Nome")), QString());  // no partial match
}

void TestIni::replacingKeepsEverythingElse()
{
    IniWrite(m_path, QStringLiteral("ditta emittente"), QStringLiteral("ALIQUOTA IVA"), QStringLiteral("10,00"));
    QByteArray expected = kNumerazione;
    expected.replace("Aliquota Iva=22,00", "Aliquota Iva=10,00");  // the stored name keeps its case
    QCOMPARE(ReadFile(m_path), expected);
}

void TestIni::newEntryAndSectionAppended()
{
    IniFile ini = IniFile::load(m_path);
    ini.setValue(QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Anno"), QStringLiteral("2024"));
    ini.setValue(QStringLiteral("Numerazione Preventivi Brevi"), QStringLiteral("Inizio"), QStringLiteral("1"));
    ini.save(m_path);
    // The new entry closes its own section, before the blank line; the new
    // section comes last.
    QByteArray expected = kNumerazione;
    expected.replace("Inizio=12\r\n", "Inizio=12\r\nAnno=2024\r\n");
    expected += "[Numerazione Preventivi Brevi]\r\nInizio=1\r\n";
    QCOMPARE(ReadFile(m_path), expected);
    QCOMPARE(IniFile::load(m_path).sections(),
             QStringList({"Numerazione Schede Lavoro", "Ditta Emittente", "Numerazione Fatture",
                          "Numerazione Preventivi Brevi"}));
}

void TestIni::writesCp1252WithCrLf()
{
    IniWrite(m_path, QStringLiteral("Ditta Emittente"), QStringLiteral("Indirizzo"), QStringLiteral("Via Libertà 3 \u20AC"));
    const QByteArray disk = ReadFile(m_path);
    QVERIFY(disk.contains("Indirizzo=Via Libert\xE0 3 \x80\r\n"));
    QVERIFY(!disk.contains("\xC3"));  // no UTF-8
    QCOMPARE(disk.count('\n'), disk.count("\r\n"));
    QCOMPARE(IniRead(m_path, QStringLiteral("Ditta Emittente"), QStringLiteral("Indirizzo")),
             QStringLiteral("Via Libertà 3 \u20AC"));
}

void TestIni::writeCreatesMissingFile()
{
    const QString p = m_dir.filePath(QStringLiteral("unins000.dll"));
    QFile::remove(p);
    IniWrite(p, QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("A1B2"));
    QCOMPARE(ReadFile(p), QByteArray("[Accesso]\r\nValore=A1B2\r\n"));
    IniWrite(p, QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("C3"));
    QCOMPARE(ReadFile(p), QByteArray("[Accesso]\r\nValore=C3\r\n"));
}

void TestIni::readsLfOnlyAndUntidyLines()
{
    WriteFile(m_path, "; comment\n"
                      "  [ Aliquote IVA ]  \n"
                      "Aliquota 1 = 22 \n"
                      "Aliquota 2=10\n"
                      "=orphan\n"
                      "no equals sign\n"
                      "Aliquota 3=4=quattro");
    QCOMPARE(IniRead(m_path, QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 1")), QStringLiteral("22"));
    QCOMPARE(IniRead(m_path, QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 2")), QStringLiteral("10"));
    QCOMPARE(IniRead(m_path, QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 3")), QStringLiteral("4=quattro"));
    IniWrite(m_path, QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota 2"), QStringLiteral("5"));
    // Lines that are not entries are kept as they were, section headers are
    // written tidily, and the file is written back with CRLF.
    QCOMPARE(ReadFile(m_path), QByteArray("; comment\r\n"
                                          "[Aliquote IVA]\r\n"
                                          "Aliquota 1 = 22 \r\n"
                                          "Aliquota 2=5\r\n"
                                          "=orphan\r\n"
                                          "no equals sign\r\n"
                                          "Aliquota 3=4=quattro\r\n"));
}

void TestIni::roundTripOfEveryCharacterTheCodePageHolds()
{
    QString value;
    for (int c = 0x21; c <= 0xFF; ++c)
        if (c != 0x7F && (c < 0x80 || c > 0x9F))
            value += QChar(c);
    value += QStringLiteral("\u20AC\u201C\u201D");
    IniWrite(m_path, QStringLiteral("Ditta Emittente"), QStringLiteral("Campo Libero 1"), value);
    QCOMPARE(IniRead(m_path, QStringLiteral("Ditta Emittente"), QStringLiteral("Campo Libero 1")), value);
}

void TestIni::failedSaveThrowsAndKeepsOldFile()
{
    // A folder stands where the file must be written.
    const QString folder = m_dir.filePath(QStringLiteral("blocked.ini"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY_THROWS_EXCEPTION(IniError, IniWrite(folder, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/inside")));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);

    // A name under a plain file.
    QVERIFY_THROWS_EXCEPTION(IniError, IniWrite(m_path + QStringLiteral("/x.ini"), QStringLiteral("A"),
                                                QStringLiteral("B"), QStringLiteral("C")));
    QCOMPARE(ReadFile(m_path), kNumerazione);
}

void TestIni::folderInPlaceOfFileCannotBeRead()
{
    const QString folder = m_dir.filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY_THROWS_EXCEPTION(IniError, IniFile::load(folder));
}

// A stored text holding line breaks (a company name pasted from a letter)
// stays on its entry's line: no section or entry of its own comes out of it.
void TestIni::valueWrittenOnOneLine_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("CR") << "Officina\rBianchi" << "Officina Bianchi";
    QTest::newRow("LF") << "Officina\nBianchi" << "Officina Bianchi";
    QTest::newRow("CRLF as one blank") << "Officina\r\nBianchi" << "Officina Bianchi";
    QTest::newRow("LF CR as two") << "Officina\n\rBianchi" << "Officina  Bianchi";
    QTest::newRow("a section and an entry inside")
        << "Officina\r\n[Numerazione Fatture]\r\nInizio=x" << "Officina [Numerazione Fatture] Inizio=x";
    QTest::newRow("a break at the end") << "Officina\r\n" << "Officina ";
}

void TestIni::valueWrittenOnOneLine()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    IniWrite(m_path, QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), value);
    QByteArray expected = kNumerazione;
    expected.replace("Nome=Officina Bianchi\r\n", "Nome=" + stored.toLatin1() + "\r\n");
    QCOMPARE(ReadFile(m_path), expected);
    QCOMPARE(IniRead(m_path, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("3"));
    QCOMPARE(IniRead(m_path, QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")), Trim(stored));
}

// A file saved as UTF-8 by a text editor starts with the mark; the first
// section is found by its name all the same.
void TestIni::byteOrderMarkPassedOver_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("mark") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
}

void TestIni::byteOrderMarkPassedOver()
{
    QFETCH(QByteArray, start);
    WriteFile(m_path, start + kNumerazione);
    QCOMPARE(IniRead(m_path, QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio")),
             QStringLiteral("12"));
    QCOMPARE(IniFile::load(m_path).sections().value(0), QStringLiteral("Numerazione Schede Lavoro"));
    IniWrite(m_path, QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio"), QStringLiteral("13"));
    QByteArray expected = kNumerazione;
    expected.replace("Inizio=12", "Inizio=13");  // the one entry, no second section of the same name
    QCOMPARE(ReadFile(m_path), expected);
}

// A program stopped between writing the new file aside and renaming it
// leaves the file behind under the writer's own naming; the next write
// removes it, once no desk is writing it. The user's own copies beside the
// file, whatever they are called, are never touched.
void TestIni::leftOutputsRemovedByTheNextWrite()
{
    const QStringList left{".Numerazione.ini.~motrivo-AbCdEf", ".Numerazione.ini.~motrivo-x1Y2z3"};
    const QStringList kept{"Numerazione.ini.bak", "Numerazione.ini.backup", "Numerazione.ini.Copia1",
                           "Numerazione.ini.AbCdEf", "Numerazione.ini.x1Y2z3", "Numerazione.ini.AbCdEfG",
                           "Numerazione.ini.Ab-dEf", "Numero.ini.AbCdEf", ".Numerazione.ini.~motrivo-AbCdEfG",
                           ".Numerazione.ini.~motrivo-Ab-dEf", ".Numero.ini.~motrivo-AbCdEf",
                           "Numerazione.ini.~motrivo-AbCdEf", "Numerazione.ini"};
    // And what a writer really leaves: another desk's save, written aside
    // and never renamed, first while that desk is still at it.
    DeskWritingAside desk(m_path, "half a save");
    QVERIFY(!desk.aside().isEmpty());
    for (const QString& name : left + kept)
        if (name != u"Numerazione.ini")
            WriteFile(m_dir.filePath(name), "left");
    const auto leftAside = [&] {
        QStringList names =
            QDir(m_dir.path()).entryList({QStringLiteral(".Numerazione.ini*")}, QDir::Files | QDir::Hidden);
        for (const QString& name : kept)
            names.removeAll(name);
        return names;
    };
    QCOMPARE(leftAside().size(), left.size() + 1);
    IniWrite(m_path, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("4"));
    QCOMPARE(leftAside(), QStringList(QFileInfo(desk.aside()).fileName()));
    QCOMPARE(ReadFile(desk.aside()), QByteArray("half a save"));
    desk.kill();  // the desk's program stops there and never comes back for its file
    IniWrite(m_path, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("5"));
    QCOMPARE(leftAside(), QStringList());
    QCOMPARE(IniRead(m_path, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("5"));
    for (const QString& name : left)
        QVERIFY2(!QFile::exists(m_dir.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(m_dir.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        if (name != u"Numerazione.ini")
            QFile::remove(m_dir.filePath(name));
}

// Such a file may be another desk's save in progress until the lock on the
// file is this writer's.
void TestIni::leftOutputsKeptWhileAnotherDeskHoldsTheFile()
{
    const QString aside = m_dir.filePath(QStringLiteral(".Numerazione.ini.~motrivo-AbCdEf"));
    WriteFile(aside, "the other desk's save");
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const auto timeout = LockTimeout();
    SetLockTimeout(std::chrono::milliseconds(50));
    {
        const FileLock other(fd, m_path, FileLock::Mode::Exclusive);
        QVERIFY(other.held());
        QVERIFY_THROWS_EXCEPTION(IniError, IniWrite(m_path, QStringLiteral("A"), QStringLiteral("B"),
                                                    QStringLiteral("C")));
    }
    SetLockTimeout(timeout);
    ::close(fd);
    QCOMPARE(ReadFile(aside), QByteArray("the other desk's save"));
    QCOMPARE(ReadFile(m_path), kNumerazione);
    QFile::remove(aside);
}

// A damaged settings file of gigabytes (sparse, as a broken copy leaves it)
// is refused with the access error, by a program whose memory is far
// smaller than the file: it is never read whole, and never ends the program.
void TestIni::fileOfGigabytesRefusedUnderAMemoryLimit()
{
    constexpr qint64 kSize = qint64(4) << 30;
    {
        QFile huge(m_path);
        QVERIFY(huge.open(QIODevice::ReadWrite));
        QVERIFY(huge.resize(kSize));
    }
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The address space the process has now, and 256 MB more.
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20);
        const rlimit memory{limit, limit};
        int outcome = 3;
        if (pages > 0 && ::setrlimit(RLIMIT_AS, &memory) == 0) {
            try {
                IniRead(m_path, QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio"));
                outcome = 1;  // read as if it were a settings file
            } catch (const IniError&) {
                outcome = 0;
            } catch (...) {
                outcome = 2;  // out of memory
            }
        }
        ::_exit(outcome);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the reader was ended by a signal");
    QCOMPARE(WEXITSTATUS(status), 0);
    // A writer refuses it the same way and leaves it as it was.
    QVERIFY_THROWS_EXCEPTION(IniError, IniWrite(m_path, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    QCOMPARE(QFileInfo(m_path).size(), kSize);
    QFile::remove(m_path);
}

QTEST_MAIN(TestIni)
#include "tst_ini.moc"
