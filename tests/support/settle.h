#pragma once
// Runs the work a test's actions left queued: posted events (paint routines, zero timers) and
// what that work posts in turn, a few rounds deep.
namespace velmora::test {

void Settle();

}  // namespace velmora::test
