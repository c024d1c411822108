#pragma once
// A command runner for tests: notes every command it is asked to run instead of running it,
// and answers from what the test scripted for that program (success with no output unless told
// otherwise).
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/command_runner.h"

namespace velmora::test {

struct RecordedCommand {
    QString program;
    QStringList arguments;
    bool operator==(const RecordedCommand&) const = default;
};

class RecordingCommandRunner final : public platform::CommandRunner {
public:
    platform::CommandResult Run(const QString& program, const QStringList& arguments) override {
        commands_.push_back({program, arguments});
        return answers_.value(program, {.finished = true, .exitCode = 0});
    }

    // Every later run of `program` answers `result`.
    void Answer(const QString& program, const platform::CommandResult& result) {
        answers_.insert(program, result);
    }
    const std::vector<RecordedCommand>& Commands() const { return commands_; }

private:
    QMap<QString, platform::CommandResult> answers_;
    std::vector<RecordedCommand> commands_;
};

}  // namespace velmora::test
