/*
 * Takes flock locks on an open descriptor by polling against a deadline, then confirms that the
 * path still names the locked file by comparing device and inode numbers. The wait's default
 * length lives in one atomic shared by every caller and is read when each FileLock is built. The
 * destructor unlocks only what was actually locked, and reason() turns the outcome into a message
 * naming the path.
 */
#include "filelock.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motrivo {
namespace {

std::atomic<long long> g_timeoutMs{5000};

// Polls rather than blocks: a blocking flock cannot be given a deadline.
// The first retries come quickly, since a save holds its lock for a few
// milliseconds only. Returns 0 once locked, else the reason.
int WaitForLock(int fd, int operation, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    // Pauses double from 1 ms and stop at 20 ms: 1, 2, 4, 8, 16, 20, 20, and so on.
    unsigned long pauseMs = 1;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return 0;
        const int error = errno;
        if (error == EINTR)
            continue;
        // Any error but contention fails at once. Under a zero timeout the deadline has already
        // passed, so there is exactly one try.
        if (error != EWOULDBLOCK || Clock::now() >= deadline)
            return error;
        QThread::msleep(pauseMs);
        pauseMs = qMin(pauseMs * 2, 20UL);
    }
}

}  // namespace

std::chrono::milliseconds LockTimeout()
{
    return std::chrono::milliseconds(g_timeoutMs.load());
}

void SetLockTimeout(std::chrono::milliseconds timeout)
{
    g_timeoutMs = timeout.count();
}

FileLock::FileLock(int fd, const QString& path, Mode mode, std::chrono::milliseconds timeout)
    : m_fd(fd), m_path(path)
{
    // A negative descriptor leaves the outcome Failed and nothing locked.
    if (fd < 0)
        return;
    if (const int error = WaitForLock(fd, mode == Mode::Exclusive ? LOCK_EX : LOCK_SH, timeout)) {
        m_outcome = error == EWOULDBLOCK ? Outcome::Busy : Outcome::Failed;
        return;
    }
    // Set before the checks: under Gone or Replaced the lock is still held, so the destructor must
    // release it.
    m_locked = true;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0)
        m_outcome = Outcome::Failed;
    else if (::stat(QFile::encodeName(path).constData(), &named) != 0)
        m_outcome = Outcome::Gone;
    else if (held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        m_outcome = Outcome::Replaced;
    else
        m_outcome = Outcome::Held;
}

FileLock::~FileLock()
{
    if (m_locked)
        ::flock(m_fd, LOCK_UN);
}

std::string FileLock::reason() const
{
    // Failed keeps this default text.
    const char* what = "cannot lock ";
    switch (m_outcome) {
    case Outcome::Held: what = "locked "; break;
    case Outcome::Busy: what = "still locked by another user: "; break;
    case Outcome::Gone: what = "removed while being opened: "; break;
    case Outcome::Replaced: what = "replaced while being opened: "; break;
    case Outcome::Failed: break;
    }
    return what + m_path.toStdString();
}

}  // namespace motrivo
