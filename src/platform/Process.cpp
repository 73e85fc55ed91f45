/*
 * Starts other programs through `Spawn` and collects them when they end. `RunProcess` reads the
 * child's output from a pipe and then waits for its exit, while `LaunchProcess` discards the
 * output and leaves the waiting to a detached thread.
 */
#include "platform/Process.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Descriptor.h"

namespace hexfront::platform {
namespace {

struct Child {
    pid_t id = 0;
    int error = 0;
};

/// The child reads nothing, writes to `output`, and inherits none of our other files or sockets.
Child Spawn(const std::vector<std::string>& arguments, const Descriptor& output, short flags) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into `arguments`, which must stay unchanged until the spawn is done.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added: the output is copied to 1 and 2 before
    // everything from 3 up is closed.
    posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Number(), STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, flags);

    Child child;
    child.error = posix_spawnp(&child.id, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments) {
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return {.output = std::generic_category().message(errno)};
    const Descriptor readEnd(pipeEnds[0]);
    // The write end is a temporary, gone after this statement. Kept open in this process, it would
    // stop the read below from ever reaching the end.
    const Child child = Spawn(arguments, Descriptor(pipeEnds[1]), 0);
    if (child.error != 0)
        return {.output = arguments.front() + ": " + std::generic_category().message(child.error)};

    // Read before waiting, as a child that fills the pipe blocks until someone empties it and
    // would never exit.
    std::string output = readEnd.ReadToEnd().value_or("");
    return {.exitCode = WaitForExit(child.id), .output = std::move(output)};
}

bool LaunchProcess(const std::vector<std::string>& arguments) {
    // In a session of its own the program is not reached by a Ctrl+C in our terminal.
    const Child child = Spawn(arguments, Descriptor("/dev/null", O_WRONLY), POSIX_SPAWN_SETSID);
    if (child.error != 0) return false;
    // Someone has to collect it when it ends, and that may take as long as a browser stays open.
    std::thread(WaitForExit, child.id).detach();
    return true;
}

}  // namespace hexfront::platform
