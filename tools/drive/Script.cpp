/*
 * Reads a script line by line and turns each line into calls on the Driver. WithoutComment strips
 * the line, Words hands out its arguments from left to right, and RunCommand finds the name in
 * kCommands and runs its function. Bad arguments and waits that run out both end as a Failure,
 * which RunScript catches to report the line together with what the screen showed.
 */
#include "drive/Script.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include <fmt/ranges.h>

#include "drive/Sight.h"
#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace hexfront::drive {
namespace {

/// What is left of a command's line.
class Words {
public:
    explicit Words(std::string_view line) : m_rest(Trim(line)) {}

    bool IsEmpty() const { return m_rest.empty(); }

    // For the last word `find` answers npos, and Take then takes all that is left.
    std::string Word() { return Take(m_rest.find(' ')); }
    /// The rest of the line, blanks and all. "\n" stands for a line break.
    std::string Text() { return ReplaceAll(Take(m_rest.size()), "\\n", "\n"); }

    float Number() { return Parse(ParseFloat, "a number"); }
    int Integer() { return Parse(ParseInt, "a whole number"); }
    // Scripts count y from the top and the driver from the bottom: on a screen 720 high, "10 20"
    // becomes (10, 700). The braces guarantee that x is read before y.
    Vec2 Point() { return FlipY({Number(), Number()}); }

    template <class E>
    E Enumerator(std::string_view kind) {
        return Parse(ParseEnum<E>, kind);
    }

private:
    std::string Take(std::size_t length) {
        if (IsEmpty()) throw Failure("an argument is missing");
        std::string taken(m_rest.substr(0, length));
        // Trimming after each argument lets several blanks stand between two words, and leaves
        // `m_rest` empty once nothing but blanks remains.
        m_rest = Trim(m_rest.substr(taken.size()));
        return taken;
    }

    template <class T>
    T Parse(std::optional<T> (*parse)(std::string_view), std::string_view kind) {
        const std::string word = Word();
        if (const std::optional<T> value = parse(word)) return *value;
        throw Failure(fmt::format("\"{}\" is not {}", word, kind));
    }

    // Only a view, so the line it was made from must live until the command is done.
    std::string_view m_rest;
};

struct Call {
    Driver& driver;
    Words words;
    std::ostream& output;
};

void TapEvent(Call& call) {
    const auto type = call.words.Enumerator<ButtonEventType>("a button event");
    // Without an index, the first reachable button with this event is tapped, whatever its index.
    const std::optional<int> index =
        call.words.IsEmpty() ? std::nullopt : std::optional(call.words.Integer());
    call.driver.Tap([=] { return PointOfEvent(type, index); });
}

void Drag(Call& call) {
    // Read in a statement of its own, so that the start is surely taken from the line before the
    // end.
    const Vec2 from = call.words.Point();
    call.driver.Drag(from, call.words.Point());
}

void RunUntil(Call& call) {
    const std::string kind = call.words.Word();
    // The name is all the rest of the line, so it may hold blanks.
    const std::string name = call.words.Text();
    if (kind == "screen") return call.driver.RunUntil([&] { return ScreenName() == name; });
    if (kind == "text") return call.driver.RunUntil([&] { return IsTextVisible(name); });
    if (kind == "object") return call.driver.RunUntil([&] { return static_cast<bool>(Object::Find(name)); });
    throw Failure("expected screen, text or object");
}

struct Command {
    std::string_view name;
    void (*run)(Call&);
};

// The arguments are read once, before the waiting starts, and captured by value. `find` is called
// on every frame, and reading them there would run out of words.
constexpr Command kCommands[]{
    {"tap", [](Call& c) { c.driver.Tap([name = c.words.Text()] { return PointOfObject(name); }); }},
    {"tap-text", [](Call& c) { c.driver.Tap([text = c.words.Text()] { return PointOfText(text); }); }},
    {"tap-event", TapEvent},
    {"tap-at", [](Call& c) { c.driver.TapAt(c.words.Point()); }},
    {"drag", Drag},
    {"type", [](Call& c) { c.driver.Type(c.words.Text()); }},
    {"key", [](Call& c) { c.driver.PressKey(c.words.Enumerator<Key>("a key")); }},
    {"wait", [](Call& c) { c.driver.Wait(c.words.Number()); }},
    {"clock", [](Call& c) { c.driver.MoveClock(c.words.Number()); }},
    {"until", RunUntil},
    {"accept", [](Call& c) { c.driver.AcceptDownload(); }},
    {"talk", [](Call& c) { c.driver.TapThroughTalk(); }},
    {"shot", [](Call& c) { c.driver.Shot(c.words.Text()); }},
    {"dump", [](Call& c) { c.output << Dump() << std::endl; }},
    {"monkey", [](Call& c) { c.driver.Monkey(c.words.Integer()); }},
};

void RunCommand(Call call) {
    if (call.words.IsEmpty()) return;
    const auto* command = std::ranges::find(kCommands, call.words.Word(), &Command::name);
    if (command == std::end(kCommands)) throw Failure("there is no such command");
    command->run(call);
    // Known only after the command has run, since each takes what it needs: "wait 1 2" waits a
    // second and then fails.
    if (!call.words.IsEmpty()) throw Failure("there are too many arguments");
}

std::string_view WithoutComment(std::string_view line) {
    line = Trim(line);
    // Only a "#" at the start or after a blank begins a comment: "tap A #1" taps "A", while "tap
    // A#1" taps "A#1".
    return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

}  // namespace

std::optional<std::string> RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            RunCommand({driver, Words(WithoutComment(line)), output});
        } catch (const Failure& failure) {
            // The first failure ends the script, and later lines are not run. Exceptions of other
            // types pass through to the caller.
            return fmt::format("line {}: {}: {}\nscreen: {}\nvisible: {}", number, Trim(line), failure.what(),
                               ScreenName(), fmt::join(VisibleTexts(), " | "));
        }
    }
    return std::nullopt;
}

std::string RunScriptText(Driver& driver, const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    // On a failure, what the script had printed until then is dropped with `output`.
    if (const auto failure = RunScript(driver, input, output)) throw Failure(*failure);
    return output.str();
}

}  // namespace hexfront::drive
