/*
 * Turns YAML text into a tree of Values that keep the file and line they came from, so that later
 * checks can point at the source. LoadYaml gets the bytes from ReadSource and hands them to
 * ParseYaml, where one Converter walks yaml-cpp's nodes depth first. A fault in the content, such
 * as a repeated key, is noted and the walk goes on; an unreadable file or a syntax error gives no
 * value at all.
 */
#include "pack/Yaml.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <yaml-cpp/yaml.h>

namespace hexfront::pack {
namespace {

// Succeeds only when the number takes up the entire text, so "12px" and an empty text give none.
// So does a number out of range.
template <class Number>
std::optional<Number> ReadWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

Value ConvertScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp gives a plain scalar the tag "?" and a quoted one "!", so a quoted "12" stays a
    // text.
    const bool isBare = node.Tag() == "?";
    if (!isBare) return text;
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried first: "7" becomes an integer, while "7.5" stops at the point and is
    // read as a real. One too large for 64 bits also ends up as a real.
    if (const auto whole = ReadWhole<std::int64_t>(text)) return *whole;
    // from_chars also accepts "inf" and "nan"; the check for a finite number leaves those words as
    // texts.
    if (const auto real = ReadWhole<double>(text); real && std::isfinite(*real)) return *real;
    return text;
}

class Converter {
public:
    Converter(Origin file, Problems& problems) : m_file(std::move(file)), m_problems(problems) {}

    Value Convert(const YAML::Node& node) {
        Value value;
        if (node.IsScalar()) value = ConvertScalar(node);
        if (node.IsSequence()) value = ConvertList(node);
        if (node.IsMap()) value = ConvertMap(node);
        value.origin = At(node);
        return value;
    }

private:
    // yaml-cpp counts lines from 0, and an Origin counts from 1.
    Origin At(const YAML::Node& node) const { return {m_file.file, node.Mark().line + 1}; }

    Value ConvertList(const YAML::Node& node) {
        Value::List list;
        for (const YAML::Node& element : node) list.push_back(Convert(element));
        return list;
    }

    Value ConvertMap(const YAML::Node& node) {
        Value map = Value::Map{};
        Value::List merged;
        for (const auto& pair : node) {
            const std::string& key = pair.first.Scalar();
            Value value = Convert(pair.second);
            // A member is reported at its key: an alias, a block or a null would point somewhere else.
            value.origin = At(pair.first);
            if (key == "<<") {
                merged = value.As<Value::List>() != nullptr ? *value.As<Value::List>() : Value::List{value};
            } else if (map.Find(key) != nullptr) {
                m_problems.push_back({value.origin, key + ": written twice"});
            } else {
                map.Set(key, std::move(value));
            }
        }
        // Merging waits until the map's own keys are all in, so they win wherever `<<` stands.
        // Among several defaults the earlier wins: `a: 1` with `<<: [{a: 2, b: 3}, {b: 4}]` gives
        // a = 1 and b = 3.
        for (const Value& defaults : merged) AddMissing(map, defaults);
        return map;
    }

    void AddMissing(Value& map, const Value& defaults) {
        const auto* members = defaults.As<Value::Map>();
        if (members == nullptr) return m_problems.push_back({defaults.origin, "<<: expected a map"});
        for (const auto& [key, value] : *members) {
            if (map.Find(key) == nullptr) map.Set(key, value);
        }
    }

    Origin m_file;
    Problems& m_problems;
};

}  // namespace

Origin OriginOf(const std::filesystem::path& file, int line) {
    return {std::make_shared<const std::string>(file.string()), line};
}

Problem NameTaken(const std::string& name, const Origin& second, const Origin& first) {
    const std::string line = first.line > 0 ? ":" + std::to_string(first.line) : "";
    return {second, "the name \"" + name + "\" is taken by " + (first.file ? *first.file + line : "another")};
}

std::optional<std::string> ReadSource(const std::filesystem::path& file, Problems& problems) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        problems.push_back({OriginOf(file), "cannot be read"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::optional<Value> ParseYaml(const std::string& text, const std::filesystem::path& file,
                               Problems& problems) {
    try {
        return Converter(OriginOf(file), problems).Convert(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        // An error without a position has line -1 in yaml-cpp, which becomes 0 here and so reports
        // the whole file.
        problems.push_back({OriginOf(file, error.mark.line + 1), error.msg});
        return std::nullopt;
    }
}

std::optional<Value> LoadYaml(const std::filesystem::path& file, Problems& problems) {
    const std::optional<std::string> text = ReadSource(file, problems);
    return text ? ParseYaml(*text, file, problems) : std::nullopt;
}

}  // namespace hexfront::pack
