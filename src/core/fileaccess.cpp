#include "fileaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motrivo {
namespace {

// The letters of a file written aside, after its fixed part.
constexpr int kAsideSuffixLength = 6;
const QString kAsideSuffixChars =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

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

QString OutputAsideName(const QString& path, const QString& suffix)
{
    return u'.' + QFileInfo(path).fileName() + QStringLiteral(".~motrivo-") + suffix;
}

void RemoveLeftOutputsOf(const QString& path)
{
    const QFileInfo info(path);
    const QString prefix = OutputAsideName(path, QString());
    const auto aside = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + kAsideSuffixLength || !name.startsWith(prefix))
            return false;
        for (const QChar c : QStringView(name).mid(prefix.size()))
            if (!kAsideSuffixChars.contains(c))
                return false;
        return true;
    };
    QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (aside(name))
            folder.remove(name);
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
    if (!isOpen())
        return;
    close();
    QFile::remove(fileName());
}

bool OutputFile::open(OpenMode mode)
{
    m_failed = false;
    if (isOpen() || Strikes(m_target, FileFault::FailedOpen))
        return false;
    const QString folder = QFileInfo(m_target).absolutePath() + u'/';
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < kAsideSuffixLength; ++i)
            suffix += kAsideSuffixChars.at(QRandomGenerator::global()->bounded(int(kAsideSuffixChars.size())));
        setFileName(folder + OutputAsideName(m_target, suffix));
        if (QFile::open(mode | QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(m_target))
                setPermissions(QFile::permissions(m_target));
            return true;
        }
        if (!QFile::exists(fileName()))
            return false;  // refused for another reason than the name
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
    if (!isOpen())
        return false;
    if (m_failed || !flush() || Strikes(m_target, FileFault::FailedSync) || ::fdatasync(handle()) != 0) {
        discard();
        return false;
    }
    const QString aside = fileName();
    close();
    if (error() != QFileDevice::NoError
        || ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(m_target).constData()) != 0) {
        QFile::remove(aside);
        return false;
    }
    SyncFolderOf(m_target);
    return true;
}

}  // namespace motrivo
