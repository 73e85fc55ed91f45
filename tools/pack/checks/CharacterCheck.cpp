#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <glib.h>

#include "pack/Yaml.h"
#include "pack/checks/Checks.h"

namespace hexfront::pack {
namespace {

/// The two fonts are weights of one family, so the default one speaks for both.
class CharacterChecker {
public:
    CharacterChecker(std::string font, Problems& problems) : m_font(std::move(font)), m_problems(problems) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        m_library.reset(library);
        const auto* bytes = reinterpret_cast<const FT_Byte*>(m_font.data());
        if (FT_New_Memory_Face(library, bytes, std::ssize(m_font), 0, &m_face) != 0) {
            throw std::runtime_error(fmt::format("cannot open the font {}", kDefaultFont));
        }
    }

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
            ++origin.line;
            Check(line, origin);
        }
    }

private:
    void Check(const std::string& text, const Origin& origin) {
        if (g_utf8_validate_len(text.data(), text.size(), nullptr) == 0) {
            return m_problems.push_back({origin, "the text is not UTF-8"});
        }
        for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
            const gunichar character = g_utf8_get_char(at);
            const bool isLayout = character == '\n' || character == '\r' || character == '\t';
            if (isLayout || FT_Get_Char_Index(m_face, character) != 0) continue;
            const std::string_view written(at, g_utf8_next_char(at));
            m_problems.push_back(
                {origin, fmt::format("the font lacks \"{}\" (U+{:04X})", written, character)});
        }
    }

    std::string m_font;
    Problems& m_problems;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, &FT_Done_FreeType};
    /// Belongs to the library.
    FT_Face m_face = nullptr;
};

}  // namespace

void CheckCharacters(const Content& content, Problems& problems) {
    CharacterChecker checker(content.builtIn.Read(kDefaultFont).value_or(""), problems);
    for (const auto* documents :
         {&content.tables, &content.builtInTables, &content.templates, &content.scenes}) {
        for (const auto& [name, value] : *documents) checker.Check(value);
    }
    for (const auto& [name, text] : content.texts) checker.Check(text);
    for (const auto& [name, text] : content.serverFiles) {
        if (name.ends_with(".txt")) checker.Check(text);
    }
}

}  // namespace hexfront::pack
