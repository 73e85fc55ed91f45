#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/Fields.h"

namespace hexfront::pack {

/// Where a problem with a whole file, or with one of its lines, is reported.
Origin OriginOf(const std::filesystem::path& file, int line = 0);

/// The problem of a second thing that asks for a name.
Problem NameTaken(const std::string& name, const Origin& second, const Origin& first);

/// A source file's bytes; none, with a problem noted, when it cannot be read.
std::optional<std::string> ReadSource(const std::filesystem::path& file, Problems& problems);

/// Every value remembers its file and line. A bare scalar is a null, a flag or a number if it reads as one,
/// and a quoted one is always a text. Aliases and `<<` merges are written out; a repeated key is a problem.
std::optional<Value> ParseYaml(const std::string& text, const std::filesystem::path& file,
                               Problems& problems);
std::optional<Value> LoadYaml(const std::filesystem::path& file, Problems& problems);

/// Reads a value strictly as a `T`; none, with the problems noted, when it does not fit.
template <class T>
std::optional<T> ReadStrictly(const Value& value, Problems& problems) {
    T record{};
    Reader reader;
    ReadValue(value, record, reader);
    if (reader.problems.empty()) return record;
    problems.insert(problems.end(), reader.problems.begin(), reader.problems.end());
    return std::nullopt;
}

}  // namespace hexfront::pack
