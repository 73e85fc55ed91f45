#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Entity_BreakThroughBonus.h"
#include "data/tables/Entity_EnemyParam.h"
#include "data/tables/Entity_EventQuest.h"
#include "data/tables/Entity_EventTalk.h"
#include "data/tables/Entity_GachaTable.h"
#include "data/tables/Entity_ItemParam.h"
#include "data/tables/Entity_Mission.h"
#include "data/tables/Entity_QuestData.h"
#include "data/tables/Entity_QuestGroup.h"
#include "data/tables/Entity_QuestReward.h"
#include "data/tables/Entity_RougeLikeCard.h"
#include "data/tables/Entity_Scene.h"
#include "data/tables/Entity_ShopItem.h"
#include "data/tables/Entity_ShopSkin.h"
#include "data/tables/Entity_Skill.h"
#include "data/tables/Entity_SkillPanelParam.h"
#include "data/tables/Entity_UnitParam.h"
#include "data/tables/Entity_UnitSkin.h"
#include "data/tables/Entity_UnitWeapon.h"
#include "engine/scene/Component.h"

namespace hexfront {

/// The rows of which a quest pays one at a time. The first gives the slot's chance and its first-clear mark.
using RewardSlot = std::vector<const QuestRewardRow*>;

/// The kept holder of the master tables. Every lookup answers null for an id that has no row, and a row
/// stays where it is until the game restarts, so a screen may keep the pointer.
class LocalDBAccesser : public Component {
public:
    /// The kept scene gives "unitWeapons" and "rougeLikeCards". A scene may hold any other table directly as
    /// well, under the table's name.
    static void Describe(Fields<LocalDBAccesser>& fields);

    static Ref<LocalDBAccesser> GetInstance() { return s_instance; }

    /// Whether the package's table `name` reads as the rows that are held under that name here; the package
    /// keeps what it read. A table of any other name is not ours to read, and passes.
    static bool ReadTable(Package& package, std::string_view name);
    /// The tables that `Init` asks for, each from the package "data_" + its name.
    static std::vector<std::string_view> TableNames();

    /// Asks for the downloaded tables, which arrive over the next frames.
    void Init();
    /// Whether every one of them has arrived.
    bool IsReady() const;

    // ---- Units

    const UnitRow* GetUnitParam(int targetId) const { return At(m_unitParamSheet, targetId); }
    const std::vector<UnitRow>& GetUnitList() const { return Rows(m_unitParamSheet); }
    /// The units that a player can own, and how many they are.
    std::vector<const UnitRow*> LoadUnitParamList() const;
    int GetUnitListCount() const;
    /// The first unit of that data name, or 0.
    int FindUnitId(std::string_view fileName) const;

    const UnitSkinRow* GetUnitSkin(int targetId) const { return At(m_unitSkinParamSheet, targetId); }
    /// The look at `skinIndex` of a unit's own list of looks.
    const UnitSkinRow* GetUnitSkin(int unitId, int skinIndex) const;

    const SkillRow* GetSkillParam(int targetId) const { return FromOne(m_skillParamSheet, targetId); }
    const SkillPanelRow* GetSkillPanelParam(int targetId) const {
        return FromOne(m_skillPanelParamSheet, targetId);
    }
    const BreakThroughBonusRow* GetBreakThroughBonus(int targetId) const {
        return At(m_breakThroughBonusSheet, targetId);
    }
    const UnitWeaponRow* GetUnitWeaponParam(int targetId) const;

    // ---- Quests

    /// Null also for quest 0 and for a locked quest.
    const QuestRow* GetQuestData(int targetId) const;
    const std::vector<QuestRow>& GetQuestList() const { return Rows(m_questDataSheet); }
    const QuestGroupRow* GetQuestGroup(int i) const { return At(m_questGroupSheet, i); }

    /// What the quest can pay now. First-clear rewards count until the player has cleared it, and always for
    /// `isWiki`.
    std::vector<RewardSlot> GetQuestReward(const QuestRow& data, bool isWiki) const;

    const EnemyRow* GetEnemyParam(int targetId) const;
    const std::vector<EnemyRow>& GetEnemyList() const { return Rows(m_enemyParamSheet); }

    const EventQuestRow* GetEventQuest(int id) const { return At(m_eventQuestSheet, id); }
    const EventTalkRow* GetEventTalk(int index) const { return At(m_eventTalkSheet, index); }

    const RougeLikeCardRow* GetRougeLikeCard(int i) const { return At(m_rougeLikeCardSheet, i); }
    const std::vector<RougeLikeCardRow>& GetRougeLikeCardList() const { return Rows(m_rougeLikeCardSheet); }
    const RougeLikeCardRow* GetRandRougeLikeCard() const;

    // ---- Items, shops and missions

    const ItemRow* GetItemParam(int targetId) const { return At(m_itemParamSheet, targetId); }
    /// False also for a row that only keeps its id free, and so has neither a name nor an icon.
    bool IsItem(int id) const { return GetItemParam(id) != nullptr && GetItemParam(id)->IsEnable; }
    const std::vector<ItemRow>& GetItemList() const { return Rows(m_itemParamSheet); }

    /// These three cover the offers of every shop, not only the daily one.
    const ShopItemRow* GetDailyShopItem(int targetId) const { return At(m_shopDailyItemSheet, targetId); }
    const std::vector<ShopItemRow>& GetShopList() const { return Rows(m_shopDailyItemSheet); }
    int GetDailyShopItemCount() const { return static_cast<int>(GetShopList().size()); }

    const ShopSkinRow* GetShopSkin(int targetId) const { return At(m_shopSkinItemSheed, targetId); }
    int GetShopSkinCount() const { return static_cast<int>(Rows(m_shopSkinItemSheed).size()); }

    const MissionRow* GetMissionData(int targetId) const { return At(m_missionSheet, targetId); }
    const std::vector<MissionRow>& GetMissionList() const { return Rows(m_missionSheet); }

    // ---- Salvage

    const GachaRow* GetRandRare() const;
    const GachaRow* GetRandSR() const;
    const GachaRow* GetRandSSR() const;

    /// The odds and prizes of all three pools, as the player reads them.
    std::string GetGachaTableText() const;
    /// Those of one pool, which is drawn `rate` times in a thousand.
    std::string GetGachaTableText(int rate, const std::vector<GachaRow>& sheet, std::string_view name) const;

    // ---- Screens

    const SceneRow* GetScene(int scene) const;

    static inline Ref<LocalDBAccesser> s_instance;

private:
    template <class Row>
    using TablePtr = std::shared_ptr<const Table<Row>>;

    void Awake() override;

    /// Calls `visit` with the name and the member of each downloaded table.
    template <class Visit>
    static void ForEachTable(Visit visit);

    template <class Row>
    static const std::vector<Row>& Rows(const TablePtr<Row>& table) {
        static const std::vector<Row> kNone;
        return table ? table->Rows() : kNone;
    }

    template <class Row>
    static const Row* At(const TablePtr<Row>& table, int index) {
        return table ? table->At(index) : nullptr;
    }

    /// For a table whose row 0 only fills the place.
    template <class Row>
    static const Row* FromOne(const TablePtr<Row>& table, int index) {
        return index >= 1 ? At(table, index) : nullptr;
    }

    TablePtr<UnitRow> m_unitParamSheet;
    TablePtr<SkillRow> m_skillParamSheet;
    TablePtr<ItemRow> m_itemParamSheet;
    TablePtr<QuestRow> m_questDataSheet;
    TablePtr<QuestRewardRow> m_questRewardSheet;
    TablePtr<EnemyRow> m_enemyParamSheet;
    TablePtr<SkillPanelRow> m_skillPanelParamSheet;
    TablePtr<GachaRow> m_gachaTableRareSheet;
    TablePtr<GachaRow> m_gachaTableSRareSheet;
    TablePtr<GachaRow> m_gachaTableSSRareSheet;
    TablePtr<UnitWeaponRow> m_unitWeaponParamSheet;
    TablePtr<RougeLikeCardRow> m_rougeLikeCardSheet;
    TablePtr<UnitSkinRow> m_unitSkinParamSheet;
    TablePtr<ShopItemRow> m_shopDailyItemSheet;
    TablePtr<ShopSkinRow> m_shopSkinItemSheed;
    TablePtr<MissionRow> m_missionSheet;
    TablePtr<SceneRow> m_sceneSheet;
    TablePtr<BreakThroughBonusRow> m_breakThroughBonusSheet;
    TablePtr<EventQuestRow> m_eventQuestSheet;
    TablePtr<QuestGroupRow> m_questGroupSheet;
    TablePtr<EventTalkRow> m_eventTalkSheet;
};

}  // namespace hexfront
