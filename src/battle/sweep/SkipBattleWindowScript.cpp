/*
 * Lets the player choose a number of runs, shows what they cost and clears the selected quest that
 * many times in one go. The buttons change the count through SetCount, which keeps it in range and
 * calls Refresh to price it and redraw the window. Confirm asks first and hands the quest and
 * count to Sweep, which begins and clears the quest and passes the result to the result window.
 * The platoon is read afresh for each price and picture, so no copy of it can go stale here.
 */
#include "battle/sweep/SkipBattleWindowScript.h"

#include <algorithm>
#include <utility>

#include "assets/StreamingAssetManager.h"
#include "battle/sweep/SkipResultWindow.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/WindowManager.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"
#include "player/QuestDataReceiver.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {
namespace {

constexpr int kSweepPlatoon = 0;

/// The sweeping platoon's units by slot, null for an empty one.
QuestDataReceiver::Team SweepTeam() {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    QuestDataReceiver::Team team{};
    std::ranges::transform(service->PlatoonGet(kSweepPlatoon).ids, team.begin(),
                           [&service](int id) { return service->LoadUnit(id); });
    return team;
}

/// What so many runs will take: for each, the cost of every member.
SupplyCost Price(int count) {
    // The cost grows in step with the count, so AffordableCount can divide what is held by the
    // price of one run.
    return Times(RunCost(SweepTeam()), count);
}

/// The most runs that the fuel and ammunition on hand pay for, within the window's bounds. The price is the
/// team's own, so thirty runs are often out of reach; the least is one, whose price shows what is missing.
int AffordableCount(int least, int most) {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    const SupplyCost run = Price(1);
    // With 100 fuel at 30 a run and 50 ammunition at 20 a run, `most` falls from 30 to 3 and then
    // to 2. A supply that costs nothing sets no limit and is skipped, which also avoids dividing
    // by zero.
    for (const auto& [perRun, itemId] :
         {std::pair{run.fuel, item::kFuel}, std::pair{run.ammo, item::kAmmo}}) {
        if (perRun > 0) most = std::min(most, service->LoadItemValue(itemId) / perRun);
    }
    return std::max(most, least);
}

}  // namespace

void SkipBattleWindowScript::Describe(Fields<SkipBattleWindowScript>& fields) {
    fields.Add("countText", &SkipBattleWindowScript::m_countText)
        .Add("fuelCost", &SkipBattleWindowScript::m_fuelCost)
        .Add("bulletCost", &SkipBattleWindowScript::m_bulletCost)
        .Add("plusButton", &SkipBattleWindowScript::m_plusButton)
        .Add("minusButton", &SkipBattleWindowScript::m_minusButton)
        .Add("minButton", &SkipBattleWindowScript::m_minButton)
        .Add("maxButton", &SkipBattleWindowScript::m_maxButton)
        .Add("cancelButton", &SkipBattleWindowScript::m_cancelButton)
        .Add("enterButton", &SkipBattleWindowScript::m_enterButton)
        .Add("platoonImages", &SkipBattleWindowScript::m_platoonImages)
        .Add("itemValues", &SkipBattleWindowScript::m_itemValues)
        .Add("baseObj", &SkipBattleWindowScript::m_baseObj)
        .Add("defaultColor", &SkipBattleWindowScript::m_defaultColor)
        .Add("disableColor", &SkipBattleWindowScript::m_disableColor)
        .Add("resultWindow", &SkipBattleWindowScript::m_resultWindow);
}

void SkipBattleWindowScript::Awake() {
    // Plus and minus may ask for a count just outside the range; SetCount pulls it back.
    m_plusButton->SetOnClick({this, [this] { SetCount(m_count + 1); }});
    m_minusButton->SetOnClick({this, [this] { SetCount(m_count - 1); }});
    m_maxButton->SetOnClick({this, [this] { SetCount(AffordableCount(kMinCount, kMaxCount)); }});
    m_minButton->SetOnClick({this, [this] { SetCount(kMinCount); }});
    m_cancelButton->SetOnClick({this, &SkipBattleWindowScript::Hide});
    m_enterButton->SetOnClick({this, &SkipBattleWindowScript::Confirm});
}

void SkipBattleWindowScript::Show() {
    m_baseObj->SetActive(true);
    // The count stays as it was when the window closed, but the platoon and the supplies may have
    // changed since.
    Refresh();
}

void SkipBattleWindowScript::SetCount(int count) {
    // Minus at 1 asks for 0 and stays at 1; plus at 30 asks for 31 and stays at 30.
    m_count = std::clamp(count, kMinCount, kMaxCount);
    Refresh();
}

void SkipBattleWindowScript::Refresh() {
    m_countText->SetNumber(m_count);
    const SupplyCost price = Price(m_count);
    // Both prices are shown before the results are combined. Calling ShowPrice inside the
    // condition would skip the second text whenever fuel is short.
    const bool hasFuel = ShowPrice(*m_fuelCost, item::kFuel, price.fuel);
    const bool hasAmmo = ShowPrice(*m_bulletCost, item::kAmmo, price.ammo);
    // A platoon with all its slots empty is turned away here, whatever its price.
    m_enterButton->SetInteractable(hasFuel && hasAmmo && SweepTeam() != QuestDataReceiver::Team{});
    ShowPlatoon();

    m_itemValues[0]->SetData(item::kFuel);
    m_itemValues[1]->SetData(item::kAmmo);
    m_itemValues[2]->SetData(item::kDiamond);
}

bool SkipBattleWindowScript::ShowPrice(Text& text, int itemId, int price) const {
    // Holding exactly the price is enough.
    const bool isHeld = ConnectionManager::GetInstance()->LoadItemValue(itemId) >= price;
    text.SetNumber(price);
    text.SetColor(isHeld ? m_defaultColor : m_disableColor);
    return isHeld;
}

void SkipBattleWindowScript::ShowPlatoon() {
    const QuestDataReceiver::Team team = SweepTeam();
    for (int slot = 0; const Ref<Image>& image : m_platoonImages) {
        const UnitData* unit = ValueAt(team, slot++);
        const UnitSkinRow* look =
            unit != nullptr ? LocalDBAccesser::GetInstance()->GetUnitSkin(unit->unit_id, unit->unitSkinIndex)
                            : nullptr;
        // A slot without a unit or a skin row has its image switched off, so the sprite of an
        // earlier member does not linger.
        image->SetEnabled(look != nullptr);
        if (look != nullptr) image->SetSprite(StreamingAssetManager::GetInstance()->LoadSpriteFlat(*look));
    }
}

void SkipBattleWindowScript::Confirm() {
    const QuestRow* quest = LocalDBAccesser::GetInstance()->GetQuestData(QuestDataReceiver::QuestId);
    // Without a quest row there is nothing to name in the question, so none is asked and nothing
    // is spent.
    if (quest == nullptr) return;
    const SupplyCost price = Price(m_count);
    const std::string question = fmt::format("燃料 {}、弾薬 {}を消費して{}を{}回掃討しますか？", price.fuel,
                                             price.ammo, quest->QuestName, m_count);
    // Quest and count are captured by value, so the sweep does what the question said even if
    // either changes before the answer.
    WindowManager::GetInstance()->AddYesNoWindow(
        question, {this, [this, questId = quest->id, count = m_count] { Sweep(questId, count); }});
}

void SkipBattleWindowScript::Sweep(int questId, int count) {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    // The quest is begun with the same platoon that Price reckons with, and before it is cleared.
    service->BeginQuest(questId, kSweepPlatoon);
    const QuestResultData result = service->QuestClear(count);
    // Comes after the clear, so the price colours and the enter button follow what is left.
    Refresh();
    ItemValueViewerListScript::GetInstance()->UpdateValue();
    m_resultWindow->SetData(result);
}

}  // namespace hexfront
