/*
 * Makes sure that a row's id can serve as its index, that ids fit the arrays of the save, and that
 * rows the game asks for by number exist. CheckRowIds runs CheckIndexed on the tables without
 * gaps, CheckAscending on enemies and weapons, CheckScreens on the scenes, and CheckFixedRows
 * last. The later table checks use At(id) on the strength of this, and CheckTables does not start
 * them if a problem was noted here.
 */
#include <limits>

#include "assets/AssetKinds.h"
#include "data/Ids.h"
#include "data/UnitName.h"
#include "framework/screens/SceneLoader.h"
#include "pack/checks/tables/TableCheck.h"
#include "player/SaveData.h"

namespace hexfront::pack {
namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();
// The limits are read from the types of the save's arrays, so they follow when an array there
// changes its size.
constexpr int kUnitSlots = std::tuple_size_v<decltype(SaveData::unitArray)>;
constexpr int kItemSlots = std::tuple_size_v<decltype(SaveData::items)>;
constexpr int kQuestSlots = std::tuple_size_v<decltype(SaveData::questFlags)>;
constexpr int kMissionSlots = std::tuple_size_v<decltype(SaveData::MissionFlag)>;
constexpr int kTalkSlots = std::tuple_size_v<decltype(SaveData::ScenarioFlags)>;
/// The caches of the looks' pictures are smaller than the save's flags.
constexpr int kLookSlots = 128;

// How many rows the game takes for granted.
constexpr int kLooksToShopkeeper = 49;
// These minimums count rows, row 0 included: 26 rows are ids 0 to 25.
constexpr int kQuestsOfTheStory = 26;
// CheckGroups in the quest checks dereferences groups up to id 7 without a null test, so this must
// not drop below 8.
constexpr int kFixedGroups = 8;
constexpr int kEventBanners = 2;
constexpr int kNodeKinds = 10;

constexpr std::array kTutorialUnits{UnitName::m24chaffee, UnitName::pz1c, UnitName::m3lee};
constexpr int kLimbEnemy = 1;

/// The first and the last of each run of item ids that the rules name.
constexpr std::array<std::pair<int, int>, 4> kFixedItems{{
    {item::kMoney, item::kPanelMaterialsC.back()},
    {item::kSkillMaterials.front(), item::kSkillMaterials.back()},
    {item::kExpSmall, item::kExpHuge},
    {item::kSingleTicket, item::kTenTicket},
}};

// The parameter fewest is a number of rows, while most is a bound that ids must stay below: the
// looks need 49 rows or more and ids up to 127. With ids 0, 1, 3 the third row is reported as row
// 2 and the walk ends.
template <class Row>
void CheckIndexed(const SourceTable<Row>& table, int fewest = 0, int most = kNoLimit) {
    table.Require(table.Count() >= fewest, "the game needs at least {} rows", fewest);
    for (const auto& row : table) {
        // One row too many or too few shifts all the rest.
        if (!row.Require(row.id == row.Position(), "id", "out of order: this is row {}", row.Position()))
            return;
        if (!row.Require(row.id < most, "id", "the game holds ids below {} only", most)) return;
    }
}

// Gaps are allowed, repeats are not, and the first id must be at least 1. The last id seen is kept
// even after a failure: in 5, 3, 4 only the 3 is reported.
template <class Row>
void CheckAscending(const SourceTable<Row>& table) {
    int previous = 0;
    for (const auto& row : table) {
        row.Require(row.id > previous, "id", "out of order: it must be above {}", previous);
        previous = row.id;
    }
}

void CheckScreens(const SourceTable<SceneRow>& screens) {
    const auto nameAt = [](int position) { return EnumName(SceneLoader::Scene{position}); };
    for (const auto& screen : screens) {
        const std::string_view name = nameAt(screen.Position());
        if (!screen.Require(screen.id == name, "id", "out of order: this is the row of \"{}\"", name)) return;
        // An unknown name falls back to Count, so it and the literal name "Count" fail in the same
        // test.
        screen.Require(ParseEnum<BackGroundType>(screen.BackGround).value_or(BackGroundType::Count) !=
                           BackGroundType::Count,
                       "BackGround", "there is no background \"{}\"", screen.BackGround);
    }
    // Finds a table that ends too early: the enumerator after the last row must have no name. A
    // surplus row is caught in the loop instead, where its id meets an empty name.
    screens.Require(nameAt(screens.Count()).empty(), "the screen \"{}\" has no row", nameAt(screens.Count()));
}

void CheckFixedRows(const Tables& tables) {
    for (const UnitName name : kTutorialUnits) {
        const int id = ToUnitId(name);
        tables.units.Require(tables.HasOwnableUnit(id), "the tutorial needs unit {} to be ownable", id);
    }
    for (const auto& [first, last] : kFixedItems) {
        for (int id = first; id <= last; ++id)
            tables.items.Require(tables.HasItem(id), "the rules need item {}", id);
    }
    // At() takes a position, not an id. As enemy ids ascend from 1 or more, enemy 1 can only be
    // the first row.
    const auto* limb = tables.enemies.At(0);
    tables.enemies.Require(limb != nullptr && limb->id == kLimbEnemy && !limb->isBoss,
                           "enemy {} must be a boss's limb", kLimbEnemy);
    tables.rewards.Require(tables.rewards.Count() > 0, "every first clear needs row 0");
    tables.cards.Require(tables.cards.Count() > 0, "the endless mode needs a card to deal");
}

}  // namespace

void CheckRowIds(const Tables& tables) {
    CheckIndexed(tables.units, 0, kUnitSlots);
    CheckIndexed(tables.looks, kLooksToShopkeeper, kLookSlots);
    CheckIndexed(tables.items, 0, kItemSlots);
    CheckIndexed(tables.quests, kQuestsOfTheStory, kQuestSlots);
    CheckIndexed(tables.missions, 0, kMissionSlots);
    CheckIndexed(tables.talks, 0, kTalkSlots);
    CheckIndexed(tables.groups, kFixedGroups);
    CheckIndexed(tables.events, kEventBanners);
    CheckIndexed(tables.nodes, kNodeKinds);
    CheckIndexed(tables.skills);
    CheckIndexed(tables.panels);
    CheckIndexed(tables.bonuses);
    CheckIndexed(tables.offers);
    CheckIndexed(tables.lookOffers);
    CheckIndexed(tables.finds);
    // A pool needs at least one row, while most of the tables above may be empty as far as this
    // check goes.
    for (const auto* pool : tables.Pools()) CheckIndexed(*pool, 1);
    CheckAscending(tables.enemies);
    CheckAscending(tables.weapons);
    CheckScreens(tables.scenes);
    CheckFixedRows(tables);
}

}  // namespace hexfront::pack
