#include "fileaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motrivo {
namespace {

// The longest name a folder holds, counted in the bytes the system stores.
constexpr qsizetype kNameMax = NAME_MAX;
// What follows the target's name in the name of a file written aside, and
// the letters that end it.
const QString kAsideMarker = QStringLiteral(".~motrivo-");
constexpr int kAsideSuffixLength = 6;
const QString kAsideSuffixChars =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// Read on every write, so an unarmed program pays one atomic load.
std::atomic<bool> g_armed{false};
// The fault armed on each name.
QHash<QString, FileFault> g_faults;

// The fault armed for path, if any.
std::optional<FileFault> FaultFor(const QString& path)
{
    if (!g_armed.load(std::memory_order_relaxed))
        return std::nullopt;
    const auto armed = g_faults.constFind(QFileInfo(path).fileName());
    if (armed == g_faults.cend())
        return std::nullopt;
    return *armed;
}

bool Strikes(const QString& path, FileFault fault)
{
    if (FaultFor(path) != fault)
        return false;
    if (fault == FileFault::ShortWrite) {
        g_faults.remove(QFileInfo(path).fileName());
        g_armed = !g_faults.isEmpty();
    }
    return true;
}

// The path an open descriptor was opened under; asked only while a fault is
// armed.
QString PathOf(int fd)
{
    if (!g_armed.load(std::memory_order_relaxed))
        return QString();
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

// Repeats a read or write until all of size bytes have gone through: the
// system may move fewer than asked, or be interrupted.
template <typename Bytes, typename Step>
bool Transfer(Bytes bytes, qint64 offset, qint64 size, Step step)
{
    while (size > 0) {
        const ssize_t done = step(bytes, size_t(size), off_t(offset));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        offset += done;
        size -= done;
    }
    return true;
}

bool Write(int fd, qint64 offset, const char* bytes, qint64 size)
{
    return Transfer(bytes, offset, size, [fd](const char* b, size_t n, off_t at) { return ::pwrite(fd, b, n, at); });
}

// The injected write faults of fd's file: false with errno set when one
// strikes, after writing what that fault lets through.
bool PassesWriteFaults(int fd, qint64 offset, const char* bytes, qint64 size)
{
    const QString path = PathOf(fd);
    if (Strikes(path, FileFault::ShortWrite)) {
        Write(fd, offset, bytes, size / 2);
        errno = EIO;
        return false;
    }
    if (FaultFor(path) == FileFault::DiskFull && offset + size > OpenFileSize(fd)) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

}  // namespace

void InjectFileFault(FileFault fault, const QString& name)
{
    g_faults.insert(name, fault);
    g_armed = true;
}

void ClearFileFaults()
{
    g_armed = false;
    g_faults.clear();
}

bool OpenFile(QFile& file, QIODevice::OpenMode mode)
{
    if (Strikes(file.fileName(), FileFault::FailedOpen) || !file.open(mode))
        return false;
    if (Strikes(file.fileName(), FileFault::RemovedAfterOpen))
        QFile::remove(file.fileName());
    return true;
}

int OpenDescriptor(const QString& path, int flags)
{
    if (Strikes(path, FileFault::FailedOpen)) {
        errno = EACCES;
        return -1;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0666);
    if (fd >= 0 && Strikes(path, FileFault::RemovedAfterOpen))
        QFile::remove(path);
    return fd;
}

bool OpenRegularFile(QFile& file, const QString& path)
{
    struct stat there {};
    if (::lstat(QFile::encodeName(path).constData(), &there) != 0 || !S_ISREG(there.st_mode))
        return false;
    const int fd = OpenDescriptor(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool WriteAndSync(int fd, qint64 offset, const char* bytes, qint64 size)
{
    if (!PassesWriteFaults(fd, offset, bytes, size) || !Write(fd, offset, bytes, size))
        return false;
    if (Strikes(PathOf(fd), FileFault::FailedSync)) {
        errno = EIO;
        return false;
    }
    return ::fdatasync(fd) == 0;
}

bool ReadExactly(int fd, qint64 offset, char* bytes, qint64 size)
{
    return Transfer(bytes, offset, size, [fd](char* b, size_t n, off_t at) { return ::pread(fd, b, n, at); });
}

bool ReadWhole(int fd, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    char chunk[8192];
    for (;;) {
        const ssize_t done = ::pread(fd, chunk, sizeof chunk, off_t(bytes.size()));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0 || bytes.size() + done > limit)
            return false;
        if (done == 0)
            return true;
        bytes.append(chunk, done);
    }
}

qint64 OpenFileSize(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

bool SyncFolderOf(const QString& path)
{
    if (Strikes(path, FileFault::FailedFolderSync))
        return false;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

namespace {

// How the names of path's files aside begin: a dot, the file's name, the
// marker. A name that would leave no room for the rest is cut to its longest
// beginning that does, never inside a character. Two long names may share
// that beginning; what either left aside is the program's own all the same.
QString AsidePrefix(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype room = kNameMax - QFile::encodeName(u'.' + kAsideMarker).size() - kAsideSuffixLength;
    if (QFile::encodeName(name).size() <= room)
        return u'.' + name + kAsideMarker;
    qsizetype end = 0;
    qsizetype bytes = 0;
    while (end < name.size()) {
        const bool pair = name.at(end).isHighSurrogate() && end + 1 < name.size() && name.at(end + 1).isLowSurrogate();
        const qsizetype next = end + (pair ? 2 : 1);
        bytes += QFile::encodeName(name.mid(end, next - end)).size();
        if (bytes > room)
            break;
        end = next;
    }
    return u'.' + name.left(end) + kAsideMarker;
}

QString AsideSuffix()
{
    QString suffix;
    for (int i = 0; i < kAsideSuffixLength; ++i)
        suffix += kAsideSuffixChars.at(QRandomGenerator::global()->bounded(int(kAsideSuffixChars.size())));
    return suffix;
}

}  // namespace

// A file aside is known by its name and by its lock, which nobody holds: a
// desk writing it now holds the lock, and the lock is only tried, never
// waited for, since a long export may hold it for a while.
void RemoveLeftAside(const QString& path)
{
    const QString prefix = AsidePrefix(path);
    const auto aside = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + kAsideSuffixLength || !name.startsWith(prefix))
            return false;
        for (const QChar c : QStringView(name).mid(prefix.size()))
            if (!kAsideSuffixChars.contains(c))
                return false;
        return true;
    };
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!aside(name))
            continue;
        const QString left = folder.filePath(name);
        const QByteArray encoded = QFile::encodeName(left);
        const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        {
            const FileLock lock(fd, left, FileLock::Mode::Exclusive, std::chrono::milliseconds(0));
            if (lock.held())
                ::unlink(encoded.constData());
        }
        ::close(fd);
    }
}

OutputFile::OutputFile(const QString& path) : m_target(path)
{
    // A link is followed, so that the file it names is replaced, not the link.
    const QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        m_target = info.canonicalFilePath();
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::discard()
{
    if (isOpen())
        QFile::remove(fileName());
    letGo();
}

// The lock is let go of before the file is closed: its descriptor is the
// one the lock names.
void OutputFile::letGo()
{
    m_lock.reset();
    close();
}

// Locks the file just made aside. Another writer's sweep may have found the
// file before the lock and removed it as a leftover: false then, and the file
// at that name, if any, is not this one's.
bool OutputFile::holdAside()
{
    m_lock = std::make_unique<FileLock>(handle(), fileName(), FileLock::Mode::Exclusive);
    // A file system that keeps no locks lets no sweep take the file either.
    return m_lock->held() || m_lock->outcome() == FileLock::Outcome::Failed;
}

bool OutputFile::open(OpenMode mode)
{
    m_failed = false;
    if (isOpen() || Strikes(m_target, FileFault::FailedOpen))
        return false;
    RemoveLeftAside(m_target);
    const QString aside = QFileInfo(m_target).absolutePath() + u'/' + AsidePrefix(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        setFileName(aside + AsideSuffix());
        // Refused: the name may be another writer's, now or a moment ago (one
        // renamed into place at once), so the next name is tried; a refusal
        // for another reason comes again each time, at little cost.
        if (!QFile::open(mode | QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        if (!holdAside()) {
            letGo();
            continue;
        }
        if (QFile::exists(m_target))
            setPermissions(QFile::permissions(m_target));
        if (Strikes(m_target, FileFault::TakenWhileWritten)) {
            QFile other(m_target);
            if (other.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                other.write("another desk's file");
        }
        return true;
    }
    return false;
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    if (Strikes(m_target, FileFault::ShortWrite)) {
        QFile::writeData(data, size / 2);
        m_failed = true;
        return -1;
    }
    if (FaultFor(m_target) == FileFault::DiskFull) {
        m_failed = true;
        return -1;
    }
    const qint64 written = QFile::writeData(data, size);
    if (written != size)
        m_failed = true;
    return written;
}

bool OutputFile::commit()
{
    return place(true);
}

bool OutputFile::commitBeside()
{
    return place(false);
}

namespace {

enum class Placed { Done, Taken, Failed };

// Renames from over to, through the fault layer.
int RenameOver(const QByteArray& from, const QByteArray& to)
{
    if (Strikes(QFile::decodeName(to), FileFault::FailedRename)) {
        errno = EIO;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

// A call that refused to put a file under a name: a file already there is
// told apart from any other failure, since a writer beside it tries another.
Placed Refused()
{
    return errno == EEXIST ? Placed::Taken : Placed::Failed;
}

// Whether a call failed because the file system has no such call, rather
// than for the files it was given.
bool Unsupported(std::initializer_list<int> answers)
{
    return std::find(answers.begin(), answers.end(), errno) != answers.end();
}

// Reserves the name to by making a file there only where nothing is, and
// renames from over it: the reservation is this writer's own, so the rename
// replaces nothing of anyone else's. A rename that fails leaves no empty
// file under the name, yet the reservation is removed only while it is the
// very file made here, in case another desk replaced it meanwhile.
Placed RenameOverReservation(const QByteArray& from, const QByteArray& to)
{
    const int reserved = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (reserved < 0)
        return Refused();
    if (RenameOver(from, to) == 0) {
        ::close(reserved);
        return Placed::Done;
    }
    struct stat made {};
    struct stat there {};
    if (::fstat(reserved, &made) == 0 && ::lstat(to.constData(), &there) == 0 && made.st_dev == there.st_dev
        && made.st_ino == there.st_ino)
        ::unlink(to.constData());
    ::close(reserved);
    // The name was the writer's by then: the failure is no sign of another file.
    return Placed::Failed;
}

// Puts from under the name to unless a file is there: by a rename that
// never replaces; where the folder's file system cannot rename so, by a
// second name linked and the first removed, which fails alike; where it has
// no links either (some network and FUSE file systems), over a reservation.
Placed PlaceBeside(const QByteArray& from, const QString& target)
{
    const QByteArray to = QFile::encodeName(target);
    const bool plainRenameOnly = FaultFor(QFileInfo(target).absolutePath()) == FileFault::PlainRenameOnly;
    if (plainRenameOnly)
        errno = EINVAL;
    else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Placed::Done;
    if (!Unsupported({EINVAL, ENOSYS, ENOTSUP}))
        return Refused();
    if (plainRenameOnly)
        errno = EPERM;
    else if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Placed::Done;
    }
    if (!Unsupported({EPERM, EINVAL, ENOSYS, ENOTSUP, EXDEV}))
        return Refused();
    return RenameOverReservation(from, to);
}

}  // namespace

bool OutputFile::place(bool replacing)
{
    m_taken = false;
    if (!isOpen())
        return false;
    if (m_failed || !flush() || Strikes(m_target, FileFault::FailedSync) || ::fdatasync(handle()) != 0) {
        discard();
        return false;
    }
    // Every opening of the file aside stays open until it is in place: where
    // a lock belongs to the process rather than to one opening, as on a
    // network share, closing any of them lets go of the lock, and another
    // desk's sweep could take the finished file for a leftover.
    const QByteArray aside = QFile::encodeName(fileName());
    const QByteArray target = QFile::encodeName(m_target);
    const Placed placed = replacing
        ? (RenameOver(aside, target) == 0 ? Placed::Done : Placed::Failed)
        : PlaceBeside(aside, m_target);
    if (placed != Placed::Done) {
        m_taken = placed == Placed::Taken;
        discard();
        return false;
    }
    SyncFolderOf(m_target);
    letGo();
    return true;
}

}  // namespace motrivo
