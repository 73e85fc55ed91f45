#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "support/FakeHost.h"

// What every fuzzer is: a function that libFuzzer, or the tests' replay of the seeds, calls with one input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace hexfront::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The entry's name without the suffix that tells its kind.
inline std::string_view Stem(std::string_view entry, std::string_view suffix) {
    return entry.substr(0, entry.size() - suffix.size());
}

/// Writes the input as a file of that name, in a folder of its own that goes when the run ends.
std::filesystem::path WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size);

/// Stops the run, as a sanitizer would, when a promise of the code under test is broken.
void Require(bool isKept, std::string_view promise);

/// One engine for the whole run of a fuzzer, made on first use: a host with no machine behind it but its zip
/// reader, the core's components, the asset service without packages and the few tables that the rules look
/// up. The log is off.
class FuzzEngine {
public:
    static FuzzEngine& Get();

    void RunFrames(int count = 1);
    /// Makes the frame's draw list, as a window would.
    void Draw() { m_engine.Draw(); }

    /// Runs the task on an object of its own for at most `frames` frames, then takes the object down with
    /// whatever it built. True when the task ended in time.
    bool Run(Task task, int frames);

private:
    FuzzEngine();

    FakeHost m_host;
    Engine m_engine{m_host, {}};
};

}  // namespace hexfront::fuzz
