/*
 * Has the sox program synthesize the wave and write it to standard output, so the sound comes back
 * in memory as the process's output.
 */
#include "support/Tone.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/Process.h"

namespace hexfront {

std::string ToneOgg(int hertz, double seconds, int channels) {
    const platform::ProcessResult sox = platform::RunProcess(
        {"sox", "-R", "-V0", "-r", "44100", "-c", fmt::to_string(channels), "-n", "-t", "ogg", "-C", "8", "-",
         "synth", fmt::to_string(seconds), "sine", fmt::to_string(hertz), "vol", "0.25"});
    EXPECT_EQ(sox.exitCode, 0) << sox.output;
    return sox.output;
}

}  // namespace hexfront
