/*
 * Provides the timing and allocation counting that the benchmarks share. The replaced operator new
 * raises a counter for the calling thread, and Measure reads it before and after its frames.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <numeric>

namespace {

thread_local std::size_t s_allocations = 0;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// The sanitizers bring their own, and no figure from such a build means anything.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++s_allocations;
    // malloc may return null for a size of zero, which would look like a failure here, so at least
    // one byte is requested.
    if (void* block = std::malloc(std::max<std::size_t>(size, 1))) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}
#endif

namespace hexfront::bench {

std::size_t AllocationCount() {
    return s_allocations;
}

FrameCosts FrameCosts::Measure(int count, const std::function<void()>& frame) {
    FrameCosts costs{.milliseconds = std::vector<double>(static_cast<std::size_t>(count))};
    // Read after the vector of results has been allocated, so that allocation is not charged to
    // the frames. The count must be above zero, as it divides below.
    const std::size_t allocations = AllocationCount();
    for (double& milliseconds : costs.milliseconds) {
        const double start = ThreadMilliseconds();
        frame();
        milliseconds = ThreadMilliseconds() - start;
    }
    costs.allocationsPerFrame = static_cast<double>(AllocationCount() - allocations) / count;
    return costs;
}

double FrameCosts::MeanMs() const {
    return std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
}

double FrameCosts::PercentileMs(double percent) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // Rounds down to a measured value: for 1,800 frames at 99 percent, 1799 * 0.99 gives index
    // 1781.
    return sorted[static_cast<std::size_t>(static_cast<double>(sorted.size() - 1) * percent / 100)];
}

}  // namespace hexfront::bench
