#include "fileaccess.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motrivo {
namespace {

struct ArmedFault {
    FileFault fault;
    QString name;
};

// Read on every write, so an unarmed program pays one atomic load.
std::atomic<bool> g_armed{false};
std::optional<ArmedFault> g_fault;

// The fault armed for path, if any.
std::optional<FileFault> FaultFor(const QString& path)
{
    if (!g_armed.load(std::memory_order_relaxed) || !g_fault || QFileInfo(path).fileName() != g_fault->name)
        return std::nullopt;
    return g_fault->fault;
}

bool Strikes(const QString& path, FileFault fault)
{
    if (FaultFor(path) != fault)
        return false;
    if (fault == FileFault::ShortWrite)
        ClearFileFaults();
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
    g_fault = ArmedFault{fault, name};
    g_armed = true;
}

void ClearFileFaults()
{
    g_armed = false;
    g_fault.reset();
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

void RemoveLeftOutputsOf(const QString& path)
{
    // QSaveFile's own naming: the file's name, a dot and six letters.
    const QFileInfo info(path);
    const QString prefix = info.fileName() + u'.';
    const auto aside = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        for (const QChar c : QStringView(name).mid(prefix.size()))
            if (!(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9'))
                return false;
        return true;
    };
    QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (aside(name))
            folder.remove(name);
}

bool OutputFile::open(OpenMode mode)
{
    m_failed = false;
    return !Strikes(fileName(), FileFault::FailedOpen) && QSaveFile::open(mode);
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    if (Strikes(fileName(), FileFault::ShortWrite)) {
        QSaveFile::writeData(data, size / 2);
        m_failed = true;
        return -1;
    }
    if (FaultFor(fileName()) == FileFault::DiskFull) {
        m_failed = true;
        return -1;
    }
    const qint64 written = QSaveFile::writeData(data, size);
    if (written != size)
        m_failed = true;
    return written;
}

bool OutputFile::commit()
{
    if (m_failed || !flush() || Strikes(fileName(), FileFault::FailedSync) || ::fdatasync(handle()) != 0) {
        cancelWriting();
        QSaveFile::commit();  // discards the file aside
        return false;
    }
    if (!QSaveFile::commit())
        return false;
    SyncFolderOf(fileName());
    return true;
}

}  // namespace motrivo
