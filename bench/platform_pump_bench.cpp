// The cost of the splash wait: PumpMessagesFor(4000) with nothing to do, and with a timer
// firing every 10 ms, reported as the share of one core used (cpu_percent) next to the wall
// time. The wait sleeps in the event dispatcher, so the share should stay near zero.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/pump.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Wait(benchmark::State& state, int timerMs) {
    QTimer busy;
    if (timerMs > 0) busy.start(timerMs);
    double cpu = 0;
    for (auto _ : state) {
        const double before = CpuSeconds();
        velmora::platform::PumpMessagesFor(static_cast<uint32_t>(state.range(0)));
        cpu += CpuSeconds() - before;
    }
    const double wall = static_cast<double>(state.iterations()) * state.range(0) / 1000.0;
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
}

void BM_PumpIdle(benchmark::State& state) {
    Wait(state, 0);
}
void BM_PumpWithTimer(benchmark::State& state) {
    Wait(state, 10);
}

BENCHMARK(BM_PumpIdle)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PumpWithTimer)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
