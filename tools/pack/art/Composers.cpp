/*
 * Runs the composers of a fixed table one after another and moves their drawings into a single
 * list, in the table's order.
 */
#include "pack/art/Composers.h"

#include <algorithm>
#include <iterator>

#include "pack/art/doll/DollComposer.h"
#include "pack/art/machines/MachineComposer.h"

namespace hexfront::pack {
namespace {

/// Each with the folder of its parts.
constexpr std::pair<const char*, Composer> kComposers[]{
    {"art/doll", &ComposeDolls},
    {"art/machines", &ComposeMachines},
};

}  // namespace

std::vector<Drawing> ComposeAll(const std::filesystem::path& content, Problems& problems) {
    std::vector<Drawing> drawings;
    for (const auto& [folder, compose] : kComposers) {
        // A missing folder is passed over without a problem, so content with only one of these
        // kinds of art still works.
        if (!std::filesystem::is_directory(content / folder)) continue;
        std::ranges::move(compose(content, problems), std::back_inserter(drawings));
    }
    return drawings;
}

}  // namespace hexfront::pack
