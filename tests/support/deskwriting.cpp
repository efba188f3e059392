/*
 * Forks a child that writes the bytes through an OutputFile, sends its aside file name down a
 * close-on-exec pipe and then pauses forever without closing the file; the parent reads the name
 * up to its newline, and kill() ends the child with SIGKILL and reaps it.
 */
#include "deskwriting.h"

#include "core/fileaccess.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace motrivo::test {

DeskWritingAside::DeskWritingAside(const QString& path, const QByteArray& bytes)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        // The desk: it tells the name of its file aside once the bytes are
        // written, then waits to be stopped. No destructor ever runs here.
        ::close(ready[0]);
        OutputFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
            ::_exit(1);
        const QByteArray name = QFile::encodeName(out.fileName()) + '\n';
        if (::write(ready[1], name.constData(), size_t(name.size())) != name.size())
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    QByteArray name;
    char c = 0;
    // Skipped when fork failed (m_pid -1); a read cut by a signal is retried, and an early end of
    // pipe, as when the child exits, leaves aside() empty.
    while (m_pid > 0) {
        const ssize_t got = ::read(ready[0], &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || c == '\n')
            break;
        name += c;
    }
    ::close(ready[0]);
    if (c == '\n')
        m_aside = QFile::decodeName(name);
}

DeskWritingAside::~DeskWritingAside()
{
    kill();
}

void DeskWritingAside::kill()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

}  // namespace motrivo::test
