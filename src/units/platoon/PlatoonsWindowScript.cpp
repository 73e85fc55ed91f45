/*
 * Puts a unit into a slot, then works out the power and the two costs again from all the slots and
 * compares the costs with the items held. The figures are read back from the nodes, so the node
 * has to be set before anything is summed. Choosing a tab changes only how the tabs look and
 * leaves the members alone.
 */
#include "units/platoon/PlatoonsWindowScript.h"

#include "data/Bounded.h"
#include "engine/core/Log.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

/// Answers whether that much of the item is held.
bool ShowCost(Text& text, int itemId, int cost) {
    constexpr Color kRed{1, 0, 0, 1};
    // Holding exactly the cost is enough: a cost of 30 with 30 held stays white, and a cost of 31
    // turns red.
    const bool isHeld = ConnectionManager::GetInstance()->LoadItemValue(itemId) >= cost;
    text.SetNumber(cost);
    text.SetColor(isHeld ? kWhite : kRed);
    return isHeld;
}

}  // namespace

void PlatoonsWindowScript::Describe(Fields<PlatoonsWindowScript>& fields) {
    fields.Add("list", &PlatoonsWindowScript::m_list)
        .Add("platoonIndexButtons", &PlatoonsWindowScript::m_platoonIndexButtons)
        .Add("platoonScoreText", &PlatoonsWindowScript::m_platoonScoreText)
        .Add("fuelCostText", &PlatoonsWindowScript::m_fuelCostText)
        .Add("bulletCostText", &PlatoonsWindowScript::m_bulletCostText)
        .Checks(TakesWithin<Text>(From(&PlatoonsWindowScript::m_platoonIndexButtons)));
}

void PlatoonsWindowScript::SetData(int index, const UnitData* unitData) {
    if (const Ref<PlatoonNodeScript> node = ValueAt(m_list, index)) node->SetData(unitData);

    m_platoonScoreText->SetNumber(Sum(&PlatoonNodeScript::GetPowerScore));
    // Both calls stand outside the `&&` below, because a lack of fuel would otherwise skip the
    // drawing of the ammunition cost.
    const bool hasFuel = ShowCost(*m_fuelCostText, item::kFuel, Sum(&PlatoonNodeScript::GetFuelCost));
    const bool hasAmmo = ShowCost(*m_bulletCostText, item::kAmmo, Sum(&PlatoonNodeScript::GetBulletCost));
    m_hasNeedCost = hasFuel && hasAmmo;
}

void PlatoonsWindowScript::SetIndex(int index) {
    Log::Info("pla{}", index);
    for (int i = 0; const Ref<Button>& tab : m_platoonIndexButtons) {
        // The counter is compared before it goes up, so index 1 marks the second tab. The chosen
        // tab cannot be pressed again.
        const bool isChosen = i++ == index;
        tab->SetInteractable(!isChosen);
        tab->GetObject().GetInChildren<Text>()->SetColor(isChosen ? kWhite : kBlack);
    }
}

int PlatoonsWindowScript::Sum(int (PlatoonNodeScript::*figure)() const) const {
    int sum = 0;
    // The sum stops at the limit of `int` instead of overflowing.
    for (const Ref<PlatoonNodeScript>& node : m_list) sum = SaturatingAdd(sum, (*node.*figure)());
    return sum;
}

}  // namespace hexfront
