#pragma once
// A record archive: a file of fixed-size records with no header. Every
// command opens it, does its work and lets it go before returning.
// Several desks may share the folder: each operation holds a lock on the
// file for its own length (shared to read, exclusive to write), so that an
// append never lands where another desk's append did and a reader never sees
// half a record; a write returns only once its bytes are on disk.
#include "record.h"

#include <QFile>
#include <QString>

#include <functional>
#include <stdexcept>

namespace motrivo {

// Any failure to open, read or write an archive; commands catch it in their
// one guard and show the archive-access message.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordFile {
public:
    // Opens for reading and writing; a missing file is created empty, an
    // existing one is never truncated.
    RecordFile(const QString& path, int recordSize);

    int recordSize() const { return m_size; }
    // Whole records only: a partial tail is not counted.
    int count() const;
    QByteArray read(int n);  // 1-based
    void write(int n, const QByteArray& bytes);
    // Record n read, handed to change and written back as change left it,
    // all under one exclusive lock: a desk that changes the same record at
    // the same moment waits, and works on what this one wrote. A change
    // that returns false writes nothing. True when it wrote.
    bool update(int n, const std::function<bool(QByteArray&)>& change);
    // Writes after the last whole record; returns the new record's number.
    int append(const QByteArray& bytes);
    // Several whole records after the last one, in one write and one sync;
    // returns the number of the first.
    int appendRecords(const QByteArray& bytes);
    // Every whole record in file order, read in one pass.
    QByteArray readAllRecords();
    // n records from the 1-based first, read in one pass.
    QByteArray readRecords(int first, int n);

private:
    // With the lock held:
    int wholeRecords() const;
    QByteArray readLocked(int first, int n) const;
    void writeLocked(int n, const QByteArray& bytes);

    QFile m_file;
    int m_size;
};

// A record file read and written through its layout.
class Archive {
public:
    Archive(const QString& path, const RecordLayout& layout)
        : m_file(path, layout.size()), m_layout(layout) {}

    int count() const { return m_file.count(); }
    Record read(int n) { return m_layout.decode(m_file.read(n)); }
    void write(int n, const Record& r) { m_file.write(n, m_layout.encode(r)); }
    int append(const Record& r) { return m_file.append(m_layout.encode(r)); }
    // Calls visit(number, record) for every record in file order.
    void forEach(const std::function<void(int, const Record&)>& visit);

private:
    RecordFile m_file;
    const RecordLayout& m_layout;
};

}  // namespace motrivo
