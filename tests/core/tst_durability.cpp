// What a save leaves on disk when the disk fails under it: a record archive
// takes a whole record or none, an overwrite touches its own record only,
// an append after a torn tail lands on the end of the last whole record.
// And what a desk stopped in the middle of writing a whole file leaves.
#include "deskwriting.h"
#include "fixtures.h"

#include "core/archive.h"
#include "core/fileaccess.h"
#include "core/ini.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace motrivo;

namespace {

constexpr int kSize = 16;

// A name of the given length in bytes, as a scanner or a mail program
// gives one.
QString NameOfBytes(int bytes)
{
    return QStringLiteral("Scansione_") + QString(bytes - 14, u'0') + QStringLiteral(".pdf");
}

QByteArray recordOf(char c)
{
    return QByteArray(kSize, c);
}

// Records 'a', 'b', 'c'..., then a torn tail of tail bytes 'z'.
QByteArray archiveBytes(int records, int tail)
{
    QByteArray bytes;
    for (int i = 0; i < records; ++i)
        bytes += recordOf(char('a' + i));
    return bytes + QByteArray(tail, 'z');
}

enum class Write { Overwrite, Append };

}  // namespace

Q_DECLARE_METATYPE(FileFault)
Q_DECLARE_METATYPE(Write)

class TestDurability : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("Archivio.pro"));
        QFile::remove(m_path);
    }
    void cleanup() { ClearFileFaults(); }

    // A successful write changes exactly its record's bytes; an append over
    // a torn tail replaces the tail with the new record at the aligned end.
    void writeTouchesItsRecordOnly_data()
    {
        QTest::addColumn<int>("tail");
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("after");
        const QByteArray x = recordOf('x');
        QTest::newRow("overwrite of the middle record")
            << 0 << Write::Overwrite << 2 << (recordOf('a') + x + recordOf('c'));
        QTest::newRow("overwrite of the last record") << 0 << Write::Overwrite << 3 << (archiveBytes(2, 0) + x);
        QTest::newRow("overwrite with a torn tail")
            << 5 << Write::Overwrite << 1 << (x + archiveBytes(3, 5).mid(kSize));
        QTest::newRow("append") << 0 << Write::Append << 4 << (archiveBytes(3, 0) + x);
        QTest::newRow("append over a torn tail") << 7 << Write::Append << 4 << (archiveBytes(3, 0) + x);
        QTest::newRow("append over a tail one byte short")
            << kSize - 1 << Write::Append << 4 << (archiveBytes(3, 0) + x);
    }

    void writeTouchesItsRecordOnly()
    {
        QFETCH(int, tail);
        QFETCH(Write, write);
        QFETCH(int, n);
        QFETCH(QByteArray, after);
        test::WriteFile(m_path, archiveBytes(3, tail));
        RecordFile file(m_path, kSize);
        QCOMPARE(file.count(), 3);
        if (write == Write::Overwrite)
            file.write(n, recordOf('x'));
        else
            QCOMPARE(file.append(recordOf('x')), n);
        QCOMPARE(test::ReadFile(m_path), after);
        QCOMPARE(file.read(n), recordOf('x'));
    }

    // A write that fails at any step throws, and the archive keeps every
    // byte it had: no half record, no grown file, the torn tail as it was.
    void failedWriteKeepsTheArchive_data()
    {
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<int>("tail");
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("n");
        const struct {
            const char* name;
            FileFault fault;
        } faults[] = {{"short write", FileFault::ShortWrite}, {"not synced", FileFault::FailedSync}};
        for (const auto& f : faults) {
            const QByteArray name(f.name);
            QTest::newRow(name + ", overwrite") << f.fault << 0 << Write::Overwrite << 2;
            QTest::newRow(name + ", overwrite before a torn tail") << f.fault << 9 << Write::Overwrite << 3;
            QTest::newRow(name + ", append") << f.fault << 0 << Write::Append << 4;
            QTest::newRow(name + ", append over a torn tail") << f.fault << 9 << Write::Append << 4;
        }
        QTest::newRow("disk full, append") << FileFault::DiskFull << 0 << Write::Append << 4;
        QTest::newRow("disk full, append over a torn tail") << FileFault::DiskFull << 9 << Write::Append << 4;
        QTest::newRow("disk full, append over a tail one byte short")
            << FileFault::DiskFull << kSize - 1 << Write::Append << 4;
    }

    void failedWriteKeepsTheArchive()
    {
        QFETCH(FileFault, fault);
        QFETCH(int, tail);
        QFETCH(Write, write);
        QFETCH(int, n);
        const QByteArray before = archiveBytes(3, tail);
        test::WriteFile(m_path, before);
        RecordFile file(m_path, kSize);
        InjectFileFault(fault, QStringLiteral("Archivio.pro"));
        if (write == Write::Overwrite)
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(n, recordOf('x')));
        else
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(recordOf('x')));
        QCOMPARE(test::ReadFile(m_path), before);

        // The disk recovered, the same write goes through.
        ClearFileFaults();
        if (write == Write::Overwrite)
            file.write(n, recordOf('x'));
        else
            QCOMPARE(file.append(recordOf('x')), n);
        QCOMPARE(file.read(n), recordOf('x'));
    }

    // A full disk still lets a record be rewritten in place: it needs no new
    // room, and a save over an existing record is not refused for nothing.
    void fullDiskRewritesInPlace()
    {
        test::WriteFile(m_path, archiveBytes(3, 0));
        RecordFile file(m_path, kSize);
        InjectFileFault(FileFault::DiskFull, QStringLiteral("Archivio.pro"));
        file.write(2, recordOf('x'));
        QCOMPARE(test::ReadFile(m_path), recordOf('a') + recordOf('x') + recordOf('c'));
    }

    // Opening: refused, removed at once by the other desk, or a folder in
    // the archive's place. Nothing is created or written in any case.
    void archiveThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("open refused") << QStringLiteral("refused");
        QTest::newRow("removed after the open") << QStringLiteral("removed");
        QTest::newRow("a folder in its place") << QStringLiteral("folder");
    }

    void archiveThatCannotBeOpened()
    {
        QFETCH(QString, how);
        const QByteArray before = archiveBytes(2, 0);
        if (how == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(m_path));
        else
            test::WriteFile(m_path, before);
        if (how == QStringLiteral("refused"))
            InjectFileFault(FileFault::FailedOpen, QStringLiteral("Archivio.pro"));
        if (how == QStringLiteral("removed"))
            InjectFileFault(FileFault::RemovedAfterOpen, QStringLiteral("Archivio.pro"));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, {
            RecordFile file(m_path, kSize);
            file.append(recordOf('x'));
        });
        if (how == QStringLiteral("folder"))
            QVERIFY(QFileInfo(m_path).isDir());
        else if (how == QStringLiteral("removed"))
            QVERIFY(!QFile::exists(m_path));
        else
            QCOMPARE(test::ReadFile(m_path), before);
        QDir(m_path).removeRecursively();
    }

    // A settings file: written aside and renamed, so every fault leaves the
    // old text in place, and the failure is reported.
    void settingsFileKeptOnEveryFault_data()
    {
        QTest::addColumn<FileFault>("fault");
        QTest::newRow("open refused") << FileFault::FailedOpen;
        QTest::newRow("short write") << FileFault::ShortWrite;
        QTest::newRow("disk full") << FileFault::DiskFull;
        QTest::newRow("not synced") << FileFault::FailedSync;
    }

    void settingsFileKeptOnEveryFault()
    {
        QFETCH(FileFault, fault);
        const QString folder = m_dir.filePath(QStringLiteral("impostazioni"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Numerazione.ini");
        const QByteArray before = "[Numerazione Fatture]\r\nInizio=7\r\n";
        test::WriteFile(path, before);
        InjectFileFault(fault, QStringLiteral("Numerazione.ini"));
        QVERIFY_THROWS_EXCEPTION(
            IniError,
            IniWrite(path, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("8")));
        QCOMPARE(test::ReadFile(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("Numerazione.ini")));
    }

    // A whole file of any name its folder holds is written aside, under a
    // hidden name that begins as its own. What a desk stopped half-way left
    // there is removed by the next write of that file, and only once no desk
    // holds it; names of the same shape that no writer makes stay.
    void stoppedWriteLeftAsideGoesWithTheNextWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("export") << QStringLiteral("Clienti.xls");
        QTest::newRow("PDF") << QStringLiteral("Cliente.pdf");
        for (const int bytes : {238, 239, 250, 255})
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(bytes))) << NameOfBytes(bytes);
        QTest::newRow("120 accented letters, 244 bytes") << QString(120, u'\u00E0') + QStringLiteral(".pdf");
        // Cut to fit, the name must not lose half a letter.
        QTest::newRow("255 bytes cut inside an accented letter")
            << QStringLiteral("a") + QString(127, u'\u00E8');
        QString faces = QStringLiteral("a");
        for (int i = 0; i < 63; ++i)
            faces += QString::fromUcs4(U"\U0001F600", 1);
        QTest::newRow("255 bytes of letters beyond the first 65536") << faces + QStringLiteral("ab");
    }

    void stoppedWriteLeftAsideGoesWithTheNextWrite()
    {
        QFETCH(QString, name);
        QVERIFY(QFile::encodeName(name).size() <= 255);
        const QString folder = m_dir.filePath(QStringLiteral("uscite")) + u'/';
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + name;
        test::WriteFile(path, "earlier");
        const auto write = [&path](const QByteArray& bytes) {
            OutputFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        };
        const auto files = [&folder] {
            QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            names.sort();
            return names;
        };

        test::DeskWritingAside desk(path, "half a write");
        const QString aside = QFileInfo(desk.aside()).fileName();
        QVERIFY2(!aside.isEmpty(), "the other desk could not write the file aside");
        const qsizetype marker = aside.indexOf(QStringLiteral(".~motrivo-"));
        QVERIFY(aside.startsWith(u'.') && marker > 1 && name.startsWith(aside.mid(1, marker - 1)));
        // A user's copies that look like it, which no writer makes.
        const QStringList copies{aside.mid(1), aside.chopped(1), aside.chopped(1) + u'-'};
        for (const QString& copy : copies)
            test::WriteFile(folder + copy, "la copia dell'utente");
        const QStringList others = QStringList(copies) << name;

        // The desk is still writing: its file stays as it is.
        QVERIFY(write("new"));
        QCOMPARE(test::ReadFile(path), QByteArray("new"));
        QCOMPARE(test::ReadFile(folder + aside), QByteArray("half a write"));
        QStringList all = QStringList(others) << aside;
        all.sort();
        QCOMPARE(files(), all);

        // Stopped there, it never comes back for it: the next write removes it.
        desk.kill();
        QVERIFY(QFile::exists(folder + aside));
        QVERIFY(write("newer"));
        QCOMPARE(test::ReadFile(path), QByteArray("newer"));
        all = others;
        all.sort();
        QCOMPARE(files(), all);
    }

    // Two desks writing one file over and over at the same moment: every
    // write goes through whole, neither desk ever takes the other's file
    // aside for a leftover, and nothing is left beside the file at the end.
    void twoDesksWritingOneFileAtOnce()
    {
        const QString folder = m_dir.filePath(QStringLiteral("insieme")) + u'/';
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("Clienti.xls");
        const auto writeOften = [&path](char c) {
            const QByteArray bytes(4096, c);
            int failed = 0;
            for (int i = 0; i < 400; ++i) {
                OutputFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                    ++failed;
            }
            return failed;
        };
        const pid_t other = ::fork();
        QVERIFY(other >= 0);
        if (other == 0)
            ::_exit(qMin(writeOften('b'), 100));
        const int failed = writeOften('a');
        int status = 0;
        QCOMPARE(::waitpid(other, &status, 0), other);
        QCOMPARE(failed, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        const QByteArray last = test::ReadFile(path);
        QVERIFY(last == QByteArray(4096, 'a') || last == QByteArray(4096, 'b'));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("Clienti.xls")));
    }
};

QTEST_GUILESS_MAIN(TestDurability)
#include "tst_durability.moc"
