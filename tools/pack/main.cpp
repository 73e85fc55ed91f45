#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "pack/Pack.h"
#include "pack/picture/ContactSheet.h"

namespace hexfront::pack {
namespace {

constexpr const char* kUsage = R"(usage: hexfront-pack CONTENT OUT [--cache DIR] [--keep-going]
       hexfront-pack CONTENT --sheet PATTERN FILE.png [--cell PIXELS]

Checks the content, then writes the server's folder OUT, and builtin.zip beside it.

  --cache DIR     where renders are kept (default: $HEXFRONT_PACK_CACHE, or pack-cache beside OUT)
  --keep-going    write what can be made even if the content has problems
  --sheet         draw the sprites whose names or files match, as in '*_itemicon,*/boards/*'
  --cell PIXELS   the size of each sprite on the sheet (default: 160)
)";

struct Arguments {
    bool wantsHelp = false;
    PackOptions pack;
    SheetOptions sheet;
};

Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    if (const char* cache = std::getenv("HEXFRONT_PACK_CACHE")) arguments.pack.cache = cache;
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        const auto value = [&] {
            if (++i == words.size()) throw std::invalid_argument(word + " needs a value");
            return words[i];
        };
        if (word == "--help") return {.wantsHelp = true};
        if (word == "--cache") {
            arguments.pack.cache = value();
        } else if (word == "--keep-going") {
            arguments.pack.keepsGoing = true;
        } else if (word == "--sheet") {
            arguments.sheet.patterns = value();
            arguments.sheet.file = value();
        } else if (word == "--cell") {
            arguments.sheet.cell = ParseInt(value()).value_or(0);
        } else if (word.empty() || word.starts_with('-')) {
            throw std::invalid_argument(fmt::format("unknown option \"{}\" (try --help)", word));
        } else {
            folders.push_back(word);
        }
    }

    if (folders.size() != (arguments.sheet.file.empty() ? 2 : 1)) {
        throw std::invalid_argument("expected CONTENT and either OUT or --sheet (try --help)");
    }
    if (!std::filesystem::is_directory(folders.front())) {
        throw std::invalid_argument(folders.front() + " is not a folder");
    }
    arguments.pack.content = folders.front();
    arguments.pack.out = folders.back();
    return arguments;
}

int Report(const Problems& problems) {
    for (const Problem& problem : problems) fmt::print(stderr, "{}\n", problem.ToString());
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(const Arguments& arguments) {
    if (arguments.wantsHelp) {
        fmt::print("{}", kUsage);
        return EXIT_SUCCESS;
    }
    if (!arguments.sheet.file.empty())
        return Report(WriteContactSheet(arguments.pack.content, arguments.sheet));

    const PackResult result = Pack(arguments.pack);
    if (result.wasUpToDate) fmt::print("The content is up to date.\n");
    if (result.packageCount > 0) {
        fmt::print("Packed {} packages, {:.1f} MB.\n", result.packageCount,
                   static_cast<double>(result.packageBytes) / 1e6);
    }
    return Report(result.problems);
}

}  // namespace
}  // namespace hexfront::pack

int main(int count, char** words) {
    using namespace hexfront::pack;
    try {
        return Run(ParseArguments({words + 1, words + count}));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hexfront-pack: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
