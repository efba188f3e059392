#include "archive.h"

#include "fileaccess.h"
#include "filelock.h"

#include <unistd.h>

namespace motrivo {
namespace {

// Locks the archive for one operation; a lock not granted in time, or an
// archive removed or replaced since it was opened, stops the command before
// it reads or writes anything.
class ArchiveLock {
public:
    ArchiveLock(const QFile& file, FileLock::Mode mode) : m_lock(file.handle(), file.fileName(), mode)
    {
        if (!m_lock.held())
            throw ArchiveError(m_lock.reason());
    }

private:
    FileLock m_lock;
};

}  // namespace

RecordFile::RecordFile(const QString& path, int recordSize)
    : m_file(path), m_size(recordSize)
{
    const bool created = !QFile::exists(path);
    if (!OpenFile(m_file, QIODevice::ReadWrite))
        throw ArchiveError("cannot open " + path.toStdString());
    // A new archive's name must last through a power cut as its records
    // will. The archive is there either way, so a folder that cannot
    // confirm it changes nothing the command could report.
    if (created)
        SyncFolderOf(path);
}

int RecordFile::wholeRecords() const
{
    const qint64 size = OpenFileSize(m_file.handle());
    if (size < 0)
        throw ArchiveError("cannot size " + m_file.fileName().toStdString());
    return int(size / m_size);
}

int RecordFile::count() const
{
    const ArchiveLock lock(m_file, FileLock::Mode::Shared);
    return wholeRecords();
}

QByteArray RecordFile::read(int n)
{
    return readRecords(n, 1);
}

int RecordFile::append(const QByteArray& bytes)
{
    if (bytes.size() != m_size)
        throw ArchiveError("cannot append a record of " + std::to_string(bytes.size()) + " bytes");
    return appendRecords(bytes);
}

int RecordFile::appendRecords(const QByteArray& bytes)
{
    // The count and the write under one lock: another desk appending at the
    // same moment takes the next place instead of this one.
    const ArchiveLock lock(m_file, FileLock::Mode::Exclusive);
    const int n = wholeRecords() + 1;
    writeLocked(n, bytes);
    return n;
}

void RecordFile::write(int n, const QByteArray& bytes)
{
    if (bytes.size() != m_size)
        throw ArchiveError("cannot write a record of " + std::to_string(bytes.size()) + " bytes");
    const ArchiveLock lock(m_file, FileLock::Mode::Exclusive);
    writeLocked(n, bytes);
}

bool RecordFile::update(int n, const std::function<bool(QByteArray&)>& change)
{
    const ArchiveLock lock(m_file, FileLock::Mode::Exclusive);
    QByteArray bytes = readLocked(n, 1);
    if (!change(bytes))
        return false;
    if (bytes.size() != m_size)
        throw ArchiveError("cannot write a record of " + std::to_string(bytes.size()) + " bytes");
    writeLocked(n, bytes);
    return true;
}

void RecordFile::writeLocked(int n, const QByteArray& bytes)
{
    // Records are replaced in place or appended right after the last one:
    // writing further on would leave a gap of records that were never saved.
    // An append lands on the end of the last whole record, over a partial
    // tail that a torn write may have left.
    if (n < 1 || n > wholeRecords() + 1 || bytes.isEmpty() || bytes.size() % m_size != 0)
        throw ArchiveError("cannot write record " + std::to_string(n));
    const int fd = m_file.handle();
    const qint64 at = qint64(n - 1) * m_size;
    const qint64 oldSize = OpenFileSize(fd);
    // The bytes the write replaces, to put back if it fails part-way: a
    // failed save must leave neither half a record nor a grown file behind.
    QByteArray before(qBound<qint64>(0, oldSize - at, bytes.size()), Qt::Uninitialized);
    if (oldSize < 0 || !ReadExactly(fd, at, before.data(), before.size()))
        throw ArchiveError("cannot read record " + std::to_string(n));
    if (!WriteAndSync(fd, at, bytes.constData(), bytes.size())) {
        WriteAndSync(fd, at, before.constData(), before.size());
        if (::ftruncate(fd, oldSize) == 0)
            ::fdatasync(fd);
        throw ArchiveError("cannot write record " + std::to_string(n));
    }
}

QByteArray RecordFile::readAllRecords()
{
    const ArchiveLock lock(m_file, FileLock::Mode::Shared);
    return readLocked(1, wholeRecords());
}

QByteArray RecordFile::readRecords(int first, int n)
{
    const ArchiveLock lock(m_file, FileLock::Mode::Shared);
    return readLocked(first, n);
}

QByteArray RecordFile::readLocked(int first, int n) const
{
    if (first < 1 || n < 0 || first + n - 1 > wholeRecords())
        throw ArchiveError("no records " + std::to_string(first) + "+" + std::to_string(n));
    // Read straight from the file, never from a buffer filled before
    // another desk's write.
    QByteArray bytes(qsizetype(n) * m_size, Qt::Uninitialized);
    if (!ReadExactly(m_file.handle(), qint64(first - 1) * m_size, bytes.data(), bytes.size()))
        throw ArchiveError("short read");
    return bytes;
}

void Archive::forEach(const std::function<void(int, const Record&)>& visit)
{
    // Read in slices rather than whole: an archive of many thousand records
    // would otherwise be copied into one buffer of tens of megabytes.
    const int size = m_layout.size();
    const int total = m_file.count();
    const int perSlice = qMax(1, (1 << 20) / size);
    for (int first = 1; first <= total; first += perSlice) {
        const int n = qMin(perSlice, total - first + 1);
        const QByteArray slice = m_file.readRecords(first, n);
        for (int i = 0; i < n; ++i)
            visit(first + i, m_layout.decode(slice.constData() + qsizetype(i) * size));
    }
}

}  // namespace motrivo
