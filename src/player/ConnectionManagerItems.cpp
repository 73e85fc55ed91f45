/*
 * Keeps the counts of items and unit parts, two stocks in the save indexed by id, and lists what
 * is held of them. Adding and releasing items goes through SetItemValue, which holds the count
 * between 0 and ITEM_MAX_VALUE, while parts have only a floor of 0. Nothing here calls Save, so
 * that is left to the caller.
 */
#include <algorithm>

#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Log.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

/// What a stock holds of the ids that `isListed` accepts.
template <class Filter>
std::vector<ItemData> ListHeld(const SaveData::Stock& stock, int rewardType, Filter isListed) {
    std::vector<ItemData> held;
    for (int id = 0; id < std::ssize(stock); ++id) {
        const int count = ValueAt(stock, id);
        if (count > 0 && isListed(id)) held.push_back({id, count, rewardType});
    }
    return held;
}

}  // namespace

int ConnectionManager::LoadItemValue(int itemId) const {
    return ValueAt(m_saveData.items, itemId);
}

void ConnectionManager::SetItemValue(int itemId, int value) {
    UpdateItem(itemId, std::clamp(value, 0, ITEM_MAX_VALUE));
}

void ConnectionManager::UpdateItem(int itemId, int value) {
    SetAt(m_saveData.items, itemId, value);
}

void ConnectionManager::AddItemCheckSafe(int itemId, int addValue) {
    // A saturating sum keeps a large amount from wrapping below zero, which the clamp would turn
    // into an empty stock.
    if (addValue > 0) SetItemValue(itemId, SaturatingAdd(LoadItemValue(itemId), addValue));
}

void ConnectionManager::ReleaseItemCheckSafe(int itemId, int releaseValue) {
    if (releaseValue <= 0) return;
    const int held = LoadItemValue(itemId);
    // A release is all or nothing: with 5 held, asking for 8 logs an error and leaves 5.
    if (held < releaseValue) return Log::Error("{} {} {}", itemId, held, releaseValue);
    SetItemValue(itemId, held - releaseValue);
}

bool ConnectionManager::CheckHasItems(const std::vector<ItemData>& itemDatum) const {
    // Each cost is compared on its own, so amounts of an item listed twice are not added up. An
    // empty list passes.
    return std::ranges::all_of(
        itemDatum, [this](const ItemData& cost) { return LoadItemValue(cost.item_id) >= cost.value; });
}

void ConnectionManager::UseItems(const std::vector<ItemData>& itemDatum) {
    // Costs are taken one by one without undo, so call CheckHasItems first: an item that falls
    // short is skipped while the others are still taken.
    for (const ItemData& cost : itemDatum) ReleaseItemCheckSafe(cost.item_id, cost.value);
}

void ConnectionManager::Grant(const ItemData& reward) {
    if (reward.item_type == reward_type::kItem) AddItemCheckSafe(reward.item_id, reward.value);
    if (reward.item_type == reward_type::kSkin) SetAt(m_saveData.SkinFlags, reward.item_id, true);
}

int ConnectionManager::LoadUnitPartsValue(int partsItemId) const {
    return ValueAt(m_saveData.unitParts, partsItemId);
}

void ConnectionManager::AddUnitParts(int partsItemId, int v) {
    // With 3 held, adding -5 ends at 0, so a release of too many parts empties the stock instead
    // of being refused.
    SetAt(m_saveData.unitParts, partsItemId, std::max(0, SaturatingAdd(LoadUnitPartsValue(partsItemId), v)));
}

void ConnectionManager::ReleaseUnitParts(int unitId, int v) {
    // Plain negation of the lowest int would overflow.
    AddUnitParts(unitId, SaturatingMultiply(v, -1));
}

std::vector<ItemData> ConnectionManager::LoadHasItems() const {
    return ListHeld(m_saveData.items, reward_type::kItem,
                    [](int id) { return LocalDBAccesser::GetInstance()->IsItem(id); });
}

std::vector<ItemData> ConnectionManager::LoadHasItems(int type) const {
    return ListHeld(m_saveData.items, reward_type::kItem, [type](int id) {
        const ItemRow* row = LocalDBAccesser::GetInstance()->GetItemParam(id);
        return row != nullptr && row->type == type;
    });
}

std::vector<ItemData> ConnectionManager::LoadHasUnitItems() const {
    return ListHeld(m_saveData.unitParts, reward_type::kUnitParts,
                    [](int id) { return LocalDBAccesser::GetInstance()->GetUnitParam(id) != nullptr; });
}

std::vector<ItemData> ConnectionManager::LoadHasCreateUnitItems() const {
    std::vector<ItemData> parts = LoadHasUnitItems();
    // Keeps the parts of units that are enabled and not owned yet; the count is not held against
    // any price here.
    std::erase_if(parts, [this](const ItemData& each) {
        const UnitRow* row = LocalDBAccesser::GetInstance()->GetUnitParam(each.item_id);
        return row == nullptr || !row->Enable || LoadUnit(each.item_id) != nullptr;
    });
    return parts;
}

}  // namespace hexfront
