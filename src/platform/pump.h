#pragma once
// The program's two waits that keep windows alive, and the end of the program.
#include <cstdint>

namespace velmora::platform {

// Dispatches events of every window until `ms` milliseconds have passed, sleeping while there
// is nothing to do. 0 returns at once without dispatching anything. A quit request met during
// the wait ends it at once and stays pending, so the main loop ends right after; the result is
// then false (true when the whole time passed), so a caller that waits in a loop can stop.
bool PumpMessagesFor(uint32_t ms);

// Ends the program: the main loop (QApplication::exec) returns 0. Requested before the main
// loop runs, it ends that loop as soon as it starts.
void QuitProgram();

}  // namespace velmora::platform
