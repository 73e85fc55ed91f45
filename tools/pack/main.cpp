/*
 * The command line of the packer. main binds arguments and options to two structs, then Run either
 * packs the content or, when patterns were given, draws a contact sheet. Both ways return a list
 * of problems, which Run prints and turns into the exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "pack/Pack.h"
#include "pack/picture/ContactSheet.h"
#include "platform/CommandLine.h"
#include "platform/StartupError.h"

namespace hexfront::pack {
namespace {

Problems PackAndTell(const PackOptions& options) {
    constexpr double kMegabyte = 1e6;
    const PackResult result = Pack(options);
    if (result.wasUpToDate) fmt::print("The content is up to date.\n");
    if (result.packageCount > 0) {
        fmt::print("Packed {} packages, {:.1f} MB.\n", result.packageCount,
                   static_cast<double>(result.packageBytes) / kMegabyte);
    }
    return result.problems;
}

// The try spans the whole body, so a std::runtime_error from packing or drawing, file system
// errors among them, leaves as a StartupError with the same text. Exceptions of other kinds pass
// through unchanged.
int Run(const PackOptions& options, const SheetOptions& sheet) try {
    if (!std::filesystem::is_directory(options.content)) {
        throw std::runtime_error(options.content.string() + " is not a folder");
    }
    // The same OUT argument is a folder in the first case and the PNG file in the second.
    const Problems problems = sheet.patterns.empty() ? PackAndTell(options)
                                                     : WriteContactSheet(options.content, options.out, sheet);
    for (const Problem& problem : problems) fmt::print(stderr, "{}\n", problem.ToString());
    // A single problem makes the run fail, even if --keep-going let it write its output.
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    throw platform::StartupError(error.what());
}

}  // namespace
}  // namespace hexfront::pack

/// The font library behind a drawing's text keeps its tables to the end, in a form that looks like a leak.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    using namespace hexfront;
    using platform::CommandLine;
    using platform::Into;

    pack::PackOptions options;
    pack::SheetOptions sheet;
    // Read before the command line is, so that --cache can replace it. The null test matters
    // because a path cannot be built from a null pointer.
    if (const char* cache = std::getenv("HEXFRONT_PACK_CACHE")) options.cache = cache;

    CommandLine line("hexfront-pack",
                     "Checks the content, then writes the server's folder, and builtin.zip beside it.");
    line.AddArgument("CONTENT", CommandLine::Need::Required, "the folder of sources", Into(options.content));
    line.AddArgument("OUT", CommandLine::Need::Required, "the server's folder, or with --sheet a PNG file",
                     Into(options.out));
    line.AddOption("--cache", "DIR",
                   "where renders are kept: $HEXFRONT_PACK_CACHE, or else pack-cache beside OUT",
                   Into(options.cache));
    line.AddFlag("--keep-going", "write what can be made even if the content has problems",
                 options.keepsGoing);
    line.AddOption("--sheet", "PATTERNS",
                   "only draw the sprites whose names or files match, as in '*_flat,*/icons/*'",
                   Into(sheet.patterns));
    // The size is not limited here; WriteContactSheet turns down one outside its range.
    line.AddOption("--cell", "PIXELS", "the size of each sprite on that sheet", Into(sheet.cell, ParseInt));
    // Captured by reference, so that Run sees the values the command line has filled in.
    return line.Run(argc, argv, [&] { return pack::Run(options, sheet); });
}
