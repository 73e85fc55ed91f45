/*
 * Spreads numbered jobs over threads that draw the next index from a shared counter, and shows the
 * count on standard error.
 */
#include "pack/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

namespace hexfront::pack {
namespace {

/// A line on the terminal that is rewritten as the count goes up, and wiped at the end.
class ProgressLine {
public:
    ProgressLine(std::string_view title, std::size_t total) : m_title(title), m_total(total) { Show(0); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() { Rewrite(""); }

    void Advance() { Show(++m_done); }

private:
    void Show(std::size_t done) const { Rewrite(fmt::format("{} {}/{}", m_title, done, m_total)); }

    static void Rewrite(const std::string& text) {
        // The carriage return goes back to the start of the line and the escape sequence clears
        // what is left of a longer text. Output that is not a terminal gets nothing.
        if (isatty(STDERR_FILENO) != 0) std::fprintf(stderr, "\r%s\x1b[K", text.c_str());
    }

    std::string_view m_title;
    std::size_t m_total;
    std::atomic<std::size_t> m_done = 0;
};

}  // namespace

void RunInParallel(std::string_view title, std::size_t count, Problems& problems,
                   const std::function<void(std::size_t index, Problems& problems)>& job) {
    ProgressLine progress(title, count);
    std::vector<Problems> found(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            // Each job writes to its own slot, so the lists need no lock.
            job(index, found[index]);
            progress.Advance();
        }
    };

    // hardware_concurrency may return 0 when the number is unknown.
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    // If this throws, the remaining futures still wait for their threads when they are destroyed,
    // before the locals that the threads use go away. The problems found are then not passed on.
    for (std::future<void>& worker : workers) worker.get();
    for (const Problems& each : found) problems.insert(problems.end(), each.begin(), each.end());
}

}  // namespace hexfront::pack
