/*
 * Stores the player's platoons and keeps a unit in one at a time: PlatoonSet writes a platoon,
 * takes its members out of the others and saves. Platoons are found by platoon_index, not by place
 * in the list, and Members turns their ids into units.
 */
#include <algorithm>

#include "data/Bounded.h"
#include "data/UnitStatus.h"
#include "engine/core/Log.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

bool HasMember(const PlatoonData& platoon, int unitId) {
    return std::ranges::count(platoon.ids, unitId) > 0;
}

/// Those who stay close up, in their order.
void ReleaseMembers(PlatoonData& platoon, const PlatoonData& taker) {
    auto* const end = std::remove_if(platoon.ids.begin(), platoon.ids.end(), [&taker](int id) {
        return id == PlatoonData::kEmpty || HasMember(taker, id);
    });
    // remove_if leaves leftovers behind the new end, so the tail is cleared: 4, 7, 9 with 7 taken
    // becomes 4, 9, empty.
    std::fill(end, platoon.ids.end(), PlatoonData::kEmpty);
}

}  // namespace

const PlatoonData* ConnectionManager::FindPlatoon(int platoonIndex) const {
    const auto found = std::ranges::find(m_saveData.platoons, platoonIndex, &PlatoonData::platoon_index);
    // This points into the saved vector, so it must not be kept across PlatoonSet, which may
    // append.
    return found != m_saveData.platoons.end() ? &*found : nullptr;
}

std::vector<const UnitData*> ConnectionManager::Members(const PlatoonData& platoon) const {
    std::vector<const UnitData*> members;
    for (const int id : platoon.ids) {
        // Ids without a unit are dropped, so the result can be shorter than the platoon and places
        // need not match.
        if (const UnitData* unit = LoadUnit(id)) members.push_back(unit);
    }
    return members;
}

PlatoonData ConnectionManager::PlatoonGet(int platoonIndex) const {
    const PlatoonData* stored = FindPlatoon(platoonIndex);
    // An index not stored yet gives a new platoon that is not added to the save.
    return stored != nullptr ? *stored : PlatoonData{platoonIndex};
}

const std::vector<PlatoonData>& ConnectionManager::PlatoonSet(PlatoonData platoonData) {
    if (FindPlatoon(platoonData.platoon_index) == nullptr) {
        // The list has room for every platoon that can be formed, and never grows past them.
        if (platoonData.platoon_index < 0 || platoonData.platoon_index >= PlatoonData::kCount) {
            Log::Error("there is no platoon {}", platoonData.platoon_index);
            return m_saveData.platoons;
        }
        m_saveData.platoons.push_back(platoonData);
    }
    // A platoon just appended matches here too, so new and old ones alike take their members from
    // the rest.
    for (PlatoonData& platoon : m_saveData.platoons) {
        if (platoon.platoon_index == platoonData.platoon_index) {
            platoon = platoonData;
        } else {
            ReleaseMembers(platoon, platoonData);
        }
    }
    Save();
    return m_saveData.platoons;
}

int ConnectionManager::SearchPlatoonIndex(const UnitData& data) const {
    for (const PlatoonData& platoon : m_saveData.platoons) {
        if (HasMember(platoon, data.unit_id)) return platoon.platoon_index;
    }
    return -1;
}

int ConnectionManager::LoadFirstPowerScore() const {
    if (m_saveData.platoons.empty()) return 0;
    int total = 0;
    for (const UnitData* unit : Members(m_saveData.platoons.front())) {
        const int score = unit->CalcStatus().PowerScore;
        Log::Info("{}", score);
        total = SaturatingAdd(total, score);
    }
    return total;
}

}  // namespace hexfront
