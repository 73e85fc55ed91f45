/*
 * Parses a talk script into commands, checking each line's fields against a table of what its word
 * takes. `ParseTalkScript` splits the text into lines and the lines at commas, then `ReadFields`
 * walks the word's grammar and `ReadField` converts and judges one field at a time. A bad field
 * does not stop the parse: the command stays in the list with its fault written on it.
 */
#include "story/talk/TalkScript.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace hexfront {
namespace {

// What a field must hold to be sound. `None` comes first because it is then the zero value: the
// kinds that a `Grammar` entry leaves out become `None` and end its list.
enum class Kind {
    None,
    /// Taken as it stands.
    Text,
    /// Without carriage returns.
    Name,
    Whole,
    Decimal,
    Slot,
    Picture,
    // A decimal number, or the word in `kCameraTarget`.
    CameraX,
};

struct Grammar {
    TalkWord word;
    std::array<Kind, 3> kinds;
};

/// A word that is not listed reads no fields.
constexpr Grammar kGrammar[]{
    {TalkWord::Talk, {Kind::Slot, Kind::Text}},
    {TalkWord::Set, {Kind::Slot, Kind::Text}},
    {TalkWord::StandImage, {Kind::Slot, Kind::Picture}},
    {TalkWord::Anim, {Kind::Whole}},
    {TalkWord::AnimExit, {Kind::Whole}},
    {TalkWord::Still, {Kind::Name}},
    {TalkWord::MoveStill, {Kind::Decimal, Kind::Decimal, Kind::Decimal}},
    {TalkWord::Shake, {Kind::Decimal, Kind::Decimal}},
    {TalkWord::TransitionIn, {Kind::Decimal}},
    {TalkWord::TransitionOut, {Kind::Decimal}},
    {TalkWord::Wait, {Kind::Decimal}},
    {TalkWord::BGM, {Kind::Name}},
    {TalkWord::SE, {Kind::Name}},
    {TalkWord::Look, {Kind::Name, Kind::Name}},
    {TalkWord::SetCameraPosX, {Kind::CameraX}},
    {TalkWord::AddUnit, {Kind::Whole}},
    {TalkWord::HideUnit, {Kind::Whole}},
    {TalkWord::WaitTrigger, {Kind::Name}},
    {TalkWord::ScenarioFlag, {Kind::Name}},
    {TalkWord::GoBattle, {Kind::Whole, Kind::Name, Kind::Name}},
    {TalkWord::GoScene, {Kind::Name, Kind::Name}},
    {TalkWord::BlockWindow, {Kind::Name}},
};

constexpr std::pair<std::string_view, std::string_view> kSpeakers[]{
    {"ru251", "RU251"},   {"maus", "Maus"},     {"chito", "Chi-To"}, {"m24chaffee", "M24 Chaffee"},
    {"hetzer", "Hetzer"}, {"t3476", "T-34-76"}, {"pz1c", "Pz1c"},    {"t49", "T49"},
    {"m3lee", "M3 Lee"},
};

/// Answers what the field should have been, or nothing when it is sound.
std::string_view ReadField(Kind kind, const std::string& text, TalkField& field) {
    // Both readings are tried whatever the kind, and one that fails leaves 0 in the field.
    const std::optional<int> whole = ParseInt(text);
    const std::optional<float> decimal = ParseFloat(text);
    field = {kind == Kind::Name ? ReplaceAll(text, "\r", "") : text, whole.value_or(0), decimal.value_or(0)};

    // With a limit of 10, "9" passes, while "10" and "-1" do not.
    const auto isBelow = [&whole](int limit) { return whole && *whole >= 0 && *whole < limit; };
    switch (kind) {
        case Kind::Whole: return whole ? "" : "a whole number";
        case Kind::Decimal: return decimal ? "" : "a number";
        case Kind::Slot: return isBelow(kNameSlotCount) ? "" : "a name slot from 0 to 9";
        case Kind::Picture: return isBelow(kStandPictureCount) ? "" : "picture 0 or 1";
        case Kind::CameraX: return decimal || text == kCameraTarget ? "" : "a number or \"player\"";
        default: return "";
    }
}

/// Answers the fault, if there is one.
std::string ReadFields(const std::vector<std::string>& texts, TalkCommand& command) {
    const Grammar* grammar = std::ranges::find(kGrammar, command.word, &Grammar::word);
    if (grammar == std::end(kGrammar)) return "";
    for (std::size_t i = 0; i < grammar->kinds.size() && grammar->kinds[i] != Kind::None; ++i) {
        // `texts[0]` is the word itself, so field i is read from `texts[i + 1]`. For "Talk,3" the
        // slot is sound, but the second field would need `texts[2]` of two texts, so the fault is
        // "field 2 is missing".
        if (i + 1 >= texts.size()) return fmt::format("field {} is missing", i + 1);
        const std::string_view wanted = ReadField(grammar->kinds[i], texts[i + 1], command.fields[i]);
        if (!wanted.empty()) return fmt::format("\"{}\" is not {}", texts[i + 1], wanted);
    }
    return "";
}

}  // namespace

TalkScript ParseTalkScript(std::string_view text) {
    TalkScript script;
    bool hasEnded = false;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Counted before anything is skipped, so the numbers match the text with its empty lines
        // included.
        ++number;
        hasEnded = hasEnded || line.empty();
        if (line.empty()) continue;

        const std::vector<std::string> texts = Split(line, ',');
        const std::optional<TalkWord> word = ParseEnum<TalkWord>(texts.front());
        if (hasEnded || !word) {
            script.ignoredLines.push_back(number);
            // An unknown word sets this just while no empty line has come, and the next command
            // clears it again. An unknown word between two commands therefore leaves it false, and
            // one after the last command leaves it true.
            script.hasIgnoredTail = script.hasIgnoredTail || !hasEnded;
            continue;
        }
        script.hasIgnoredTail = false;
        TalkCommand& command = script.commands.emplace_back();
        command.line = number;
        command.word = *word;
        command.fault = ReadFields(texts, command);
    }
    return script;
}

// Keys must match exactly, case included. The answer views a string literal, so it stays valid for
// the whole run.
std::string_view SpeakerLabel(std::string_view key) {
    for (const auto& [speaker, label] : kSpeakers) {
        if (speaker == key) return label;
    }
    return "";
}

}  // namespace hexfront
