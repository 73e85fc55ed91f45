/*
 * Edits a platoon's member slots in place, with kEmpty marking a free one.
 */
#include "units/platoon/PlatoonEdits.h"

#include "data/Bounded.h"

namespace hexfront {

bool AddMember(PlatoonData& platoon, int unitId) {
    auto* const free = std::ranges::find(platoon.ids, PlatoonData::kEmpty);
    // A full platoon and a duplicate are both refused before anything is written.
    if (free == platoon.ids.end() || std::ranges::count(platoon.ids, unitId) > 0) return false;
    *free = unitId;
    return true;
}

bool RemoveMember(PlatoonData& platoon, int slot) {
    int* const member = ElementAt(platoon.ids, slot);
    if (member == nullptr || *member <= PlatoonData::kEmpty) return false;
    *member = PlatoonData::kEmpty;
    // Keeps the order: removing 7 from 5, 7, 9 leaves 5, 9, empty.
    std::ranges::stable_partition(platoon.ids, [](int id) { return id != PlatoonData::kEmpty; });
    return true;
}

}  // namespace hexfront
