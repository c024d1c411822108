#pragma once
// The program's command runner: QProcess, no shell, standard input closed, a bounded wait.
#include "platform/command_runner.h"

namespace velmora::platform {

class ProcessCommandRunner final : public CommandRunner {
public:
    // A program still running after `timeoutMs` is killed and counts as not finished.
    explicit ProcessCommandRunner(int timeoutMs = 10000) : timeoutMs_(timeoutMs) {}

    CommandResult Run(const QString& program, const QStringList& arguments) override;

private:
    int timeoutMs_;
};

}  // namespace velmora::platform
