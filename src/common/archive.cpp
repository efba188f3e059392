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
    const qint64 total = qint64(count()) * m_size;
    if (!m_file.seek(0))
        throw ArchiveError("cannot seek");
    QByteArray bytes = m_file.read(total);
    if (bytes.size() != total)
        throw ArchiveError("short read");
    return bytes;
}

void Archive::forEach(const std::function<void(int, const Record&)>& visit)
{
    const QByteArray all = m_file.readAllRecords();
    const int size = m_layout.size();
    const int n = int(all.size() / size);
    for (int i = 0; i < n; ++i)
        visit(i + 1, m_layout.decode(all.constData() + qsizetype(i) * size));
}

}  // namespace motrivo
