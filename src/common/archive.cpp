#include "archive.h"

namespace motrivo {

RecordFile::RecordFile(const QString& path, int recordSize)
    : m_file(path), m_size(recordSize)
{
    if (!m_file.open(QIODevice::ReadWrite))
        throw ArchiveError("cannot open " + path.toStdString());
}

int RecordFile::count() const
{
    return int(m_file.size() / m_size);
}

QByteArray RecordFile::read(int n)
{
    if (n < 1 || n > count() || !m_file.seek(qint64(n - 1) * m_size))
        throw ArchiveError("no record " + std::to_string(n));
    QByteArray bytes = m_file.read(m_size);
    if (bytes.size() != m_size)
        throw ArchiveError("short read");
    return bytes;
}

void RecordFile::write(int n, const QByteArray& bytes)
{
    // Records are replaced in place or appended right after the last one:
    // writing further on would leave a gap of records that were never saved.
    if (n < 1 || n > count() + 1 || bytes.size() != m_size || !m_file.seek(qint64(n - 1) * m_size)
        || m_file.write(bytes) != m_size || !m_file.flush())
        throw ArchiveError("cannot write record " + std::to_string(n));
}

int RecordFile::append(const QByteArray& bytes)
{
    const int n = count() + 1;
    write(n, bytes);
    return n;
}

QByteArray RecordFile::readAllRecords()
{
    return readRecords(1, count());
}

QByteArray RecordFile::readRecords(int first, int n)
{
    const qint64 total = qint64(n) * m_size;
    if (first < 1 || n < 0 || first + n - 1 > count() || !m_file.seek(qint64(first - 1) * m_size))
        throw ArchiveError("no records " + std::to_string(first) + "+" + std::to_string(n));
    QByteArray bytes = m_file.read(total);
    if (bytes.size() != total)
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
