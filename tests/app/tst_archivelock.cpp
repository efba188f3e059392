// Two desks on one folder: archives and settings files written by two
// programs at once lose nothing, a lock held elsewhere makes a command fail
// without writing, and a save says so instead of claiming success.
#include "archivelockworker.h"
#include "articlefixture.h"
#include "datagen.h"
#include "editortests.h"
#include "fixtures.h"
#include "recordingseam.h"

#include "core/archive.h"
#include "core/fileaccess.h"
#include "core/filelock.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/articlevalues.h"
#include "core/schedalavoro.h"
#include "registries/clienti.h"
#include "core/schede.h"
#include "registries/trovaclienti.h"
#include "core/schedaarticolo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <sys/file.h>

using namespace motrivo;
using namespace motrivo::test;
using namespace std::chrono_literals;

namespace {

QString WorkerPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/archivelockworker");
}

// Started desks say they are ready, then wait for one line on their input,
// so that they begin together.
std::unique_ptr<QProcess> StartDesk(const QStringList& arguments)
{
    auto desk = std::make_unique<QProcess>();
    desk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    desk->start(WorkerPath(), arguments);
    return desk;
}

bool RunTogether(const std::vector<std::unique_ptr<QProcess>>& desks)
{
    // Each desk is set up (an editor showing its article) before any begins.
    for (const auto& d : desks) {
        if (!d->waitForStarted())
            return false;
        while (!d->canReadLine())
            if (!d->waitForReadyRead(60000))
                return false;
        d->readLine();
    }
    for (const auto& d : desks)
        d->write("go\n");
    for (const auto& d : desks)
        if (!d->waitForBytesWritten())
            return false;
    bool ok = true;
    for (const auto& d : desks) {
        const bool done = d->waitForFinished(60000) && d->exitStatus() == QProcess::NormalExit && d->exitCode() == 0;
        if (!done)
            qWarning("a desk %s ended with %d: %s", qPrintable(d->arguments().join(u' ')), d->exitCode(),
                     d->readAllStandardError().constData());
        ok = done && ok;
    }
    return ok;
}

// The lock another desk holds: flock on an opening of the test's own.
class HeldLock {
public:
    HeldLock(const QString& path, int operation) : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadWrite) || ::flock(m_file.handle(), operation | LOCK_NB) != 0)
            qFatal("cannot lock %s", qPrintable(path));
    }
    ~HeldLock() { release(); }
    void release() { m_file.close(); }

private:
    QFile m_file;
};

// The generated folder's scale: small enough for CI by default,
// MOTRIVO_LOCK_SCALE=1 for twenty years of a busy workshop.
double LockScale()
{
    return qEnvironmentVariableIsSet("MOTRIVO_LOCK_SCALE") ? qEnvironmentVariable("MOTRIVO_LOCK_SCALE").toDouble()
                                                           : 0.02;
}

struct GeneratedArchive {
    const char* file;  // "%1" stands for the last year
    const RecordLayout& (*layout)();
};
const GeneratedArchive GeneratedArchives[] = {
    {ClientiArchive, &TSchedaCliente},
    {MagazzinoArchive, &TSchedaArticolo},
    {"%1.lav", &TSchedaLavoro},
};

// The writer's sequence number of a worker record, -1 for any other bytes.
int WorkerSeq(const QByteArray& record, int writer)
{
    const QByteArray prefix = "W" + QByteArray::number(writer) + " S";
    if (!record.startsWith(prefix))
        return -1;
    bool ok = false;
    const int seq = record.mid(prefix.size(), record.indexOf(';') - prefix.size()).toInt(&ok);
    return ok && record == WorkerRecord(writer, seq, int(record.size())) ? seq : -1;
}

// The customer editor, as far as a save needs it.
const EditorProfile& Customers()
{
    static const EditorProfile profile{
        .make = [] { return new TfrmClienti; },
        .archive = "Clienti.pro",
        .recordSize = 3011,
    };
    return profile;
}

}  // namespace

class TestArchiveLock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoDesksWriteAtOnce_data();
    void twoDesksWriteAtOnce();
    void twoDesksUpdateSettingsAtOnce();
    void twoDesksOnOneArticle_data();
    void twoDesksOnOneArticle();
    void randomEditorSessionsOverWithdrawals();
    void heldLockRefusesWithoutWriting_data();
    void heldLockRefusesWithoutWriting();
    void heldLockKeepsSettingsFileAsItWas();
    void failedSettingsUpdateLeavesFileAsItWas_data();
    void failedSettingsUpdateLeavesFileAsItWas();
    void endedDeskLeavesNoLock();
    void archiveRemovedOrReplacedBeforeTheLock_data();
    void archiveRemovedOrReplacedBeforeTheLock();
    void saveRefusedWhileAnotherDeskHoldsTheArchive();
    void twoDesksOnGeneratedFolder_data();
    void twoDesksOnGeneratedFolder();
    void searchMeetsALockFault_data();
    void searchMeetsALockFault();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Twenty years of generated data in the test's folder.
    DataGenOptions generate() const
    {
        DataGenOptions options;
        options.folder = m_dir->path();
        options.scale = LockScale();
        GenerateData(options);
        return options;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestArchiveLock::initTestCase()
{
    QVERIFY2(QFile::exists(WorkerPath()), qPrintable(WorkerPath()));
}

void TestArchiveLock::init()
{
    // In memory where the system offers it: a lock works there as on a disk,
    // and three thousand syncs to a busy disk would take the suite's time
    // without showing anything more.
    const QString memory = QStringLiteral("/dev/shm");
    m_dir = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                ? std::make_unique<QTemporaryDir>(memory + QStringLiteral("/tst_archivelock-XXXXXX"))
                : std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestArchiveLock::cleanup()
{
    SetLockTimeout(5s);
    ClearFileFaults();
}

void TestArchiveLock::twoDesksWriteAtOnce_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("both desks append") << false;
    QTest::newRow("one desk overwrites while the other appends") << true;
}

void TestArchiveLock::twoDesksWriteAtOnce()
{
    QFETCH(bool, overwrite);
    const QString archive = path(QStringLiteral("Clienti.pro"));
    const int each = 1000;
    // The overwriting desk cycles over the records already there.
    const int existing = overwrite ? 50 : 0;
    QByteArray before;
    for (int seq = 0; seq < existing; ++seq)
        before += WorkerRecord(0, seq);
    WriteFile(archive, before);

    std::vector<std::unique_ptr<QProcess>> desks;
    desks.push_back(StartDesk({QStringLiteral("append"), archive, QStringLiteral("1"), QString::number(each)}));
    if (overwrite)
        desks.push_back(StartDesk({QStringLiteral("overwrite"), archive, QStringLiteral("2"), QString::number(each),
                                   QString::number(existing)}));
    else
        desks.push_back(StartDesk({QStringLiteral("append"), archive, QStringLiteral("2"), QString::number(each)}));
    QVERIFY(RunTogether(desks));

    const QByteArray after = ReadFile(archive);
    const int appended = overwrite ? each : 2 * each;
    QCOMPARE(after.size(), qsizetype(existing + appended) * kWorkerRecordSize);
    // Each record whole and each appended one there exactly once; one desk's
    // appends keep their order.
    int nextOfDesk[3] = {0, 0, 0};
    for (int n = 0; n < existing + appended; ++n) {
        const QByteArray record = after.mid(qsizetype(n) * kWorkerRecordSize, kWorkerRecordSize);
        if (n < existing) {
            // The last overwrite of record n + 1 was the last seq that lands there.
            const int last = each - 1 - (each - 1 - n) % existing;
            QCOMPARE(record, WorkerRecord(2, last));
            continue;
        }
        const int desk = record.startsWith("W1 ") ? 1 : 2;
        QCOMPARE(record, WorkerRecord(desk, nextOfDesk[desk]++));
    }
    QCOMPARE(nextOfDesk[1], each);
    QCOMPARE(nextOfDesk[2], overwrite ? 0 : each);
}

void TestArchiveLock::twoDesksUpdateSettingsAtOnce()
{
    const QString ini = path(QStringLiteral("Numerazione.ini"));
    WriteFile(ini, "[Numerazione Fatture]\r\nInizio=3\r\n");
    const int each = 100;
    std::vector<std::unique_ptr<QProcess>> desks;
    for (const char* section : {"Scrivania 1", "Scrivania 2"})
        desks.push_back(
            StartDesk({QStringLiteral("settings"), ini, QLatin1String(section), QString::number(each)}));
    QVERIFY(RunTogether(desks));

    const IniFile after = IniFile::load(ini);
    QStringList sections = after.sections();
    QCOMPARE(sections.takeFirst(), QStringLiteral("Numerazione Fatture"));
    sections.sort();
    QCOMPARE(sections, QStringList({"Scrivania 1", "Scrivania 2"}));
    QCOMPARE(after.value(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("3"));
    for (const QString& section : {QStringLiteral("Scrivania 1"), QStringLiteral("Scrivania 2")}) {
        QCOMPARE(after.value(section, QStringLiteral("Ultima")), QString::number(each - 1));
        // No update lost on the way, not only the last one.
        for (int seq = 0; seq < each; ++seq)
            QCOMPARE(after.value(section, QStringLiteral("Voce%1").arg(seq)), QString::number(seq));
    }
    // Nothing left behind but the file itself.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Numerazione.ini"});
}

// Two desks on one article at once, the first taking 1 off its stock a
// thousand times through the import's own withdrawal. The other withdraws
// as well, or has the article on screen in its editor since before the
// first withdrawal and saves a new price again and again: every withdrawal
// counts, no save puts back a stock the other desk has taken, and the
// article beside it is left alone.
void TestArchiveLock::twoDesksOnOneArticle_data()
{
    QTest::addColumn<QString>("other");  // what the second desk does
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("price");
    QTest::newRow("both withdraw") << "withdraw" << 1000 << "3000" << "4500,00" << "45,00";
    QTest::newRow("a price saved over withdrawals") << "edit" << 200 << "4000" << "6000,00" << "249,00";
}

void TestArchiveLock::twoDesksOnOneArticle()
{
    QFETCH(QString, other);
    QFETCH(int, times);
    QFETCH(QString, stock);
    QFETCH(QString, value);
    QFETCH(QString, price);
    const QString archive = path(QStringLiteral("Magazzino.pro"));
    const QByteArray neighbour = Image({"FLT-01", "Filtro olio motore", "12,50", "4,00", "10", "40,00"});
    const QByteArray article = Image({"PST-02", "Pastiglie freno anteriori", "45,00", "1,50", "5000", "7500,00"});
    WriteFile(archive, neighbour + article);
    std::vector<std::unique_ptr<QProcess>> desks;
    desks.push_back(StartDesk({QStringLiteral("withdraw"), archive, QStringLiteral("2"), QStringLiteral("1000")}));
    desks.push_back(StartDesk({other, archive, QStringLiteral("2"), QString::number(times)}));
    QVERIFY(RunTogether(desks));

    const QByteArray after = ReadFile(archive);
    const int size = TSchedaArticolo().size();
    QCOMPARE(after.size(), qsizetype(2) * size);
    QCOMPARE(after.left(size), neighbour);
    const QByteArray changed = after.mid(size);
    QCOMPARE(FieldOf(changed, "Giacenza"), stock);
    QCOMPARE(FieldOf(changed, "Valore"), value);
    QCOMPARE(FieldOf(changed, "Prezzo"), price);
    if (other == u"withdraw")
        QCOMPARE(OutsideStockAndValue(changed), OutsideStockAndValue(article));
}

// One desk withdraws 1 a thousand times, taking turns between an article
// and the last article of the moment, while the other runs two hundred
// random sessions in the article editor: the article shown, prices typed,
// passes through the stock field, quantities added and subtracted with the
// stock dialog, Nuovo and Duplica saved and saved again. The editor never
// counts a stored article's stock, so each article ends at the stock it was
// created with, less what was withdrawn from it, plus what its saves added.
void TestArchiveLock::randomEditorSessionsOverWithdrawals()
{
    const QString archive = path(QStringLiteral("Magazzino.pro"));
    WriteFile(archive, Image({"FLT-01", "Filtro olio motore", "12,50", "4,00", "5000", "20000,00"}) +
                           Image({"PST-02", "Pastiglie freno anteriori", "45,00", "1,50", "5000", "7500,00"}));
    std::vector<std::unique_ptr<QProcess>> desks;
    desks.push_back(StartDesk({QStringLiteral("withdraw"), archive, QStringLiteral("spread"), QStringLiteral("1000")}));
    desks.push_back(StartDesk({QStringLiteral("sessions"), archive, QStringLiteral("2"), QStringLiteral("200"),
                               QStringLiteral("7")}));
    QVERIFY(RunTogether(desks));

    QList<QList<QByteArray>> said;  // every line of both desks, in words
    for (const auto& desk : desks)
        for (const QByteArray& line : desk->readAllStandardOutput().split('\n'))
            said << line.split(' ');
    // article -> the stock it should hold
    QMap<int, qint64> expected{{1, 5000}, {2, 5000}};
    for (const QList<QByteArray>& words : said)
        if (words.size() == 3 && words[0] == "created")
            expected[words[1].toInt()] = words[2].toLongLong();
    for (const QList<QByteArray>& words : said)
        if (words.size() == 3 && words[0] == "changed") {
            QVERIFY(expected.contains(words[1].toInt()));
            expected[words[1].toInt()] += words[2].toLongLong();
        }
    qint64 withdrawals = 0;
    for (const QList<QByteArray>& words : said)
        if (words.size() == 3 && words[0] == "withdrew") {
            QVERIFY(expected.contains(words[1].toInt()));
            expected[words[1].toInt()] -= words[2].toLongLong();
            withdrawals += words[2].toLongLong();
        }
    QCOMPARE(withdrawals, 1000);
    const QByteArray after = ReadFile(archive);
    const int size = TSchedaArticolo().size();
    QCOMPARE(after.size(), qsizetype(expected.size()) * size);
    for (auto i = expected.cbegin(); i != expected.cend(); ++i) {
        const QByteArray article = after.mid((i.key() - 1) * size, size);
        QVERIFY2(FieldOf(article, "Giacenza") == QString::number(i.value()),
                 qPrintable(QStringLiteral("article %1 holds %2, not %3")
                                .arg(i.key())
                                .arg(FieldOf(article, "Giacenza"))
                                .arg(i.value())));
        QCOMPARE(FieldOf(article, "Valore"), *StockValueText(FieldOf(article, "Costo"), FieldOf(article, "Giacenza")));
    }
}

void TestArchiveLock::heldLockRefusesWithoutWriting_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("refused");
    QTest::newRow("append while another desk reads") << int(LOCK_SH) << "append" << true;
    QTest::newRow("overwrite while another desk reads") << int(LOCK_SH) << "write" << true;
    QTest::newRow("read while another desk reads") << int(LOCK_SH) << "read" << false;
    QTest::newRow("append while another desk writes") << int(LOCK_EX) << "append" << true;
    QTest::newRow("overwrite while another desk writes") << int(LOCK_EX) << "write" << true;
    QTest::newRow("read while another desk writes") << int(LOCK_EX) << "read" << true;
    QTest::newRow("count while another desk writes") << int(LOCK_EX) << "count" << true;
}

void TestArchiveLock::heldLockRefusesWithoutWriting()
{
    QFETCH(int, held);
    QFETCH(QString, operation);
    QFETCH(bool, refused);
    const QString archive = path(QStringLiteral("Clienti.pro"));
    const QByteArray before = WorkerRecord(0, 0) + WorkerRecord(0, 1) + "tail";
    WriteFile(archive, before);
    SetLockTimeout(200ms);

    RecordFile file(archive, kWorkerRecordSize);
    auto run = [&] {
        if (operation == QLatin1String("append"))
            QCOMPARE(file.append(WorkerRecord(1, 0)), 3);
        else if (operation == QLatin1String("write"))
            file.write(2, WorkerRecord(1, 0));
        else if (operation == QLatin1String("read"))
            QCOMPARE(file.read(2), WorkerRecord(0, 1));
        else
            QCOMPARE(file.count(), 2);
    };
    HeldLock lock(archive, held);
    QElapsedTimer waited;
    waited.start();
    if (refused) {
        QVERIFY_THROWS_EXCEPTION(ArchiveError, run());
        // It waited for the other desk before giving up.
        QVERIFY(waited.elapsed() >= 200);
    } else {
        run();
    }
    QCOMPARE(ReadFile(archive), before);

    // Once the other desk lets go, the same opening goes through.
    lock.release();
    run();
    if (operation == QLatin1String("append"))
        QCOMPARE(ReadFile(archive), WorkerRecord(0, 0) + WorkerRecord(0, 1) + WorkerRecord(1, 0));
}

void TestArchiveLock::heldLockKeepsSettingsFileAsItWas()
{
    const QString ini = path(QStringLiteral("Numerazione.ini"));
    const QByteArray before = "[Numerazione Fatture]\r\nInizio=3\r\n";
    WriteFile(ini, before);
    SetLockTimeout(200ms);
    HeldLock lock(ini, LOCK_EX);
    QVERIFY_THROWS_EXCEPTION(IniError, IniWrite(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"),
                                                QStringLiteral("4")));
    QCOMPARE(ReadFile(ini), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Numerazione.ini"});
    // Reading needs no lock.
    QCOMPARE(IniRead(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("3"));
    lock.release();
    IniWrite(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("4"));
    QCOMPARE(ReadFile(ini), QByteArray("[Numerazione Fatture]\r\nInizio=4\r\n"));
}

void TestArchiveLock::failedSettingsUpdateLeavesFileAsItWas_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("an existing file") << true;
    QTest::newRow("a missing file") << false;
}

void TestArchiveLock::failedSettingsUpdateLeavesFileAsItWas()
{
    QFETCH(bool, existing);
    const QString ini = path(QStringLiteral("Numerazione.ini"));
    const QByteArray before = "[Numerazione Fatture]\r\nInizio=3\r\n";
    if (existing)
        WriteFile(ini, before);
    // The file is created to be locked; a change that fails takes it away again.
    QVERIFY_THROWS_EXCEPTION(IniError, IniUpdate(ini, [](IniFile& file) {
        file.setValue(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("4"));
        throw IniError("the change failed");
    }));
    QCOMPARE(QFile::exists(ini), existing);
    if (existing)
        QCOMPARE(ReadFile(ini), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0);
}

void TestArchiveLock::endedDeskLeavesNoLock()
{
    // A desk that ends without letting go (it crashed, or was switched off)
    // does not block the other one.
    const QString archive = path(QStringLiteral("Clienti.pro"));
    WriteFile(archive, WorkerRecord(0, 0));
    QProcess desk;
    desk.start(WorkerPath(), {QStringLiteral("hold"), archive});
    QVERIFY(desk.waitForReadyRead());
    QCOMPARE(desk.readLine().trimmed(), QByteArray("held"));
    SetLockTimeout(200ms);
    RecordFile file(archive, kWorkerRecordSize);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(WorkerRecord(1, 0)));
    desk.kill();
    QVERIFY(desk.waitForFinished());
    QCOMPARE(file.append(WorkerRecord(1, 0)), 2);
}

void TestArchiveLock::archiveRemovedOrReplacedBeforeTheLock_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("operation");
    QTest::newRow("removed, then an append") << false << "append";
    QTest::newRow("removed, then an overwrite") << false << "write";
    QTest::newRow("replaced, then an append") << true << "append";
    QTest::newRow("replaced, then an overwrite") << true << "write";
}

void TestArchiveLock::archiveRemovedOrReplacedBeforeTheLock()
{
    QFETCH(bool, replaced);
    QFETCH(QString, operation);
    const QString archive = path(QStringLiteral("Clienti.pro"));
    WriteFile(archive, WorkerRecord(0, 0));
    RecordFile file(archive, kWorkerRecordSize);
    QVERIFY(QFile::remove(archive));
    const QByteArray other = WorkerRecord(3, 0);
    if (replaced)
        WriteFile(archive, other);
    if (operation == QLatin1String("append"))
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(WorkerRecord(1, 0)));
    else
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(1, WorkerRecord(1, 0)));
    QCOMPARE(QFile::exists(archive), replaced);
    if (replaced)
        QCOMPARE(ReadFile(archive), other);
}

void TestArchiveLock::saveRefusedWhileAnotherDeskHoldsTheArchive()
{
    EditorSession s(Customers());
    WriteFile(s.archivePath(), QByteArray());
    SetLockTimeout(200ms);
    Type(s.editor(), QStringLiteral("txtCognome"), QStringLiteral("Rossi"));
    Type(s.editor(), QStringLiteral("txtNome"), QStringLiteral("Mario"));
    {
        HeldLock lock(s.archivePath(), LOCK_EX);
        s.click(QStringLiteral("cmdSalva"));
        QCOMPARE(s.takeMessage(), QStringLiteral("error: ") + MsgArchiveAccess);
        QCOMPARE(s.text(QStringLiteral("lblPosizione")), QString());
        QCOMPARE(ReadFile(s.archivePath()), QByteArray());
    }
    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgRecordInserted);
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    const QByteArray saved = ReadFile(s.archivePath());
    QCOMPARE(saved.size(), 3011);
    QCOMPARE(StoredField(saved, 0), QByteArray("Rossi"));
    QCOMPARE(StoredField(saved, 51), QByteArray("Mario"));
}

void TestArchiveLock::twoDesksOnGeneratedFolder_data()
{
    QTest::addColumn<int>("archive");
    QTest::newRow("customers") << 0;
    QTest::newRow("articles") << 1;
    QTest::newRow("job cards of the last year") << 2;
}

// One desk appends, the other overwrites the oldest records, and this one
// reads the whole archive over and over as a list does: every read sees
// whole records only, and in the end nothing is lost among years of data.
void TestArchiveLock::twoDesksOnGeneratedFolder()
{
    QFETCH(int, archive);
    const DataGenOptions options = generate();
    const GeneratedArchive& generated = GeneratedArchives[archive];
    const QString name = QString::fromLatin1(generated.file);
    const QString file = path(name.contains(u'%') ? name.arg(options.lastYear) : name);
    const int size = generated.layout().size();
    const QByteArray before = ReadFile(file);
    const int existing = int(before.size() / size);
    QVERIFY(existing > 0);
    QCOMPARE(before.size(), qsizetype(existing) * size);
    const int each = 200;
    const int overwritten = qMin(existing, 50);

    std::vector<std::unique_ptr<QProcess>> desks;
    desks.push_back(StartDesk({QStringLiteral("append"), file, QStringLiteral("1"), QString::number(each),
                               QString::number(size)}));
    desks.push_back(StartDesk({QStringLiteral("overwrite"), file, QStringLiteral("2"), QString::number(each),
                               QString::number(overwritten), QString::number(size)}));
    for (const auto& d : desks)
        QVERIFY(d->waitForStarted());
    for (const auto& d : desks)
        d->write("go\n");
    const auto validAt = [&](int n, const QByteArray& record) {
        if (n > existing)
            return WorkerSeq(record, 1) == n - existing - 1;
        const int seq = WorkerSeq(record, 2);
        return seq >= 0 ? seq % overwritten + 1 == n : record == before.mid(qsizetype(n - 1) * size, size);
    };
    int reads = 0;
    const auto running = [&] {
        return std::any_of(desks.begin(), desks.end(),
                           [](const auto& d) { return d->state() != QProcess::NotRunning; });
    };
    while (running()) {
        const QByteArray seen = RecordFile(file, size).readAllRecords();
        for (int n = 1; n <= seen.size() / size; ++n)
            QVERIFY2(validAt(n, seen.mid(qsizetype(n - 1) * size, size)), qPrintable(QString::number(n)));
        ++reads;
        for (const auto& d : desks)
            d->waitForFinished(1);
    }
    for (const auto& d : desks)
        QVERIFY(d->exitStatus() == QProcess::NormalExit && d->exitCode() == 0);
    qInfo("%d records, %d whole reads while the desks wrote", existing, reads);

    const QByteArray after = ReadFile(file);
    QCOMPARE(after.size(), qsizetype(existing + each) * size);
    for (int n = 1; n <= existing + each; ++n) {
        const QByteArray record = after.mid(qsizetype(n - 1) * size, size);
        if (n <= overwritten)
            QCOMPARE(WorkerSeq(record, 2), each - 1 - (each - 1 - (n - 1)) % overwritten);
        else if (n <= existing)
            QCOMPARE(record, before.mid(qsizetype(n - 1) * size, size));
        else
            QCOMPARE(WorkerSeq(record, 1), n - existing - 1);
    }
}

void TestArchiveLock::searchMeetsALockFault_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the other desk holds the archive") << "held";
    QTest::newRow("the other desk removes the archive once it is open") << "removed";
    QTest::newRow("the shared folder vanishes") << "share";
}

// The customer search over twenty years of customers, while the lock cannot
// be had or its file is gone: the archive-access message and no list rather
// than part of one; once the fault passes, the whole list.
void TestArchiveLock::searchMeetsALockFault()
{
    QFETCH(QString, fault);
    generate();
    const QString archive = path(QLatin1String(ClientiArchive));
    const QByteArray before = ReadFile(archive);
    const int existing = int(before.size() / TSchedaCliente().size());
    RecordingSeam* seam = RecordingSeam::install(m_dir->path());
    SetLockTimeout(200ms);
    TfrmTrovaClienti window(nullptr);
    QProcess desk;
    const QString away = m_dir->path() + QStringLiteral("-away");
    if (fault == QLatin1String("held")) {
        desk.start(WorkerPath(), {QStringLiteral("hold"), archive});
        QVERIFY(desk.waitForReadyRead());
        QCOMPARE(desk.readLine().trimmed(), QByteArray("held"));
    } else if (fault == QLatin1String("removed")) {
        InjectFileFault(FileFault::RemovedAfterOpen, QLatin1String(ClientiArchive));
    } else {
        QVERIFY(QDir().rename(m_dir->path(), away));
    }

    window.search();
    QCOMPARE(seam->messages.size(), 1);
    QCOMPARE(seam->lastMessage().text, MsgArchiveAccess);
    QVERIFY(window.lines().isEmpty());
    seam->messages.clear();
    if (fault == QLatin1String("held")) {
        // A save meets the same lock and writes nothing.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, Archive(archive, TSchedaCliente()).append(Record(TSchedaCliente())));
        desk.kill();
        QVERIFY(desk.waitForFinished());
    } else if (fault == QLatin1String("removed")) {
        ClearFileFaults();
        QVERIFY(!QFile::exists(archive));
        return;  // the other desk's removal stands
    } else {
        QVERIFY(QDir().rename(away, m_dir->path()));
    }
    QCOMPARE(ReadFile(archive), before);
    window.search();
    QVERIFY(seam->messages.isEmpty());
    QCOMPARE(window.lines().size(), existing);
}

QTEST_MAIN(TestArchiveLock)
#include "tst_archivelock.moc"
