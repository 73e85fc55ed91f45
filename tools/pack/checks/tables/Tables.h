/*
 * Loads the game's tables into typed rows and answers the lookups that the checks share. Each
 * table member is initialised through Packaged or BuiltIn, which call Take to find the source and
 * record it; the constructor's body then reports the sources left over. Reading happens during
 * construction, and the tables are constant afterwards. Rows and tables keep pointers to the
 * content and to the list of problems, and so can still add problems later.
 */
#pragma once

#include <array>
#include <string>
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
#include "data/tables/Entity_RougeLikeItem.h"
#include "data/tables/Entity_RougeLikeNode.h"
#include "data/tables/Entity_Scene.h"
#include "data/tables/Entity_ShopItem.h"
#include "data/tables/Entity_ShopSkin.h"
#include "data/tables/Entity_Skill.h"
#include "data/tables/Entity_SkillPanelParam.h"
#include "data/tables/Entity_UnitParam.h"
#include "data/tables/Entity_UnitSkin.h"
#include "data/tables/Entity_UnitWeapon.h"
#include "pack/Content.h"
#include "pack/checks/tables/RewardRoom.h"
#include "pack/checks/tables/SourceTable.h"

namespace hexfront::pack {

/// Every table as typed rows. A missing or unknown table and an unknown or mistyped field are problems.
class Tables {
public:
    /// Both arguments must outlive the tables.
    Tables(const Content& content, Problems& problems);

    // The pointers lead to members of this object and must not outlive it.
    std::array<const SourceTable<GachaRow>*, 3> Pools() const { return {&poolR, &poolSR, &poolSSR}; }

    // A row that is switched off counts as absent, here and for ownable units. Id 0 is accepted by
    // both if its row is enabled.
    bool HasItem(int id) const { return items.At(id) != nullptr && items.At(id)->IsEnable; }
    bool HasOwnableUnit(int id) const { return units.At(id) != nullptr && units.At(id)->Enable; }
    // Row 0 exists but is never a valid answer for looks, skills and quests: with 10 rows, ids 1
    // to 9 pass. Only the range is tested, so the answer is about the right row only where ids
    // equal positions.
    bool HasLook(int id) const { return id > 0 && id < looks.Count(); }
    bool HasSkill(int id) const { return id > 0 && id < skills.Count(); }
    bool HasQuest(int id) const { return id > 0 && id < quests.Count(); }

private:
    /// The source of that name; an empty table, with a problem noted, when there is none.
    const Value& Take(const Content::Documents& sources, const std::string& name);
    const Value& Packaged(const std::string& name) { return Take(m_content.tables, name); }
    const Value& BuiltIn(const std::string& name) { return Take(m_content.builtInTables, name); }

    // Members are initialised in the order of their declaration. These three must stay above the
    // tables, whose initialisers read the content, note problems and append to m_taken.
    const Content& m_content;
    Problems& m_problems;
    std::vector<const Value*> m_taken;

public:
    // The name must equal the key in the content's documents; one that is not found yields an
    // empty table and a problem.
    const SourceTable<UnitRow> units{Packaged("unitparam"), m_problems};
    const SourceTable<UnitSkinRow> looks{Packaged("unitskin"), m_problems};
    const SourceTable<SkillRow> skills{Packaged("skill"), m_problems};
    const SourceTable<SkillPanelRow> panels{Packaged("skillpanel"), m_problems};
    const SourceTable<BreakThroughBonusRow> bonuses{Packaged("breakthroughbonus"), m_problems};
    const SourceTable<EnemyRow> enemies{Packaged("enemyparam"), m_problems};
    const SourceTable<ItemRow> items{Packaged("itemparam"), m_problems};
    const SourceTable<QuestRow> quests{Packaged("quests"), m_problems};
    const SourceTable<QuestRewardRow> rewards{Packaged("questrewards"), m_problems};
    const SourceTable<QuestGroupRow> groups{Packaged("questgroup"), m_problems};
    const SourceTable<EventQuestRow> events{Packaged("eventquest"), m_problems};
    const SourceTable<EventTalkRow> talks{Packaged("eventtalk"), m_problems};
    const SourceTable<GachaRow> poolR{Packaged("gachar"), m_problems};
    const SourceTable<GachaRow> poolSR{Packaged("gachasr"), m_problems};
    const SourceTable<GachaRow> poolSSR{Packaged("gachassr"), m_problems};
    const SourceTable<ShopItemRow> offers{Packaged("shopitem"), m_problems};
    const SourceTable<ShopSkinRow> lookOffers{Packaged("shopskin"), m_problems};
    const SourceTable<MissionRow> missions{Packaged("mission"), m_problems};
    const SourceTable<SceneRow> scenes{Packaged("scene"), m_problems};
    // From here on the sources come from the built-in tables, and a missing one is reported under
    // that folder.
    const SourceTable<UnitWeaponRow> weapons{BuiltIn("unitweapon"), m_problems};
    const SourceTable<RougeLikeCardRow> cards{BuiltIn("rougelikecard"), m_problems};
    const SourceTable<RougeLikeItemRow> finds{BuiltIn("rougelikeitem"), m_problems};
    const SourceTable<RougeLikeNodeRow> nodes{BuiltIn("rougelikenode"), m_problems};

    // Counted from the templates rather than the tables, so the limits on rewards follow the
    // layout of the screens.
    const RewardRoom room{m_content};
};

}  // namespace hexfront::pack
