#pragma once
// What the archive-lock worker writes, known to the test that checks it:
// every byte of a record names its writer and its place in that writer's
// sequence, so a record torn between two writers matches no image at all.
#include <QByteArray>

namespace motrivo::test {

inline constexpr int kWorkerRecordSize = 1000;

inline QByteArray WorkerRecord(int writer, int seq, int size = kWorkerRecordSize)
{
    const QByteArray tag = "W" + QByteArray::number(writer) + " S" + QByteArray::number(seq) + ";";
    return tag.repeated(size / tag.size() + 1).left(size);
}

}  // namespace motrivo::test
