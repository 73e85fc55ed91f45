/*
 * Looks for characters that the game's default font cannot show. Tables, templates and scenes are
 * walked as trees of values, while plain texts are taken line by line; both end in the same check
 * of a single string, which reports its findings with their origin.
 */
#include <stdexcept>

#include <fmt/core.h>
#include <glib.h>

#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"
#include "pack/Yaml.h"
#include "pack/checks/Checks.h"

namespace hexfront::pack {
namespace {

class CharacterChecker {
public:
    CharacterChecker(const Font& font, Problems& problems) : m_font(font), m_problems(problems) {}

    // Goes down through lists and maps to the strings in them. The keys of a map are not checked,
    // and values of other kinds pass unseen.
    void Check(const Value& value) {
        if (const auto* text = value.As<std::string>()) Check(*text, value.origin);
        if (const auto* list = value.As<Value::List>()) {
            for (const Value& element : *list) Check(element);
        }
        if (const auto* map = value.As<Value::Map>()) {
            for (const Value::Member& member : *map) Check(member.value);
        }
    }

    void Check(const Content::Text& text) {
        Origin origin = OriginOf(text.file);
        for (const std::string& line : Split(text.bytes, '\n')) {
            // Counted up before the check, so a finding carries the number of its own line.
            ++origin.line;
            Check(line, origin);
        }
    }

private:
    void Check(const std::string& text, const Origin& origin) {
        // Comes first, so that only valid UTF-8 is taken apart into characters below. GLib also
        // refuses a zero byte within the given length.
        if (g_utf8_validate_len(text.data(), text.size(), nullptr) == 0) {
            return m_problems.push_back({origin, "the text is not UTF-8"});
        }
        const std::string missing = m_font.MissingCharacters(text);
        if (missing.empty()) return;
        // The number tells what a terminal may not show either.
        std::string_view first = missing;
        // Lists all missing characters but gives the number of the first only, with at least four
        // digits: é is U+00E9.
        m_problems.push_back({origin, fmt::format("the font lacks \"{}\" (U+{:04X})", missing,
                                                  std::uint32_t{TakeCharacter(first)})});
    }

    // Both are references, so font and list must outlive the checker.
    const Font& m_font;
    Problems& m_problems;
};

}  // namespace

void CheckCharacters(const Content& content, Problems& problems) {
    // The two fonts are weights of one family, so the default one speaks for both.
    const FontPtr font = Package(content.builtIn.Lend()).Load<Font>(Font::kDefaultName);
    // Thrown and not added to `problems`, because without the font no text can be judged at all.
    if (!font) throw std::runtime_error("the default font cannot be opened");

    CharacterChecker checker(*font, problems);
    for (const auto* documents :
         {&content.tables, &content.builtInTables, &content.templates, &content.scenes}) {
        for (const auto& [name, value] : *documents) checker.Check(value);
    }
    for (const auto& [name, text] : content.texts) checker.Check(text);
    for (const auto& [name, text] : content.serverFiles) {
        // Of the server's files only those ending in .txt are checked; the others may hold any
        // characters.
        if (name.ends_with(".txt")) checker.Check(text);
    }
}

}  // namespace hexfront::pack
