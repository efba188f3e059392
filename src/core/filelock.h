#pragma once
// Advisory locks between the copies of the program that share one folder.
// A flock(2) lock belongs to one opening of a file, not to the process, so
// two windows of one program exclude each other just as two desks do; the
// system lets go of it when a program ends, however it ends, so a desk that
// crashed never blocks the other one.
#include <QString>

#include <chrono>
#include <string>

namespace motrivo {

// How long a command waits for another desk to let go of a file before it
// gives up: 5 s unless a test shortens it.
std::chrono::milliseconds LockTimeout();
void SetLockTimeout(std::chrono::milliseconds timeout);

class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome {
        Held,      // locked, and the path still names the locked file
        Busy,      // another opening kept the lock past the timeout
        Gone,      // the path names no file any more
        Replaced,  // the path names another file now
        Failed,    // the system refused the lock
    };

    // Waits up to timeout for the lock on the open file fd, then checks that
    // path still names that file: one removed or renamed over between its
    // opening and the lock must not be written. A timeout of zero only tries.
    FileLock(int fd, const QString& path, Mode mode, std::chrono::milliseconds timeout = LockTimeout());
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Outcome outcome() const { return m_outcome; }
    bool held() const { return m_outcome == Outcome::Held; }
    // What went wrong, for the error a caller throws.
    std::string reason() const;

private:
    int m_fd;
    bool m_locked = false;
    Outcome m_outcome = Outcome::Failed;
    QString m_path;
};

}  // namespace motrivo
