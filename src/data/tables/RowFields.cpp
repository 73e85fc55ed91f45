// The field lists of all rows. In the headers they would double the compile time of every file that reads a
// table.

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

namespace hexfront {

// Registers each member under the name that the table's data uses for it. Add takes a pointer to
// the member, so the member's type goes along and one chain can mix numbers, texts, flags and
// lists. The name is a plain string: renaming a member in C++ leaves it as it was, and a wrong
// letter in it still compiles. A member without an Add is unknown to the reader, so a new field
// needs a line here as well as in the header.
void BreakThroughBonusRow::Describe(Fields<BreakThroughBonusRow>& fields) {
    // UnitRow::BreakThroughs lists these rows, one for each step: with {4, 5, 6}, the first step
    // takes row 4 and the third takes row 6.
    fields.Add("id", &BreakThroughBonusRow::id)
        .Add("whoes", &BreakThroughBonusRow::whoes)
        .Add("ParamTargets", &BreakThroughBonusRow::ParamTargets)
        .Add("ParamValues", &BreakThroughBonusRow::ParamValues);
}

// A quest's Waves name enemies by this id, so renumbering an enemy changes who appears in each
// wave that lists it.
void EnemyRow::Describe(Fields<EnemyRow>& fields) {
    fields.Add("id", &EnemyRow::id)
        .Add("CharaName", &EnemyRow::CharaName)
        .Add("test", &EnemyRow::test)
        .Add("DataName", &EnemyRow::DataName)
        .Add("Types", &EnemyRow::Types)
        .Add("isHead", &EnemyRow::isHead)
        .Add("isBoss", &EnemyRow::isBoss)
        .Add("Skill", &EnemyRow::Skill)
        .Add("hp", &EnemyRow::hp)
        .Add("atk", &EnemyRow::atk)
        .Add("agi", &EnemyRow::agi)
        .Add("def", &EnemyRow::def)
        .Add("reload", &EnemyRow::reload);
}

// PlolougeEventID and SuccseeBuyTalk are spelled alike in the string and in the member. The string
// is what has to agree with the data, so correcting it here alone would cut the field off from its
// value.
void EventQuestRow::Describe(Fields<EventQuestRow>& fields) {
    fields.Add("id", &EventQuestRow::id)
        .Add("EventName", &EventQuestRow::EventName)
        .Add("OpenDay", &EventQuestRow::OpenDay)
        .Add("LimitDay", &EventQuestRow::LimitDay)
        .Add("BackGroundImageName", &EventQuestRow::BackGroundImageName)
        .Add("BGMName", &EventQuestRow::BGMName)
        .Add("SkinId", &EventQuestRow::SkinId)
        .Add("QuestGroupID", &EventQuestRow::QuestGroupID)
        .Add("EventShopId", &EventQuestRow::EventShopId)
        .Add("PlolougeEventID", &EventQuestRow::PlolougeEventID)
        .Add("QuestTriggerID", &EventQuestRow::QuestTriggerID)
        .Add("ExchangeItems", &EventQuestRow::ExchangeItems)
        .Add("TouchTalks", &EventQuestRow::TouchTalks)
        .Add("SuccseeBuyTalk", &EventQuestRow::SuccseeBuyTalk)
        .Add("FailedBuyTalk", &EventQuestRow::FailedBuyTalk);
}

// Only the id, the name and the skip flag pass through this table; the lines of a talk are not
// among its fields.
void EventTalkRow::Describe(Fields<EventTalkRow>& fields) {
    fields.Add("id", &EventTalkRow::id)
        .Add("Name", &EventTalkRow::Name)
        .Add("CanSkip", &EventTalkRow::CanSkip);
}

// rewardId means nothing without rewardType: 7 is item 7 under type 1, but the parts of unit 7
// under type 2. The row holds no chance of its own.
void GachaRow::Describe(Fields<GachaRow>& fields) {
    fields.Add("id", &GachaRow::id)
        .Add("rewardType", &GachaRow::rewardType)
        .Add("rewardId", &GachaRow::rewardId)
        .Add("value", &GachaRow::value);
}

// As the id is both the row's index and the save slot, taking out or moving a row would hand the
// saved counts of later items to their neighbours. A retired item therefore keeps its row, with
// IsEnable false.
void ItemRow::Describe(Fields<ItemRow>& fields) {
    // IsEnable starts as false, so an item is off until its data turns it on. dataName is a base
    // name: "gear" leads to the icon "gear_itemicon".
    fields.Add("id", &ItemRow::id)
        .Add("ItenName", &ItemRow::ItenName)
        .Add("dataName", &ItemRow::dataName)
        .Add("IsEnable", &ItemRow::IsEnable)
        .Add("rarity", &ItemRow::rarity)
        .Add("type", &ItemRow::type)
        .Add("GiftType", &ItemRow::GiftType)
        .Add("descript", &ItemRow::descript);
}

// The three Reward lists go together by position and must be equally long. RewardIDs {3, 12},
// RewardTypes {1, 2} and RewardValues {100, 5} mean 100 of item 3 and 5 parts of unit 12.
void MissionRow::Describe(Fields<MissionRow>& fields) {
    // OpenTrigger starts at 0, which is itself a mission's id, so a mission that waits for no
    // other has to say -1. TriggerItem is the index of a counter and not an item's id, in spite of
    // its name.
    fields.Add("id", &MissionRow::id)
        .Add("MissoinType", &MissionRow::MissoinType)
        .Add("OpenTrigger", &MissionRow::OpenTrigger)
        .Add("MissionTitle", &MissionRow::MissionTitle)
        .Add("TriggerCount", &MissionRow::TriggerCount)
        .Add("TriggerItem", &MissionRow::TriggerItem)
        .Add("RewardIDs", &MissionRow::RewardIDs)
        .Add("RewardTypes", &MissionRow::RewardTypes)
        .Add("RewardValues", &MissionRow::RewardValues);
}

// MapData and Waves are registered as plain text, so neither the board's JSON nor the commas of a
// wave are taken apart at this stage. Waves of {"3,3,7", "9"} are two waves, the first with three
// enemies and the second with one.
void QuestRow::Describe(Fields<QuestRow>& fields) {
    // bgm indexes kBattleMusic, so it runs from 0, "Crimson_Dance", to 2, "lastwar"; a new track
    // has to join that array before a row may use 3. The marks for none differ: TriggerId uses 0,
    // but the two talk ids use -1, as 0 is a row there.
    fields.Add("id", &QuestRow::id)
        .Add("TriggerId", &QuestRow::TriggerId)
        .Add("IsLock", &QuestRow::IsLock)
        .Add("QuestName", &QuestRow::QuestName)
        .Add("QusetSubName", &QuestRow::QusetSubName)
        .Add("MapData", &QuestRow::MapData)
        .Add("bgm", &QuestRow::bgm)
        .Add("beginTalkId", &QuestRow::beginTalkId)
        .Add("endTalkId", &QuestRow::endTalkId)
        .Add("baseLevel", &QuestRow::baseLevel)
        .Add("BasePlayerExp", &QuestRow::BasePlayerExp)
        .Add("BaseUnitExp", &QuestRow::BaseUnitExp)
        .Add("QuestData", &QuestRow::QuestData)
        .Add("Rewards", &QuestRow::Rewards)
        .Add("Waves", &QuestRow::Waves);
}

// QuestIds refers to quests by id, which is also their row index, so moving rows in the quest
// table would change what a tab shows.
void QuestGroupRow::Describe(Fields<QuestGroupRow>& fields) {
    fields.Add("id", &QuestGroupRow::id)
        .Add("ViewName", &QuestGroupRow::ViewName)
        .Add("QuestIds", &QuestGroupRow::QuestIds);
}

// These rows have no id of their own; QuestID and Index may repeat, and together they form the
// slots. Three rows of quest 5 with the indexes 0, 0 and 1 make two slots: the first two rows
// compete for one payment, and the third has a slot to itself.
void QuestRewardRow::Describe(Fields<QuestRewardRow>& fields) {
    fields.Add("QuestID", &QuestRewardRow::QuestID)
        .Add("Index", &QuestRewardRow::Index)
        .Add("IsFirstClear", &QuestRewardRow::IsFirstClear)
        .Add("Rarity", &QuestRewardRow::Rarity)
        .Add("RewardType", &QuestRewardRow::RewardType)
        .Add("ItemId", &QuestRewardRow::ItemId)
        .Add("MinValue", &QuestRewardRow::MinValue)
        .Add("MaxValue", &QuestRewardRow::MaxValue);
}

// The id points into the skill table, so what a card does is set by its SkillRow. This row adds
// only the name, rarity, picture and text.
void RougeLikeCardRow::Describe(Fields<RougeLikeCardRow>& fields) {
    fields.Add("id", &RougeLikeCardRow::id)
        .Add("CardName", &RougeLikeCardRow::CardName)
        .Add("Rarity", &RougeLikeCardRow::Rarity)
        .Add("ImageName", &RougeLikeCardRow::ImageName)
        .Add("Descript", &RougeLikeCardRow::Descript);
}

// The texts have other names here than in the card list, such as DescriptText for Descript. A line
// copied between the lists needs its string changed as well as its member.
void RougeLikeItemRow::Describe(Fields<RougeLikeItemRow>& fields) {
    fields.Add("id", &RougeLikeItemRow::id)
        .Add("ViewNameText", &RougeLikeItemRow::ViewNameText)
        .Add("DataName", &RougeLikeItemRow::DataName)
        .Add("DescriptText", &RougeLikeItemRow::DescriptText)
        .Add("Atk", &RougeLikeItemRow::Atk)
        .Add("Def", &RougeLikeItemRow::Def)
        .Add("Health", &RougeLikeItemRow::Health);
}

// As the kind is the row's index, a row put in between would give each later kind its neighbour's
// name and pictures. NodeDataName is shared by three assets, so a change to it has to be made in
// all of them.
void RougeLikeNodeRow::Describe(Fields<RougeLikeNodeRow>& fields) {
    fields.Add("id", &RougeLikeNodeRow::id)
        .Add("NodeViewName", &RougeLikeNodeRow::NodeViewName)
        .Add("NodeDataName", &RougeLikeNodeRow::NodeDataName)
        .Add("DescriptionText", &RougeLikeNodeRow::DescriptionText);
}

// The id is a text here and does not select the screen; the row's position does. Row 3 builds the
// screen whose SceneLoader::Scene value is 3, so rows and values have to stay in step.
void SceneRow::Describe(Fields<SceneRow>& fields) {
    // BackGround is registered as text, and this list does not match it against the BackGroundType
    // names.
    fields.Add("id", &SceneRow::id)
        .Add("dataName", &SceneRow::dataName)
        .Add("IsUnitList", &SceneRow::IsUnitList)
        .Add("UnitListSize", &SceneRow::UnitListSize)
        .Add("IsLibrary", &SceneRow::IsLibrary)
        .Add("IsBackButton", &SceneRow::IsBackButton)
        .Add("IsSceneName", &SceneRow::IsSceneName)
        .Add("IsLoadScene", &SceneRow::IsLoadScene)
        .Add("IsPlatoon", &SceneRow::IsPlatoon)
        .Add("IsBlackOut", &SceneRow::IsBlackOut)
        .Add("Name", &SceneRow::Name)
        .Add("BackGround", &SceneRow::BackGround);
}

// Type and ItemType are easily mixed up: Type says which shop shows the offer, ItemType says which
// table ItemId points into. An ItemId of 7 is item 7 when ItemType is 0, and look 7 when it is 1.
void ShopItemRow::Describe(Fields<ShopItemRow>& fields) {
    // CostItemId starts at 0, which is an item's id, so an advert offer needs a negative number in
    // its data.
    fields.Add("id", &ShopItemRow::id)
        .Add("Type", &ShopItemRow::Type)
        .Add("ItemType", &ShopItemRow::ItemType)
        .Add("ItemId", &ShopItemRow::ItemId)
        .Add("Value", &ShopItemRow::Value)
        .Add("LimitBuyCount", &ShopItemRow::LimitBuyCount)
        .Add("CostItemId", &ShopItemRow::CostItemId)
        .Add("Price", &ShopItemRow::Price)
        .Add("Discount", &ShopItemRow::Discount);
}

// There is no cost item as in ShopItemRow, because the price is in diamonds. The id is the offer's
// and SkinId the look's; the two need not be equal.
void ShopSkinRow::Describe(Fields<ShopSkinRow>& fields) {
    fields.Add("id", &ShopSkinRow::id)
        .Add("SkinId", &ShopSkinRow::SkinId)
        .Add("Price", &ShopSkinRow::Price)
        .Add("Discount", &ShopSkinRow::Discount);
}

// ParamTargets and ParamValues are paired by position and need the same length. With two targets
// and the values {20, 10}, the first target gets 20 per cent and the second 10.
void SkillRow::Describe(Fields<SkillRow>& fields) {
    // connectSkillId starts at 0, so a skill that nothing follows has to give -1. triggerCountry
    // takes the word "null" as ordinary text for every country. An IconName of "12" leads to the
    // sprite "skillicon_12".
    fields.Add("id", &SkillRow::id)
        .Add("SkillName", &SkillRow::SkillName)
        .Add("IconName", &SkillRow::IconName)
        .Add("Cost", &SkillRow::Cost)
        .Add("IconColor", &SkillRow::IconColor)
        .Add("IconIndex", &SkillRow::IconIndex)
        .Add("IsSP", &SkillRow::IsSP)
        .Add("IsPassive", &SkillRow::IsPassive)
        .Add("Target", &SkillRow::Target)
        .Add("CoolTime", &SkillRow::CoolTime)
        .Add("Descript", &SkillRow::Descript)
        .Add("killUnit", &SkillRow::killUnit)
        .Add("specialTrigger", &SkillRow::specialTrigger)
        .Add("criticalRezist", &SkillRow::criticalRezist)
        .Add("triggerCountry", &SkillRow::triggerCountry)
        .Add("connectSkillId", &SkillRow::connectSkillId)
        .Add("isStealth", &SkillRow::isStealth)
        .Add("isHate", &SkillRow::isHate)
        .Add("isTarget", &SkillRow::isTarget)
        .Add("isDefence", &SkillRow::isDefence)
        .Add("dontMove", &SkillRow::dontMove)
        .Add("cantAttack", &SkillRow::cantAttack)
        .Add("fastAttackCount", &SkillRow::fastAttackCount)
        .Add("fastAttack", &SkillRow::fastAttack)
        .Add("supportFire", &SkillRow::supportFire)
        .Add("ParamTargets", &SkillRow::ParamTargets)
        .Add("ParamValues", &SkillRow::ParamValues);
}

// Ids begin at 1, so 0 in UnitRow::PanelSkills names no cell. IgnoreArmor and ReloadSpeed are per
// cent, so a 10 there is not the same kind of number as a 10 in Atk.
void SkillPanelRow::Describe(Fields<SkillPanelRow>& fields) {
    fields.Add("id", &SkillPanelRow::id)
        .Add("SkillName", &SkillPanelRow::SkillName)
        .Add("IconName", &SkillPanelRow::IconName)
        .Add("SkillType", &SkillPanelRow::SkillType)
        .Add("Descript", &SkillPanelRow::Descript)
        .Add("SkillIndex", &SkillPanelRow::SkillIndex)
        .Add("Atk", &SkillPanelRow::Atk)
        .Add("Def", &SkillPanelRow::Def)
        .Add("Health", &SkillPanelRow::Health)
        .Add("Agi", &SkillPanelRow::Agi)
        .Add("Fuel", &SkillPanelRow::Fuel)
        .Add("Bullet", &SkillPanelRow::Bullet)
        .Add("IgnoreArmor", &SkillPanelRow::IgnoreArmor)
        .Add("ReloadSpeed", &SkillPanelRow::ReloadSpeed);
}

// The lines follow the order of the header, so the two can be compared one by one when a field is
// added. The nine lists of the three skills are indexed by skill level, so a further level needs
// an entry in each of them.
void UnitRow::Describe(Fields<UnitRow>& fields) {
    // WeaponsCaliber of {75, 0, 8} means two guns, since 0 is none. Skills and PanelSkills point
    // into different tables, the skill table and the panel table, so their numbers cannot be
    // exchanged. Skins depends on its order, with the base look first.
    fields.Add("id", &UnitRow::id)
        .Add("CharaName", &UnitRow::CharaName)
        .Add("Enable", &UnitRow::Enable)
        .Add("Rarity", &UnitRow::Rarity)
        .Add("Animal", &UnitRow::Animal)
        .Add("DataName", &UnitRow::DataName)
        .Add("Skins", &UnitRow::Skins)
        .Add("ViewId", &UnitRow::ViewId)
        .Add("Weight", &UnitRow::Weight)
        .Add("Countries", &UnitRow::Countries)
        .Add("CannonNames", &UnitRow::CannonNames)
        .Add("Ammos", &UnitRow::Ammos)
        .Add("WeaponsViewName", &UnitRow::WeaponsViewName)
        .Add("WeaponsCaliber", &UnitRow::WeaponsCaliber)
        .Add("BulletCost", &UnitRow::BulletCost)
        .Add("FuelCost", &UnitRow::FuelCost)
        .Add("LikeGifts", &UnitRow::LikeGifts)
        .Add("UseFuel", &UnitRow::UseFuel)
        .Add("Types", &UnitRow::Types)
        .Add("BreakThroughs", &UnitRow::BreakThroughs)
        .Add("Skills", &UnitRow::Skills)
        .Add("hp", &UnitRow::hp)
        .Add("reload", &UnitRow::reload)
        .Add("atk", &UnitRow::atk)
        .Add("agi", &UnitRow::agi)
        .Add("def", &UnitRow::def)
        .Add("PanelSkills", &UnitRow::PanelSkills)
        .Add("Ill", &UnitRow::Ill)
        .Add("SkillName", &UnitRow::SkillName)
        .Add("SkillDescript", &UnitRow::SkillDescript)
        .Add("SkillT", &UnitRow::SkillT)
        .Add("SkillValue1", &UnitRow::SkillValue1)
        .Add("SkillValue2", &UnitRow::SkillValue2)
        .Add("SkillValue3", &UnitRow::SkillValue3)
        .Add("NormalSkillName", &UnitRow::NormalSkillName)
        .Add("NormalSkillTrigger", &UnitRow::NormalSkillTrigger)
        .Add("NormalSkillDescript", &UnitRow::NormalSkillDescript)
        .Add("NormalSkillT", &UnitRow::NormalSkillT)
        .Add("NormalSkillValue1", &UnitRow::NormalSkillValue1)
        .Add("NormalSkillValue2", &UnitRow::NormalSkillValue2)
        .Add("SubSkillName", &UnitRow::SubSkillName)
        .Add("SubSkillTrigger", &UnitRow::SubSkillTrigger)
        .Add("SubSkillDescript", &UnitRow::SubSkillDescript)
        .Add("SubSkillT", &UnitRow::SubSkillT)
        .Add("SubSkillV1", &UnitRow::SubSkillV1)
        .Add("MoveType", &UnitRow::MoveType)
        .Add("Descript", &UnitRow::Descript)
        .Add("PartsDescript", &UnitRow::PartsDescript);
}

// UnitId leads from a look to its unit, and UnitRow::Skins leads back, so a new look has to be
// entered in both tables. In SkinDataName the word "default" is special: it adds no suffix to the
// pictures' names.
void UnitSkinRow::Describe(Fields<UnitSkinRow>& fields) {
    fields.Add("id", &UnitSkinRow::id)
        .Add("CharaName", &UnitSkinRow::CharaName)
        .Add("DataName", &UnitSkinRow::DataName)
        .Add("UnitId", &UnitSkinRow::UnitId)
        .Add("IsEnable", &UnitSkinRow::IsEnable)
        .Add("SkinViewName", &UnitSkinRow::SkinViewName)
        .Add("SkinDataName", &UnitSkinRow::SkinDataName)
        .Add("Descript", &UnitSkinRow::Descript)
        .Add("Stand_Pivot_X", &UnitSkinRow::Stand_Pivot_X)
        .Add("Stand_Pivot_Y", &UnitSkinRow::Stand_Pivot_Y)
        .Add("Stand_Scale", &UnitSkinRow::Stand_Scale)
        .Add("TriggerType", &UnitSkinRow::TriggerType)
        .Add("TriggerItem", &UnitSkinRow::TriggerItem);
}

// Guns are found by id and not by row index, so the ids may have gaps but must rise: 3, 10, 12 is
// in order, 3, 12, 10 is not. MagagineReload and MagazineSize are spelled differently, in the
// strings as in the members.
void UnitWeaponRow::Describe(Fields<UnitWeaponRow>& fields) {
    fields.Add("id", &UnitWeaponRow::id)
        .Add("WeaponName", &UnitWeaponRow::WeaponName)
        .Add("DataName", &UnitWeaponRow::DataName)
        .Add("Descript", &UnitWeaponRow::Descript)
        .Add("BulletSize", &UnitWeaponRow::BulletSize)
        .Add("Atk", &UnitWeaponRow::Atk)
        .Add("MagagineReload", &UnitWeaponRow::MagagineReload)
        .Add("MagazineSize", &UnitWeaponRow::MagazineSize)
        .Add("BulletReload", &UnitWeaponRow::BulletReload)
        .Add("EffectName", &UnitWeaponRow::EffectName);
}

}  // namespace hexfront
