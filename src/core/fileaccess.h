#pragma once
// Every byte the program writes passes through here: the record archives,
// the settings files, the exports, the PDFs and the copies of attachments
// and of the logo. A shared drive fails in ways a test cannot bring about
// on a local disk as root, so tests can arm a fault on a file by name and
// the writers meet it exactly where the system would give it to them.
#include "filelock.h"

#include <QFile>
#include <QString>

#include <memory>

namespace motrivo {

enum class FileFault {
    FailedOpen,  // the system refuses to open the file
    ShortWrite,  // a write stops half-way, once
    DiskFull,    // no write may grow a file; rewriting bytes in place still works
    FailedSync,  // the bytes are written but never confirmed on disk
    // Another desk removes the file right after it is opened. A file
    // written aside has no name before it is renamed into place, so this
    // strikes the files updated where they lie: archives and settings.
    RemovedAfterOpen,
    // The new file is renamed into place, but the folder never confirms
    // the rename on disk.
    FailedFolderSync,
    // Another desk puts a file of its own under the name while this one is
    // still being written aside.
    TakenWhileWritten,
    // The folder's file system, as some network and FUSE ones, has neither a
    // rename that never replaces nor hard links: both are refused as such a
    // file system refuses them. Armed on the folder's name.
    PlainRenameOnly,
    // The rename that puts the new file in place fails.
    FailedRename,
};

// Arms fault for the files named name (the name in its folder, not the path)
// until ClearFileFaults(); one fault for each name, so that a fault of a
// folder and one of a file in it can strike together.
void InjectFileFault(FileFault fault, const QString& name);
void ClearFileFaults();

// Opens a file through the fault layer.
bool OpenFile(QFile& file, QIODevice::OpenMode mode);
// The same for the system's open(2): a descriptor, or -1 with errno set.
int OpenDescriptor(const QString& path, int flags);
// Opens the file at path for reading only when it is a regular file standing
// there itself: a pipe would hold the program on its opening for good, a
// device may act on being opened, and a link names a file elsewhere. What
// was opened is asked again, in case the name changed hands meanwhile.
bool OpenRegularFile(QFile& file, const QString& path);

// Writes all of bytes at offset and waits until they are on disk.
bool WriteAndSync(int fd, qint64 offset, const char* bytes, qint64 size);
// Reads exactly size bytes at offset.
bool ReadExactly(int fd, qint64 offset, char* bytes, qint64 size);
// Reads the open file fd whole, from its start. A file locked for an update
// is read through the descriptor that holds the lock: closing a second
// opening of it would let go of the lock where locks belong to the process.
// False when the file cannot be read or holds more than limit bytes, which
// are then never all read.
bool ReadWhole(int fd, qint64 limit, QByteArray& bytes);
// The size of the open file fd, -1 when the system cannot tell.
qint64 OpenFileSize(int fd);
// Makes a rename in the folder that holds path last through a power cut.
bool SyncFolderOf(const QString& path);
// Removes what writes of path that stopped half-way left aside, and nothing
// else: the files an OutputFile of path writes aside that no desk is still
// writing. A writer that gives up a name for another calls it too, since no
// write of the name it left would ever come to sweep them.
void RemoveLeftAside(const QString& path);

// A whole file or nothing: written aside and renamed over the old one only
// once every byte is on disk, so a failure at any step leaves the previous
// file as it was. Writers that hand the device to a painter or an image
// writer, which do not all report a failed write, learn of it at commit().
// A file neither committed nor kept is removed when the object goes.
//
// The file aside is hidden and named as no user names a copy of their own
// (".Numerazione.ini.~motrivo-XXXXXX"), so that what an interrupted write
// left can be told apart from a user's "Numerazione.ini.backup". A name too
// long to take those 17 bytes more is cut, on a character boundary, to the
// longest beginning that leaves room for them: the target may have any name
// its folder holds. The writer keeps a lock on its file aside until the file
// is renamed into place or removed, and no opening of the file is closed
// before that (where a lock belongs to the process, as on a network share,
// closing any opening of a file lets go of its lock); every open() removes what earlier writes
// of the same file left aside and nobody holds any longer (a program that
// stopped half-way let go of its lock however it ended), and keeps a file
// another desk is writing at that moment.
class OutputFile : public QFile {
public:
    explicit OutputFile(const QString& path);
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens a new file aside for writing; the file at path is untouched.
    bool open(OpenMode mode) override;
    // The new file will not take the old one's place: commit() fails.
    void cancelWriting() { m_failed = true; }
    // False when anything failed before the new file took the old one's
    // place; the old file is kept then and the file aside removed. Once the
    // rename is done the new file is the one in place, so a folder that then
    // fails to confirm it on disk changes the outcome no more.
    bool commit();
    // The same for a new name: false, with nameTaken() true, when a file is
    // there by then, which stays as it is. The new file takes the name by a
    // rename that never replaces, or else as a second link to the file aside;
    // where the folder's file system has neither, the name is first reserved
    // by creating it only if nothing is there, and the file aside renamed
    // over that reservation, which is the writer's own. A reservation the
    // rename failed to replace is removed, so a failure leaves no empty file
    // under the name. As for commit(), the file aside is synced before and
    // the folder after, and the lock held until the file is in place.
    bool commitBeside();
    bool nameTaken() const { return m_taken; }

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool place(bool replacing);
    bool holdAside();
    void discard();
    void letGo();

    QString m_target;
    bool m_failed = false;
    bool m_taken = false;
    std::unique_ptr<FileLock> m_lock;
};

}  // namespace motrivo
