#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "assets/GameConstance.h"
#include "engine/data/Fields.h"

namespace hexfront {

struct PlatoonData {
    static constexpr int kEmpty = -1;
    /// The platoons that a player forms, by index from 0: the platoon panel has a tab for each.
    static constexpr int kCount = 4;

    /// The unit id in each slot.
    using Members = std::array<int, GameConstance::PLATOON_MEMBER_NUM>;

    /// The given units in the first slots, and the rest empty: `PlatoonData{1, PlatoonData::Of({1, 14})}`.
    static constexpr Members Of(std::initializer_list<int> unitIds) {
        Members members{};
        members.fill(kEmpty);
        std::copy_n(unitIds.begin(), std::min(unitIds.size(), members.size()), members.begin());
        return members;
    }

    static void Describe(Fields<PlatoonData>& fields) {
        fields.Add("platoon_index", &PlatoonData::platoon_index).Add("ids", &PlatoonData::ids);
    }

    bool operator==(const PlatoonData&) const = default;

    int platoon_index = 0;
    Members ids = Of({});
};

}  // namespace hexfront
