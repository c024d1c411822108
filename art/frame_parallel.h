#pragma once
// Runs independent jobs on all cores: work(i) for i in [0, count). Each job writes only its
// own result, so the outcome does not depend on the order in which they run.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace velmora::art {

inline void ParallelFor(int count, const std::function<void(int)>& work) {
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(std::min(threads, count)));
    for (int t = 0; t < std::min(threads, count); ++t) {
        pool.emplace_back([&] {
            for (int i = next++; i < count; i = next++) work(i);
        });
    }
    for (std::thread& thread : pool) thread.join();
}

}  // namespace velmora::art
