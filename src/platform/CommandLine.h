#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace hexfront::platform {

/// The options and arguments of one program, from which its `--help` is written as well.
class CommandLine {
public:
    /// Takes a value from the command line, or answers false when it does not fit.
    using Taker = std::function<bool(const std::string& value)>;

    enum class Need { Optional, Required };

    CommandLine(std::string program, std::string summary);

    /// `name` is as it is typed, such as "--size"; `valueName` stands for its value in the help.
    void AddOption(std::string name, std::string valueName, std::string help, Taker take);
    void AddFlag(std::string name, std::string help, bool& isGiven);
    /// A word that is no option. They are filled in the order they were added.
    void AddArgument(std::string name, Need need, std::string help, Taker take);

    /// The body of a `main`: parses, then answers the exit code of `program`. For `--help` it prints the help
    /// instead; a `StartupError` becomes one line on standard error and exit code 1.
    int Run(int argc, const char* const* argv, const std::function<int()>& program) const;

    /// Throws a `StartupError` for anything unknown, missing or unfit.
    void Parse(std::span<const std::string> words) const;

    std::string Help() const;

private:
    struct Entry {
        /// Empty for an argument.
        std::string name;
        /// Empty for a flag.
        std::string valueName;
        std::string help;
        Taker take;
        Need need = Need::Optional;

        std::string Spelling() const;
        void Take(const std::string& value) const;
    };

    std::string m_program;
    std::string m_summary;
    std::vector<Entry> m_options;
    std::vector<Entry> m_arguments;
};

/// Takes the value as it is.
template <class T>
CommandLine::Taker Into(T& target) {
    return [&target](const std::string& value) {
        target = value;
        return true;
    };
}

/// Takes what `parse` makes of the value; it answers an optional.
template <class T, class Parse>
CommandLine::Taker Into(T& target, Parse parse) {
    return [&target, parse](const std::string& value) {
        const auto parsed = parse(value);
        if (parsed) target = *parsed;
        return parsed.has_value();
    };
}

}  // namespace hexfront::platform
