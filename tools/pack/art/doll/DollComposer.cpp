/*
 * Makes the drawings of every look in the cast file out of the SVG parts in the same folder.
 * ComposeDolls loads all parts once and resolves the cast, then Compose runs for each look with a
 * Painter of its own, choosing pictures by the look's name and by two of its values. Each drawing
 * carries the look's origin, so later messages can lead back to the cast file.
 */
#include "pack/art/doll/DollComposer.h"

#include <array>
#include <set>

#include <fmt/format.h>

#include "pack/Yaml.h"
#include "pack/art/doll/Cast.h"
#include "pack/art/doll/Painter.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;
using enum Drawing::Place;

// Which looks get a picture. A look whose name has no underscore counts as a first look, any other
// as a further one.
enum class Wanted { Always, ForFirstLook, ForFurtherLook };

struct Kind {
    std::string_view part;
    /// The sprite's name, given the look's.
    std::string_view name;
    Drawing::Place place;
    Wanted wanted;
};

// A first look gets nine of these pictures and a further look four: the three that are always
// wanted and its item icon.
constexpr std::array kKinds{
    Kind{"picture-stand", "{}_standimage", Stand, Wanted::Always},
    Kind{"picture-stick", "{}_stickimage", UiAtlas, Wanted::Always},
    Kind{"picture-flat", "{}_flat", UiAtlas, Wanted::Always},
    Kind{"picture-face", "parts_{}_icon", UiAtlas, Wanted::ForFirstLook},
    Kind{"picture-parts", "parts_{}_itemicon", UiAtlas, Wanted::ForFirstLook},
    Kind{"picture-skin", "{}_itemicon", UiAtlas, Wanted::ForFurtherLook},
    Kind{"picture-idle0", "{}_idle0000", AnimAtlas, Wanted::ForFirstLook},
    Kind{"picture-idle1", "{}_idle0001", AnimAtlas, Wanted::ForFirstLook},
    Kind{"picture-idle2", "{}_idle0002", AnimAtlas, Wanted::ForFirstLook},
    Kind{"picture-idle3", "{}_idle0003", AnimAtlas, Wanted::ForFirstLook},
};

constexpr std::array kFigurePieces{"backhair", "body", "brow",      "cap",     "ear",      "eye",
                                   "eye2",     "eye3", "fronthair", "head",    "lowerArm", "lowerLeg",
                                   "sidehair", "tail", "upperArm",  "upperLeg"};

// These are texts and not numbers, since their zeros belong to both the part's id and the
// drawing's name.
constexpr std::array kCraneFrames{"0000",  "0001",  "0002",  "0003",  "0004",  "0005",  "0006", "0007",
                                  "30000", "30001", "30002", "30003", "30004", "30005", "30006"};

// Directory iteration has no fixed order, so the paths are sorted in a set first. The library
// keeps the first part that claims an id, and sorting makes that choice, and the order of the
// problems, the same on every run.
doll::PartLibrary LoadParts(const fs::path& folder, Problems& problems) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    doll::PartLibrary parts;
    for (const fs::path& file : files) {
        if (const auto svg = ReadSource(file, problems)) parts.Add(file, *svg, problems);
    }
    return parts;
}

void Compose(const doll::Look& look, const doll::PartLibrary& parts, std::vector<Drawing>& drawings,
             Problems& problems) {
    // One painter serves all pictures of the look, which lets it report a fault they share only
    // once.
    doll::Painter painter(parts, look, problems);
    const Wanted own =
        look.name.find('_') == std::string::npos ? Wanted::ForFirstLook : Wanted::ForFurtherLook;
    for (const Kind& kind : kKinds) {
        if (kind.wanted != Wanted::Always && kind.wanted != own) continue;
        // The name pattern comes from the table at run time, so fmt cannot check it while
        // compiling; a malformed one throws here.
        drawings.push_back({kind.place, fmt::format(fmt::runtime(kind.name), look.name),
                            painter.Paint(kind.part), look.origin});
    }
    // A look without the value compares unequal, so it gets no such frames and no problem is
    // noted.
    if (own == Wanted::ForFirstLook && doll::Fill("{job}", look.values) == "salvage") {
        for (const char* frame : kCraneFrames) {
            drawings.push_back({Picture, fmt::format("{}_gacha{}", look.name, frame),
                                painter.Paint(fmt::format("crane-{}", frame)), look.origin});
        }
    }
    if (doll::Fill("{figure}", look.values) != "jointed") return;
    for (const char* piece : kFigurePieces) {
        // For a look "fox" the piece "body" is painted from the part "piece-body" and named
        // "fox/fox_body".
        drawings.push_back({BuiltIn, fmt::format("{0}/{0}_{1}", look.name, piece),
                            painter.Paint(fmt::format("piece-{}", piece)), look.origin});
    }
}

}  // namespace

std::vector<Drawing> ComposeDolls(const fs::path& content, Problems& problems) {
    const fs::path folder = content / "art" / "doll";
    // The recursive iterator in LoadParts would throw on a missing folder.
    if (!fs::is_directory(folder)) return {};
    const auto cast = LoadYaml(folder / "cast.yaml", problems);
    if (!cast) return {};

    const doll::PartLibrary parts = LoadParts(folder, problems);
    std::vector<Drawing> drawings;
    for (const doll::Look& look : doll::ReadCast(*cast, problems)) Compose(look, parts, drawings, problems);
    return drawings;
}

}  // namespace hexfront::pack
