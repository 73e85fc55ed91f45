#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "platform/CommandLine.h"
#include "platform/net/StaticServer.h"

namespace hexfront::platform {
namespace {

std::optional<int> ParsePort(const std::string& text) {
    const std::optional<int> port = ParseInt(text);
    return port >= 0 && port <= std::numeric_limits<std::uint16_t>::max() ? port : std::nullopt;
}

int Serve(const std::filesystem::path& root, int port) {
    // Blocked before the server's threads inherit the mask, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const DeviceClock clock;
    const StaticServer server(root, clock, port);
    fmt::print("{}\n", server.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hexfront::platform

int main(int argc, char** argv) {
    using namespace hexfront::platform;
    std::filesystem::path root;
    int port = 0;
    CommandLine commandLine("hexfront-serve",
                            "Serves a folder and date.php on loopback, and prints its address.");
    commandLine.AddArgument("ROOT", CommandLine::Need::Required, "the folder to serve", Into(root));
    commandLine.AddOption("--port", "N", "the port to listen on, any free one unless given",
                          Into(port, ParsePort));
    return commandLine.Run(argc, argv, [&] { return Serve(root, port); });
}
