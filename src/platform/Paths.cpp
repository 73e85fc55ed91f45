/*
 * Works out where the build's files and the player's data lie, from the running program's own path
 * and the environment.
 */
#include "platform/Paths.h"

#include <cstdlib>

#include "platform/StartupError.h"

namespace hexfront::platform {
namespace {

namespace fs = std::filesystem;

/// Programs lie in build/<preset>/bin, and every preset shares what is packed into build.
fs::path BuildFolder() {
    std::error_code ignored;
    // The three parents drop the program, bin and the preset: /x/build/debug/bin/game gives
    // /x/build.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path().parent_path();
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

fs::path BuiltInFile() {
    return BuildFolder() / "builtin.zip";
}

fs::path ServerFolder() {
    return BuildFolder() / "server";
}

fs::path DefaultDataFolder() {
    // An unset, empty or relative value fails `is_absolute`, and the next source is tried.
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "hexfront";
    if (const fs::path home = FromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share/hexfront";
    throw StartupError("there is no home folder to keep the save in; name one with --data-dir");
}

}  // namespace hexfront::platform
