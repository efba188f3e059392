#pragma once
// Another desk in the middle of writing a file aside, as a process of its
// own: it holds what a real writer holds, and it can be stopped there the
// way a crash or a power cut stops a desk.
#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace motrivo::test {

class DeskWritingAside {
public:
    // Starts a process that opens an OutputFile of path, writes bytes to it
    // and waits, neither committing nor letting go.
    DeskWritingAside(const QString& path, const QByteArray& bytes);
    ~DeskWritingAside();
    DeskWritingAside(const DeskWritingAside&) = delete;
    DeskWritingAside& operator=(const DeskWritingAside&) = delete;

    // The file it writes aside; empty when it could not open one.
    QString aside() const { return m_aside; }
    // Stops it at once, where it is, and waits until it is gone.
    void kill();

private:
    pid_t m_pid = -1;
    QString m_aside;
};

}  // namespace motrivo::test
