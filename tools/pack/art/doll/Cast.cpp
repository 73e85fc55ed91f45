/*
 * Resolves a parsed cast file into looks with a full set of values. The defaults are read first,
 * then the presets, then the looks, and each preset or look enters one shared table once it is
 * read, so that a later `like` can copy from it. Faulty entries are noted and skipped while the
 * rest is still read.
 */
#include "pack/art/doll/Cast.h"

#include <span>

#include <fmt/format.h>

namespace hexfront::pack::doll {
namespace {

using Known = std::map<std::string, Values>;

// The span points into the value, which must outlive it. A missing section, or one that is not a
// map, counts as empty.
std::span<const Value::Member> Members(const Value* value) {
    const auto* map = value ? value->As<Value::Map>() : nullptr;
    if (map == nullptr) return {};
    return *map;
}

// Bare numbers arrive as numbers and are turned back into text, so 1.50 becomes "1.5". Flags,
// nulls, lists and maps give none; an unquoted colour such as #fff is a YAML comment and arrives
// as a null.
std::optional<std::string> Text(const Value& value) {
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* number = value.As<std::int64_t>()) return fmt::to_string(*number);
    if (const auto* number = value.As<double>()) return fmt::to_string(*number);
    return std::nullopt;
}

/// Only what is written further up can be named, so no chain of likenesses can loop.
Values Inherited(const Value& like, const Known& known, Problems& problems) {
    const auto* list = like.As<Value::List>();
    Values values;
    for (const Value& name : list ? *list : Value::List{like}) {
        const auto found = known.find(Text(name).value_or(""));
        if (found == known.end()) {
            problems.push_back({name.origin, "`like` must name presets or looks written above"});
            continue;
        }
        // With several names the later one wins.
        for (const auto& [key, value] : found->second) values[key] = value;
    }
    return values;
}

Values Read(const Value* entry, const Known& known, Problems& problems) {
    Values values;
    for (const auto& [key, value] : Members(entry)) {
        if (key == "like") {
            // merge() adds only keys that are still missing, and the entry's own keys are assigned
            // over what is there, so own values win whether `like` comes first or last.
            values.merge(Inherited(value, known, problems));
        } else if (const auto text = Text(value)) {
            values[key] = *text;
        } else {
            problems.push_back(
                {value.origin, fmt::format("\"{}\" must be a name, a number or a quoted colour", key)});
        }
    }
    return values;
}

/// Every value has a default, so one without is a slip of the pen.
void RefuseUnknown(const Value& entry, const Values& defaults, Problems& problems) {
    for (const auto& [key, value] : Members(&entry)) {
        if (key != "like" && !defaults.contains(key)) {
            problems.push_back({value.origin, fmt::format("\"{}\" is not among the defaults", key)});
        }
    }
}

}  // namespace

std::vector<Look> ReadCast(const Value& cast, Problems& problems) {
    Known known;
    const Values defaults = Read(cast.Find("defaults"), known, problems);
    const auto learn = [&](const Value::Member& entry) {
        RefuseUnknown(entry.value, defaults, problems);
        // The right side is evaluated before the table gains the key, so an entry cannot find
        // itself through `like`.
        return known[entry.key] = Read(&entry.value, known, problems);
    };

    for (const auto& preset : Members(cast.Find("presets"))) learn(preset);
    std::vector<Look> looks;
    for (const auto& entry : Members(cast.Find("looks"))) {
        Values values = learn(entry);
        // insert() fills gaps only. The defaults go into this copy and not into the table:
        // otherwise, in `like: [a, b]`, the defaults of b would overwrite what a sets itself.
        values.insert(defaults.begin(), defaults.end());
        looks.push_back({entry.key, std::move(values), entry.value.origin});
    }
    return looks;
}

}  // namespace hexfront::pack::doll
