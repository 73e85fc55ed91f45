/*
 * Gathers the drawings of the content folder into one list with unique names. CollectDrawings
 * walks the source folders, and ReadDrawings makes one drawing of a plain SVG file or several of a
 * sheet, using CutOut for each sprite. What ComposeAll makes is added last, under the same rule
 * for names.
 */
#include "pack/picture/Drawings.h"

#include "pack/Files.h"
#include "pack/Yaml.h"
#include "pack/art/Composers.h"
#include "pack/picture/Outline.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<const char*, Drawing::Place> kFolders[]{
    {"art/ui", Drawing::Place::UiAtlas},
    {"art/anim", Drawing::Place::AnimAtlas},
    {"art/pictures", Drawing::Place::Picture},
    {"art/builtin", Drawing::Place::BuiltIn},
};

/// One sprite of a sheet as a document of its own. It holds nothing of its place on the sheet or of its
/// neighbours, so that changing them does not render it again.
std::string CutOut(const Outline& sheet, const Outline::Element& sprite) {
    Attributes inherited = sheet.root.attributes;
    // The sheet's own measures must not reach a sprite that lacks them.
    for (const char* own : {"width", "height", "viewBox"}) inherited.erase(own);
    Attributes attributes = sprite.attributes;
    // merge keeps what is already there, so a sprite with its own fill does not take the sheet's.
    attributes.merge(inherited);
    // Comes after the merge, so that a position from the sheet's root goes too.
    for (const char* place : {"x", "y"}) attributes.erase(place);

    std::string shared;
    for (const Outline::Element& each : sheet.children) {
        if (each.tag == "defs" || each.tag == "style") shared += each.ToXml();
    }
    return Outline::Element{"svg", attributes, shared + sprite.inside}.ToXml();
}

/// `prefix` goes before the name of each of the file's drawings.
std::vector<Drawing> ReadDrawings(const fs::path& file, Drawing::Place place, const fs::path& prefix,
                                  Problems& problems) {
    const std::optional<std::string> svg = ReadSource(file, problems);
    if (!svg) return {};
    Problem fault{OriginOf(file)};
    const std::optional<Outline> outline = Outline::Read(*svg, fault);
    if (!outline) {
        problems.push_back(fault);
        return {};
    }
    // For "icons.sheet.svg" the stem is "icons.sheet", whose extension is ".sheet". A plain
    // "tank.svg" has none there and becomes a single drawing.
    if (file.stem().extension() != ".sheet") {
        return {{place, (prefix / file.stem()).string(), *svg, OriginOf(file, outline->root.line)}};
    }

    std::vector<Drawing> drawings;
    for (const Outline::Element& sprite : outline->children) {
        if (sprite.tag != "svg") continue;
        const Origin origin = OriginOf(file, sprite.line);
        if (const auto id = sprite.attributes.find("id"); id != sprite.attributes.end()) {
            drawings.push_back({place, (prefix / id->second).string(), CutOut(*outline, sprite), origin});
        } else {
            // Only this sprite is left out; the rest of the sheet is still read.
            problems.push_back({origin, "a sprite of a sheet needs an id"});
        }
    }
    return drawings;
}

}  // namespace

Drawings CollectDrawings(const fs::path& content, Problems& problems) {
    Drawings drawings{.palette = ReadIfPresent(content / "art/palette.css").value_or("")};
    // Keyed by place as well as name, so the same name may occur once in each place.
    std::map<std::pair<Drawing::Place, std::string>, Origin> taken;
    const auto add = [&](std::vector<Drawing> found) {
        for (Drawing& drawing : found) {
            const auto [first, isNew] = taken.insert({{drawing.place, drawing.name}, drawing.origin});
            if (isNew) {
                drawings.all.push_back(std::move(drawing));
            } else {
                // The insert has changed nothing, and first is the earlier drawing, whose origin
                // the message can name. The earlier one stays in the list.
                problems.push_back(NameTaken(drawing.name, drawing.origin, first->second));
            }
        }
    };

    for (const auto& [folder, place] : kFolders) {
        for (const fs::path& file : ListFiles(content / folder, ".svg")) {
            const fs::path subfolder = file.lexically_relative(content / folder).parent_path();
            // Only built-in drawings carry their subfolder in the name. "art/ui/icons/a.svg" is
            // just "a", so names must be unique across the subfolders of a place.
            add(ReadDrawings(file, place, place == Drawing::Place::BuiltIn ? subfolder : "", problems));
        }
    }
    add(ComposeAll(content, problems));
    return drawings;
}

}  // namespace hexfront::pack
