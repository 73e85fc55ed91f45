// A talk script of the text package, as the talk player and the content check read it.
#include <algorithm>
#include <cmath>

#include "FuzzEngine.h"
#include "engine/core/Strings.h"
#include "story/talk/TalkScript.h"

using namespace hexfront;

// Parses the text once, then checks each command against the line it came from and the ranges its
// word demands, and last the lines passed over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const TalkScript script = ParseTalkScript(text);
    // Counted from the text itself, apart from the parser, as the upper bound for every line
    // number below.
    const int lineCount = static_cast<int>(Split(text, '\n').size());

    int lastLine = 0;
    for (const TalkCommand& command : script.commands) {
        // Strictly rising from 1, so no two commands may share a line. The last line is updated
        // before faults are looked at, so faulty commands take part in the order too.
        fuzz::Require(command.line > lastLine && command.line <= lineCount, "commands follow the lines");
        lastLine = command.line;
        // A command with a fault promises nothing about its fields, so this has to come before the
        // first field is read.
        if (!command.fault.empty()) continue;
        const TalkField& first = command.fields[0];
        switch (command.word) {
            case TalkWord::Talk:
            case TalkWord::Set:
                fuzz::Require(first.whole >= 0 && first.whole < kNameSlotCount, "a sound line names a slot");
                break;
            case TalkWord::StandImage:
                fuzz::Require(first.whole >= 0 && first.whole < kNameSlotCount &&
                                  command.fields[1].whole >= 0 &&
                                  command.fields[1].whole < kStandPictureCount,
                              "a sound line names a slot and a picture");
                break;
            default: break;
        }
        for (const TalkField& field : command.fields) {
            fuzz::Require(std::isfinite(field.decimal), "a sound line's numbers are finite");
        }
    }
    // With the list sorted, the upper bound on each number keeps it within the text.
    fuzz::Require(std::ranges::is_sorted(script.ignoredLines) &&
                      std::ranges::all_of(script.ignoredLines, [&](int line) { return line <= lineCount; }),
                  "the lines passed over are in order");
    // At most, not exactly: a text of five lines with three commands may pass over two lines, or
    // fewer if a line counts as neither.
    fuzz::Require(script.commands.size() + script.ignoredLines.size() <= static_cast<std::size_t>(lineCount),
                  "each line is read once");
    return 0;
}
