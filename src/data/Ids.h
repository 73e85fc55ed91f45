#pragma once

#include <array>

// The numbers to which the tables, the save and the server's files give a fixed meaning.
namespace hexfront {

/// Rows of the item table.
namespace item {
inline constexpr int kMoney = 0;
inline constexpr int kFuel = 1;
inline constexpr int kAmmo = 2;
inline constexpr int kDiamond = 3;

/// Materials come in series of four grades, the most common first.
using Series = std::array<int, 4>;
inline constexpr Series kPanelMaterialsA{4, 5, 6, 7};
inline constexpr Series kPanelMaterialsB{8, 9, 10, 11};
inline constexpr Series kPanelMaterialsC{12, 13, 14, 15};
inline constexpr Series kSkillMaterials{26, 27, 28, 29};

inline constexpr int kExpSmall = 44;
inline constexpr int kExpMedium = 45;
inline constexpr int kExpLarge = 46;
inline constexpr int kExpHuge = 47;

inline constexpr int kSingleTicket = 71;
inline constexpr int kTenTicket = 72;
}  // namespace item

/// The `type` of an item's row.
namespace item_type {
inline constexpr int kGift = 2;
}

/// What the id of a gift, a mission's reward or a salvage prize stands for.
namespace reward_type {
inline constexpr int kItem = 1;
inline constexpr int kUnitParts = 2;
inline constexpr int kSkin = 3;
}  // namespace reward_type

/// What the id of a shop's offer stands for.
namespace offer_type {
inline constexpr int kItem = 0;
inline constexpr int kSkin = 1;
}  // namespace offer_type

/// Any higher index is an event's shop.
namespace shop {
inline constexpr int kDaily = 0;
inline constexpr int kWeekly = 1;
}  // namespace shop

/// The first three are also the periods that reset.
namespace mission_type {
inline constexpr int kDaily = 0;
inline constexpr int kWeekly = 1;
inline constexpr int kMonthly = 2;
inline constexpr int kMain = 3;
inline constexpr int kEvent = 4;
}  // namespace mission_type

/// The action counters that missions watch.
namespace counter {
inline constexpr int kQuestRuns = 0;
inline constexpr int kUnitBuildUps = 1;
inline constexpr int kPurchases = 2;
inline constexpr int kSalvageDraws = 3;
inline constexpr int kDailyMissions = 5;
inline constexpr int kWeeklyMissions = 6;
inline constexpr int kMonthlyMissions = 7;
}  // namespace counter

/// What sets off a board skill by itself.
namespace special_trigger {
inline constexpr int kOnEvade = 1;
inline constexpr int kWhenAlone = 2;
}  // namespace special_trigger

/// The salvage pools.
namespace salvage_rarity {
inline constexpr int kR = 0;
inline constexpr int kSR = 1;
inline constexpr int kSSR = 2;
}  // namespace salvage_rarity

/// A unit's three skills.
namespace skill_slot {
inline constexpr int kMain = 0;
inline constexpr int kNormal = 1;
inline constexpr int kSub = 2;
inline constexpr int kCount = 3;
}  // namespace skill_slot

}  // namespace hexfront
