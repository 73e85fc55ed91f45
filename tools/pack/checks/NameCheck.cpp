/*
 * Looks up names that the game asks for at run time and reports those with nothing behind them. A
 * kind pairs a word with a function that searches the content, and one helper applies it to the
 * values under a field. The helper is fed from three sides: the lists in namedByCode, the late
 * fields of components, and the entries of resource packs. Problems are told at the origin of the
 * name itself, or of the list or map that is wrong.
 */
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "pack/checks/Checks.h"
#include "pack/checks/Components.h"

namespace hexfront::pack {
namespace {

/// A kind of asset that is asked for by name while the game runs.
struct Kind {
    /// Its key in the list of names.
    std::string_view key;
    // A plain function pointer, so that kinds stay constexpr and fit one array wherever they look.
    bool (*exists)(const Content& content, const std::string& name);
};

// Takes a pointer to a member of Content, so one template serves each member that offers
// contains().
template <auto Names>
bool IsAmong(const Content& content, const std::string& name) {
    return (content.*Names).contains(name);
}

template <Drawing::Place Place>
bool IsDrawn(const Content& content, const std::string& name) {
    return content.HasSprite(Place, name);
}

constexpr Kind kSprite{"sprite", IsDrawn<Drawing::Place::UiAtlas>};
constexpr Kind kPicture{"picture", IsDrawn<Drawing::Place::Picture>};
constexpr Kind kText{"text", IsAmong<&Content::texts>};
constexpr std::array kKinds{
    kSprite,
    kPicture,
    kText,
    Kind{"frame", IsDrawn<Drawing::Place::AnimAtlas>},
    Kind{"builtin", IsDrawn<Drawing::Place::BuiltIn>},
    Kind{"music", IsAmong<&Content::music>},
    Kind{"effect", IsAmong<&Content::effects>},
    Kind{"template", IsAmong<&Content::templates>},
    Kind{"scene", IsAmong<&Content::scenes>},
    Kind{"server", IsAmong<&Content::serverFiles>},
};

/// The fields that hold a bare name and load it later. Building their template does not look for it.
struct LateField {
    std::string_view component;
    std::string_view field;
    Kind kind;
};

constexpr std::array kLateFields{
    LateField{"UIResourcePack", "spriteList", kSprite},
    LateField{"QuestPicture", "pictures", kPicture},
    LateField{"UIJsonEditor", "layout", kText},
};

}  // namespace

void CheckNames(const Content& content, Problems& problems) {
    const auto require = [&](const Kind& kind, const Value& holder, std::string_view field) {
        // An absent or null field yields no values, so a component that leaves it out passes.
        for (const Value* value : ValuesOf(holder, field)) {
            const auto* name = value->As<std::string>();
            if (name == nullptr) {
                problems.push_back({value->origin, fmt::format("{}: expected a name", field)});
            } else if (!kind.exists(content, *name)) {
                problems.push_back({value->origin, fmt::format("there is no {} \"{}\"", kind.key, *name)});
            }
        }
    };

    if (const auto* lists = content.namedByCode.As<Value::Map>()) {
        for (const auto& [key, names] : *lists) {
            const auto* const kind = std::ranges::find(kKinds, key, &Kind::key);
            if (kind != kKinds.end()) {
                // The key names both the kind and the field of namedByCode that holds its names.
                require(*kind, content.namedByCode, key);
            } else {
                problems.push_back({names.origin, key + ": unknown kind of asset"});
            }
        }
    } else if (!content.namedByCode.IsNull()) {
        problems.push_back({content.namedByCode.origin, "expected a map of lists of names"});
    }

    for (const LateField& late : kLateFields) {
        for (const Value* fields : FindComponents(content, late.component))
            require(late.kind, *fields, late.field);
    }
    // The name lies one step deeper here, under `path` in the entries of `list`, which a LateField
    // cannot say.
    for (const Value* pack : FindComponents(content, "UIResourcePack")) {
        for (const Value* entry : ValuesOf(*pack, "list")) require(kPicture, *entry, "path");
    }
}

}  // namespace hexfront::pack
