/*
 * Holds the master tables and answers lookups, reward lists, random draws and the salvage odds
 * text from them. `ForEachTable` is the one list of downloaded tables, and describing, checking,
 * loading and the ready test all walk it. `Init` requests the tables, callbacks fill the members
 * as they arrive, and `IsReady` turns true once none is null. Until then a missing table acts as
 * an empty one, so lookups answer null rather than fail. Most lookups take the id as a row's
 * position; enemies and unit weapons are searched by their `id` field.
 */
#include "data/LocalDBAccesser.h"

#include <algorithm>

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/Ids.h"
#include "data/SalvageRules.h"
#include "framework/Kept.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

// A binary search, so the rows must be in ascending order of `id`; out of order, existing rows can
// be missed. Ids may have gaps, and `lower_bound` then lands on the next higher row, hence the
// equality test. Ids of 0 and below find nothing.
template <class Row>
const Row* FindById(const std::vector<Row>& sortedRows, int id) {
    const auto found = std::ranges::lower_bound(sortedRows, id, {}, &Row::id);
    return id > 0 && found != sortedRows.end() && found->id == id ? &*found : nullptr;
}

// An empty table gives null, because `ElementAt` refuses whatever index was drawn.
template <class Row>
const Row* DrawFrom(const std::vector<Row>& rows) {
    return ElementAt(rows, Random::Range(0, static_cast<int>(rows.size())));
}

// Rows with the same `Index` share a slot, and slots keep the order in which their indexes first
// appear. A slot is created with its first row, so `front()` has one to read.
void AddToSlots(std::vector<RewardSlot>& slots, const QuestRewardRow& row) {
    const auto slot =
        std::ranges::find(slots, row.Index, [](const RewardSlot& s) { return s.front()->Index; });
    if (slot == slots.end()) {
        slots.push_back({&row});
    } else {
        slot->push_back(&row);
    }
}

}  // namespace

// A table added here is described, requested by `Init` and waited for by `IsReady`. The weapon and
// card tables are absent because the scene supplies them, so `IsReady` does not look at them. Each
// member has its own row type, so a visitor must be generic.
template <class Visit>
void LocalDBAccesser::ForEachTable(Visit visit) {
    visit("unitparam", &LocalDBAccesser::m_unitParamSheet);
    visit("skill", &LocalDBAccesser::m_skillParamSheet);
    visit("itemparam", &LocalDBAccesser::m_itemParamSheet);
    visit("quests", &LocalDBAccesser::m_questDataSheet);
    visit("questrewards", &LocalDBAccesser::m_questRewardSheet);
    visit("skillpanel", &LocalDBAccesser::m_skillPanelParamSheet);
    visit("gachar", &LocalDBAccesser::m_gachaTableRareSheet);
    visit("gachasr", &LocalDBAccesser::m_gachaTableSRareSheet);
    visit("gachassr", &LocalDBAccesser::m_gachaTableSSRareSheet);
    visit("unitskin", &LocalDBAccesser::m_unitSkinParamSheet);
    visit("shopitem", &LocalDBAccesser::m_shopDailyItemSheet);
    visit("mission", &LocalDBAccesser::m_missionSheet);
    visit("scene", &LocalDBAccesser::m_sceneSheet);
    visit("enemyparam", &LocalDBAccesser::m_enemyParamSheet);
    visit("shopskin", &LocalDBAccesser::m_shopSkinItemSheed);
    visit("breakthroughbonus", &LocalDBAccesser::m_breakThroughBonusSheet);
    visit("eventquest", &LocalDBAccesser::m_eventQuestSheet);
    visit("questgroup", &LocalDBAccesser::m_questGroupSheet);
    visit("eventtalk", &LocalDBAccesser::m_eventTalkSheet);
}

void LocalDBAccesser::Describe(Fields<LocalDBAccesser>& fields) {
    // A table that is not there has no rows; the load fills the master tables from their own packages.
    fields.Add("unitWeapons", &LocalDBAccesser::m_unitWeaponParamSheet)
        .MayBeEmpty()
        .Add("rougeLikeCards", &LocalDBAccesser::m_rougeLikeCardSheet)
        .MayBeEmpty();
    ForEachTable([&fields](const char* name, auto member) { fields.Add(name, member).MayBeEmpty(); });
}

void LocalDBAccesser::Awake() {
    KeepAsOnly(*this, s_instance);
}

// Finds the row type that belongs to a name known only at run time. The member pointer serves just
// to deduce `Row`; nothing is stored in this object.
bool LocalDBAccesser::ReadTable(Package& package, std::string_view name) {
    bool isRead = true;
    ForEachTable([&]<class Row>(const char* table, TablePtr<Row> LocalDBAccesser::* /*member*/) {
        if (name == table) isRead = package.Load<Table<Row>>(name) != nullptr;
    });
    return isRead;
}

std::vector<std::string_view> LocalDBAccesser::TableNames() {
    std::vector<std::string_view> names;
    ForEachTable([&names](const char* name, auto /*member*/) { names.emplace_back(name); });
    return names;
}

void LocalDBAccesser::Init() {
    ForEachTable([this]<class Row>(const char* name, TablePtr<Row> LocalDBAccesser::*member) {
        // The callback can run after this visit has ended, so it holds its own copy of `member`.
        StreamingAssetManager::GetInstance()->LoadData<Table<Row>>(
            name, {this, [this, member](TablePtr<Row> table) { this->*member = std::move(table); }});
    });
}

bool LocalDBAccesser::IsReady() const {
    bool isReady = true;
    // Only a null pointer counts as not arrived; a table that came with no rows is ready.
    ForEachTable([&](const char* /*name*/, auto member) { isReady = isReady && this->*member; });
    return isReady;
}

std::vector<const UnitRow*> LocalDBAccesser::LoadUnitParamList() const {
    std::vector<const UnitRow*> units;
    for (const UnitRow& row : GetUnitList()) {
        if (row.Enable) units.push_back(&row);
    }
    return units;
}

// Must filter by the same flag as `LoadUnitParamList`, so that count and list agree.
int LocalDBAccesser::GetUnitListCount() const {
    return static_cast<int>(std::ranges::count_if(GetUnitList(), &UnitRow::Enable));
}

int LocalDBAccesser::FindUnitId(std::string_view fileName) const {
    const auto found = std::ranges::find(GetUnitList(), fileName, &UnitRow::DataName);
    return found != GetUnitList().end() ? found->id : 0;
}

// `skinIndex` is a position in the unit's `Skins`, not a skin id: with {3, 9}, index 1 fetches
// skin 9. An unknown unit or a position outside the list gives null.
const UnitSkinRow* LocalDBAccesser::GetUnitSkin(int unitId, int skinIndex) const {
    const UnitRow* unit = GetUnitParam(unitId);
    const int* skinId = unit != nullptr ? ElementAt(unit->Skins, skinIndex) : nullptr;
    return skinId != nullptr ? GetUnitSkin(*skinId) : nullptr;
}

const UnitWeaponRow* LocalDBAccesser::GetUnitWeaponParam(int targetId) const {
    return FindById(Rows(m_unitWeaponParamSheet), targetId);
}

const QuestRow* LocalDBAccesser::GetQuestData(int targetId) const {
    const QuestRow* quest = FromOne(m_questDataSheet, targetId);
    return quest != nullptr && !quest->IsLock ? quest : nullptr;
}

std::vector<RewardSlot> LocalDBAccesser::GetQuestReward(const QuestRow& data, bool isWiki) const {
    const bool isFirstClear = isWiki || !ConnectionManager::GetInstance()->GetQuestFlag(data.id);
    std::vector<RewardSlot> slots;
    // Row 0 joins the first clear of any quest, whatever its `QuestID`. It goes in before the
    // others, so it leads its slot and sets that slot's chance even when a quest's own row has the
    // same `Index`.
    const QuestRewardRow* forEveryFirstClear = At(m_questRewardSheet, 0);
    if (isFirstClear && forEveryFirstClear != nullptr) AddToSlots(slots, *forEveryFirstClear);
    for (const QuestRewardRow& row : Rows(m_questRewardSheet)) {
        if (row.QuestID == data.id && (isFirstClear || !row.IsFirstClear)) AddToSlots(slots, row);
    }
    return slots;
}

const EnemyRow* LocalDBAccesser::GetEnemyParam(int targetId) const {
    return FindById(GetEnemyList(), targetId);
}

const RougeLikeCardRow* LocalDBAccesser::GetRandRougeLikeCard() const {
    return DrawFrom(GetRougeLikeCardList());
}

const GachaRow* LocalDBAccesser::GetRandRare() const {
    return DrawFrom(Rows(m_gachaTableRareSheet));
}

const GachaRow* LocalDBAccesser::GetRandSR() const {
    return DrawFrom(Rows(m_gachaTableSRareSheet));
}

const GachaRow* LocalDBAccesser::GetRandSSR() const {
    return DrawFrom(Rows(m_gachaTableSSRareSheet));
}

std::string LocalDBAccesser::GetGachaTableText() const {
    return GetGachaTableText(salvage::kRateR, Rows(m_gachaTableRareSheet), "R") +
           GetGachaTableText(salvage::kRateSR, Rows(m_gachaTableSRareSheet), "SR") +
           GetGachaTableText(salvage::kRateSSR, Rows(m_gachaTableSSRareSheet), "SSR");
}

std::string LocalDBAccesser::GetGachaTableText(int rate, const std::vector<GachaRow>& sheet,
                                               std::string_view name) const {
    // The cast comes first so that the division keeps its fraction. At a total of 1000, a rate of
    // 50 gives 5%, and 20 prizes then show 0.25% each, as the pool's share is split evenly.
    const float percent = static_cast<float>(rate) * 100 / salvage::kRateTotal;
    std::string text = fmt::format("\n\n{} ({:.7g}%) 各アイテム排出率({:.7g}%)\n", name, percent,
                                   percent / static_cast<float>(sheet.size()));
    for (const GachaRow& prize : sheet) {
        // `rewardId` means a different table for each reward type, so only the matching one is
        // searched. A prize of another type, or one without a row, adds no text.
        const ItemRow* item = prize.rewardType == reward_type::kItem ? GetItemParam(prize.rewardId) : nullptr;
        const UnitRow* unit =
            prize.rewardType == reward_type::kUnitParts ? GetUnitParam(prize.rewardId) : nullptr;
        if (item != nullptr) text += fmt::format("・{}{}個\t", item->ItenName, prize.value);
        if (unit != nullptr) text += fmt::format("・{}\t", unit->CharaName);
    }
    return text;
}

const SceneRow* LocalDBAccesser::GetScene(int scene) const {
    Log::Info("{} {}", Rows(m_sceneSheet).size(), scene);
    return At(m_sceneSheet, scene);
}

}  // namespace hexfront
