#pragma once
// Named pipes where the program expects files, and a bounded wait for code that reads them:
// a reader that regresses into waiting for a writer makes the test fail with a message, not
// hang until ctest's timeout.
#include <QString>
#include <QStringList>
#include <functional>

namespace velmora::test {

// Makes a named pipe nobody writes to at path (its folder must exist); true when made.
bool MakeNamedPipe(const QString& path);

// Runs read on a thread of its own and waits for it at most timeoutMs. True when it returned
// in time. Otherwise the test fails with a message naming `what`, and the pipes are opened for
// writing and closed again until the reader, which then meets the end of the file, has
// returned. A reader that does not return even then ends the test program with a message.
bool ReturnsInTime(const QString& what, const std::function<void()>& read, const QStringList& pipes,
                   int timeoutMs = 5000);

}  // namespace velmora::test
