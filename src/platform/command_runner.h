#pragma once
// Running another program, as the wallpaper service asks the desktop's own tools: always
// without a shell, the program by name (looked up on PATH) and its arguments as a list, so no
// text of ours is ever parsed as a command line. ProcessCommandRunner runs them; tests hand in a
// recording twin.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora::platform {

struct CommandResult {
    bool finished = false;  // it started and ended by itself within the time allowed
    int exitCode = -1;
    QByteArray out;  // its standard output

    bool Succeeded() const { return finished && exitCode == 0; }
};

class CommandRunner {
public:
    virtual ~CommandRunner() = default;

    // Runs `program` with `arguments` and waits for it to end.
    virtual CommandResult Run(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace velmora::platform
