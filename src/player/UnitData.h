#pragma once

#include <array>

#include "data/Ids.h"
#include "engine/core/DateTime.h"
#include "engine/data/Fields.h"

namespace hexfront {

class UnitStatus;
struct UnitRow;
struct UnitSkinRow;

/// A unit that the player owns.
struct UnitData {
    static constexpr int kMaxSkillLevel = 4;

    static void Describe(Fields<UnitData>& fields);

    bool IsEnable() const { return unit_id >= 0 && isEnable; }

    /// Never null for a unit that the game service has handed out.
    const UnitRow* GetUnitParam() const;
    /// The look that she wears.
    const UnitSkinRow* GetUnitSkin() const;

    /// Her battle numbers with every bonus.
    UnitStatus CalcStatus() const;

    bool operator==(const UnitData&) const = default;

    int unit_id = 0;
    int unitSkinIndex = 0;  ///< Into her row's `Skins`.
    int exp = 0;
    DateTime created;  ///< Not stored.
    int friendShipPoint = 0;
    int breakthroughCount = 0;
    bool isEnable = false;
    std::array<bool, 128> SkillPanels{};  ///< The opened cells.
    std::array<int, skill_slot::kCount> SkillLevel{};
};

/// Most of a save's slots are empty, and those are stored as null.
template <>
struct Codec<UnitData> {
    static void Read(const Value& value, UnitData& unit, Reader& reader);
    static Value Write(const UnitData& unit);
};

}  // namespace hexfront
