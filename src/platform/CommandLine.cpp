/*
 * Turns the words of a command line into calls of takers, and writes the help from the same
 * entries. `Run` looks for --help, lets `Parse` walk the words, and only then starts the program,
 * which therefore finds its values already stored. Refusals travel as `StartupError` up to `Run`,
 * which turns them into an exit code.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "platform/StartupError.h"

namespace hexfront::platform {

std::string CommandLine::Entry::Spelling() const {
    // An argument has no name and a flag no value name; trimming drops the space this leaves, so
    // "" and "FILE" give "FILE".
    return std::string(Trim(name + " " + valueName));
}

void CommandLine::Entry::Take(const std::string& value) const {
    if (value.empty() || !take(value))
        throw StartupError(fmt::format("\"{}\" does not fit {}", value, Spelling()));
}

CommandLine::CommandLine(std::string program, std::string summary)
    : m_program(std::move(program)), m_summary(std::move(summary)) {}

void CommandLine::AddOption(std::string name, std::string valueName, std::string help, Taker take) {
    m_options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(take)});
}

void CommandLine::AddFlag(std::string name, std::string help, bool& isGiven) {
    // The taker keeps a reference, so `isGiven` must live until parsing is done. The assignment
    // doubles as the answer true.
    AddOption(std::move(name), "", std::move(help),
              [&isGiven](const std::string&) { return isGiven = true; });
}

void CommandLine::AddArgument(std::string name, Need need, std::string help, Taker take) {
    m_arguments.push_back({"", std::move(name), std::move(help), std::move(take), need});
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) const {
    // Leaves out the program's own name; `std::min` keeps the range valid when `argc` is 0.
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    // Searched for before parsing, so it wins over mistakes in other words, and even where it
    // stands as an option's value.
    if (std::ranges::find(words, "--help") != words.end()) {
        fmt::print("{}", Help());
        return EXIT_SUCCESS;
    }
    try {
        Parse(words);
        return program();
    } catch (const StartupError& error) {
        fmt::print(stderr, "{}: {}\n", m_program, error.what());
        return EXIT_FAILURE;
    }
}

void CommandLine::Parse(std::span<const std::string> words) const {
    auto argument = m_arguments.begin();
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with('-')) {
            if (argument == m_arguments.end()) {
                throw StartupError(fmt::format("unexpected argument \"{}\" (see --help)", *word));
            }
            (argument++)->Take(*word);
            continue;
        }
        const auto option = std::ranges::find(m_options, *word, &Entry::name);
        if (option == m_options.end())
            throw StartupError(fmt::format("unknown option {} (see --help)", *word));
        // For "--size 3" this steps on to "3". A flag stays on its own word, which starts with a
        // dash and so passes the test for emptiness in `Take`.
        if (!option->valueName.empty() && ++word == words.end()) {
            throw StartupError(fmt::format("{} lacks its {}", option->name, option->valueName));
        }
        option->Take(*word);
    }
    if (argument != m_arguments.end() && argument->need == Need::Required) {
        throw StartupError(fmt::format("{} is missing (see --help)", argument->valueName));
    }
}

std::string CommandLine::Help() const {
    std::vector<Entry> entries = m_arguments;
    entries.insert(entries.end(), m_options.begin(), m_options.end());
    std::size_t width = 0;
    for (const Entry& entry : entries) width = std::max(width, entry.Spelling().size());

    std::string usage = m_program;
    std::string details;
    for (const Entry& entry : entries) {
        usage += entry.need == Need::Required ? " " + entry.Spelling() : " [" + entry.Spelling() + "]";
        details += fmt::format("  {:{}}  {}\n", entry.Spelling(), width, entry.help);
    }
    return fmt::format("Usage: {}\n\n{}\n\n{}", usage, m_summary, details);
}

}  // namespace hexfront::platform
