#pragma once

#include <optional>

#include "data/UnitStatus.h"
#include "player/UnitData.h"

namespace hexfront {

/// One slot of the deck: a member of the platoon that has yet to be put on the bench.
class UnitButtonScript {
public:
    /// Null empties the slot.
    void SetUnitData(const UnitData* unitData) {
        m_unitData = unitData;
        m_status = unitData != nullptr ? std::optional(unitData->CalcStatus()) : std::nullopt;
    }

    const UnitData* GetUnitData() const { return m_unitData; }
    const std::optional<UnitStatus>& GetStatus() const { return m_status; }
    /// The roster id that every unit of the deck shares.
    static int GetId() { return 0; }

private:
    const UnitData* m_unitData = nullptr;
    std::optional<UnitStatus> m_status;
};

}  // namespace hexfront
