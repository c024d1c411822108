#pragma once
// The velmora-cli (and velmora) the tests run: the test process's own copy of the built tool, so
// that its program folder (its install directory when no settings name one) is never the build's.
#include <QString>

#include "support/program_run.h"

namespace velmora::test {

inline QString CliProgram() {
    return OwnCopyOf(VELMORA_BUILT_CLI);
}

// The program itself, from the same copy.
inline QString GuiProgram() {
    return OwnCopyOf(VELMORA_BUILT_PROGRAM);
}

}  // namespace velmora::test
