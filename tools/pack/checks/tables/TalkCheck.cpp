/*
 * Checks the talk scripts and the characters' spoken lines among the content's texts.
 * CheckTalkTexts picks the checker by the ending of the name: a .csv goes to a ScriptChecker of
 * its own, a _talk.txt to CheckTalkLines. ScriptChecker parses the script, then walks its commands
 * in order, because names stored by Set are used by later commands. Names of units, quests,
 * screens, pictures and sounds are looked up in the tables and the content, and problems carry the
 * line they were found on.
 */
#include <algorithm>
#include <set>

#include "framework/screens/SceneLoader.h"
#include "pack/Yaml.h"
#include "pack/checks/tables/TableCheck.h"
#include "story/talk/TalkScript.h"

namespace hexfront::pack {
namespace {

/// The occasions on which a character speaks.
constexpr std::string_view kOccasions[]{"home", "touch", "first", "victory", "defeat"};

// Takes the file's origin and replaces only the line, so a problem points into the text itself.
Origin LineOf(const Content::Text& text, int line) {
    Origin origin = OriginOf(text.file);
    origin.line = line;
    return origin;
}

/// Whether a frame is sure to pass, after which the player has finished clearing the stage.
bool Waits(const TalkCommand& command) {
    switch (command.word) {
        case TalkWord::Wait:
        case TalkWord::Anim:
        case TalkWord::AnimExit: return true;
        case TalkWord::TransitionIn:
        case TalkWord::TransitionOut: return command.fields[0].decimal > 0;
        default: return false;
    }
}

// Holds the state of one script: the filled name slots and the current line. A new script needs a
// new checker, or names would leak from one into the next.
class ScriptChecker {
public:
    ScriptChecker(const Tables& tables, const Content& content, const Content::Text& text, Problems& problems)
        : m_tables(tables), m_content(content), m_text(text), m_problems(problems) {}

    void Check() {
        const TalkScript script = ParseTalkScript(m_text.bytes);
        for (const int line : script.ignoredLines)
            m_problems.push_back(
                {LineOf(m_text, line), "this line never runs: an unknown word, or an empty line above"});
        Require(!script.commands.empty() && Waits(script.commands.front()),
                "a script must begin with a command that waits, such as Wait,0");
        for (const TalkCommand& command : script.commands) {
            m_line = command.line;
            // A command with a fault is reported for that alone; its fields may not hold what its
            // word calls for, so they are not looked at.
            if (Require(command.fault.empty(), "{}", command.fault)) Check(command);
        }
    }

private:
    void Check(const TalkCommand& command) {
        const auto& [first, second, third] = command.fields;
        switch (command.word) {
            // Later commands read the slot as it stands at their place in the script: once Set has
            // put "a" into slot 0, a Talk on slot 0 needs a label for "a". A slot that was never
            // set is an empty string. A slot number outside the array makes at() throw.
            case TalkWord::Set: m_keys.at(first.whole) = second.text; break;
            case TalkWord::Talk: {
                const std::string& key = m_keys.at(first.whole);
                Require(!SpeakerLabel(key).empty(), "the speaker \"{}\" has no label", key);
                break;
            }
            case TalkWord::StandImage: {
                const std::string& key = m_keys.at(first.whole);
                const auto isHer = [&key](const UnitRow& unit) { return unit.DataName == key; };
                Require(std::ranges::any_of(m_tables.units, isHer), "there is no unit \"{}\"", key);
                break;
            }
            case TalkWord::Still:
                // An empty name is accepted for a still and for music, but not skipped for a sound
                // effect, where it is looked up like any other.
                Require(first.text.empty() || m_content.HasSprite(Drawing::Place::Picture, first.text),
                        "there is no still \"{}\"", first.text);
                break;
            case TalkWord::BGM:
                Require(first.text.empty() || m_content.music.contains(first.text),
                        "there is no music \"{}\"", first.text);
                break;
            case TalkWord::SE:
                Require(m_content.effects.contains(first.text), "there is no sound \"{}\"", first.text);
                break;
            case TalkWord::AddUnit:
            case TalkWord::HideUnit:
                Require(m_tables.HasOwnableUnit(first.whole), "there is no unit {}", first.whole);
                break;
            case TalkWord::ScenarioFlag: CheckFlag(first.text); break;
            case TalkWord::GoBattle:
                Require(m_tables.HasQuest(first.whole), "there is no quest {}", first.whole);
                CheckFlag(second.text);
                CheckFlag(third.text);
                break;
            case TalkWord::GoScene:
                // An empty optional compares less than any value, so an unknown name fails in the
                // same way as None itself.
                Require(ParseEnum<SceneLoader::Scene>(first.text) > SceneLoader::Scene::None,
                        "there is no screen \"{}\"", first.text);
                CheckFlag(second.text);
                break;
            default: break;
        }
    }

    void CheckFlag(const std::string& name) {
        // A flag needs both halves: an enumerator of that name and a text of the same name with
        // .csv added. An empty field means no flag and passes.
        Require(name.empty() || (ParseEnum<ScenarioFlag>(name) && m_content.texts.contains(name + ".csv")),
                "there is no story script \"{}\"", name);
    }

    template <class... Args>
    bool Require(bool isSound, fmt::format_string<Args...> format, Args&&... args) {
        // Uses the current m_line, so that has to be set before a command is checked.
        if (!isSound)
            m_problems.push_back({LineOf(m_text, m_line), fmt::format(format, std::forward<Args>(args)...)});
        return isSound;
    }

    const Tables& m_tables;
    const Content& m_content;
    const Content::Text& m_text;
    Problems& m_problems;
    std::array<std::string, kNameSlotCount> m_keys;
    int m_line = 1;
};

void CheckTalkLines(const Content::Text& text, Problems& problems) {
    // Starts with all the occasions, and each line read strikes one out; what is left at the end
    // has no line. Several lines for one occasion are fine.
    std::set<std::string_view> missing(std::begin(kOccasions), std::end(kOccasions));
    int number = 0;
    for (const std::string& line : Split(text.bytes, '\n')) {
        // Counted before empty lines are skipped, so the reported numbers match the file.
        ++number;
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, ',');
        // The text itself cannot contain a comma: "home,Hello, you" splits into three fields and
        // is reported.
        if (fields.size() != 2 || fields[1].empty()) {
            problems.push_back({LineOf(text, number), "a line is an occasion, one comma and a text"});
        } else if (std::ranges::count(kOccasions, fields[0]) == 0) {
            problems.push_back({LineOf(text, number), fmt::format("there is no occasion \"{}\"", fields[0])});
        }
        // Also runs for a line that was just reported, so "home," is one problem and not a missing
        // occasion as well.
        missing.erase(fields[0]);
    }
    for (const std::string_view occasion : missing)
        problems.push_back({OriginOf(text.file), fmt::format("she has no line for \"{}\"", occasion)});
}

}  // namespace

void CheckTalkTexts(const Tables& tables, const Content& content, Problems& problems) {
    for (const auto& [name, text] : content.texts) {
        // Texts with neither ending are passed over without a problem.
        if (name.ends_with(".csv")) ScriptChecker(tables, content, text, problems).Check();
        if (name.ends_with("_talk.txt")) CheckTalkLines(text, problems);
    }
}

}  // namespace hexfront::pack
