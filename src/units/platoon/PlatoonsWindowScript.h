#pragma once

#include <vector>

#include "units/platoon/PlatoonNodeScript.h"

namespace hexfront {

/// The body of the platoon panel: the tabs, the members, and their summed power and sortie cost.
class PlatoonsWindowScript : public Component {
public:
    static void Describe(Fields<PlatoonsWindowScript>& fields);

    /// Puts a unit, or none, in a slot and sums up again.
    void SetData(int index, const UnitData* unitData);
    /// Marks the tab of that platoon as the chosen one.
    void SetIndex(int index);

    /// Whether the fuel and ammunition held at the last `SetData` covered the sortie.
    bool HasNeedCost() const { return m_hasNeedCost; }

private:
    int Sum(int (PlatoonNodeScript::*figure)() const) const;

    std::vector<Ref<PlatoonNodeScript>> m_list;
    std::vector<Ref<Button>> m_platoonIndexButtons;
    Ref<Text> m_platoonScoreText;
    Ref<Text> m_fuelCostText;
    Ref<Text> m_bulletCostText;
    bool m_hasNeedCost = false;
};

}  // namespace hexfront
