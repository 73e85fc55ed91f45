/*
 * Tests how owned units are filtered, listed, put into platoons and shown on the status, library
 * and result screens. UnitFilter is checked on plain rows first; the other tests boot a game, give
 * the player units and open a screen through Open. Most input goes in as tap events with a cell
 * index, so the position of a unit in the grid decides which one is meant. Results are read from
 * visible text, from the grid's item count or from the platoons that the player's data holds.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/LocalDBAccesser.h"
#include "data/StatusUtil.h"
#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"
#include "units/platoon/PlatoonListWindowManager.h"
#include "units/roster/UnitListScript.h"

namespace hexfront {
namespace {

using drive::IsTextVisible;
using testing::ElementsAre;

TEST(UnitFilter, PutsTheUnitsThatPassFirstAndInOrder) {
    const std::vector<UnitRow> rows{
        {.id = 5, .Countries = {"usa"}, .Types = "軽戦車"},
        {.id = 4, .Countries = {"ge"}, .Types = "重戦車"},
        {.id = 3, .Countries = {"jp"}, .Types = "戦闘機"},
        {.id = 2, .Countries = {"ge", "usa"}, .Types = "軽戦車"},
        {.id = 1, .Countries = {}, .Types = "中戦車"},
    };
    // Apply rearranges the vector in place and returns how many units passed; those stand at the
    // front, and their ids are what the cases compare.
    const auto shown = [&rows](const UnitFilter& filter) {
        std::vector<const UnitRow*> units;
        for (const UnitRow& row : rows) units.push_back(&row);
        std::vector<int> ids(static_cast<std::size_t>(filter.Apply(units, std::identity{})));
        for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = units[i]->id;
        // Units that fail the filter must still be in the vector. A pointer lost or doubled by the
        // reordering would make the set smaller than the rows.
        EXPECT_EQ(std::set(units.begin(), units.end()).size(), rows.size());
        return ids;
    };

    UnitFilter filter;
    EXPECT_THAT(shown(filter), ElementsAre(1, 2, 3, 4, 5));
    // Drops unit 5, whose one country is usa. Unit 2 stays because it also belongs to ge, and unit
    // 1 stays because it has no country to be filtered by.
    filter.m_sortCountries[0] = false;
    EXPECT_THAT(shown(filter), ElementsAre(1, 2, 3, 4));
    filter.m_sortTypes[3] = false;
    EXPECT_THAT(shown(filter), ElementsAre(1, 2, 3));
    // Unit 3 still passes with all these switches off, so its type is not governed by them.
    filter.m_sortTypes.fill(false);
    EXPECT_THAT(shown(filter), ElementsAre(3));
}

class Roster : public GameTest {
protected:
    Roster() { Boot("ItemList"); }

    // Units are added before the scene loads, so the screen is built with them. An empty list just
    // opens the screen with what the player already has.
    void Open(SceneLoader::Scene scene, std::initializer_list<int> owned) {
        for (const int id : owned) Player().AddUnit(id);
        SceneLoader::LoadScene(scene);
        Drive(fmt::format("until screen {}\nwait 0.5", EnumName(scene)));
    }

    static ConnectionManager& Player() { return *ConnectionManager::s_instance; }
    static const UnitRow& Unit(int id) { return *LocalDBAccesser::s_instance->GetUnitParam(id); }
    static PlatoonData::Members Stored(int platoon) { return Player().PlatoonGet(platoon).ids; }
};

TEST_F(Roster, PlatoonsAreFilledClosedUpAndFoundAgainAfterARestart) {
    Open(SceneLoader::Scene::EditPlatoon, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Cell n holds unit n + 1. The second tap on cell 4 must not add unit 5 again, and unit 9 from
    // cell 8 finds the eight places taken.
    for (const int cell : {4, 4, 0, 1, 2, 3, 5, 6, 7, 8}) Drive(fmt::format("tap-event UnitStick {}", cell));
    EXPECT_EQ(Stored(0), PlatoonData::Of({5, 1, 2, 3, 4, 6, 7, 8}));

    // Places count from 1, so place 2 removes unit 1 and the rest close up. Place 8 is then empty,
    // and tapping it must change nothing.
    Drive("tap-event PlatoonUnit 2\ntap-event PlatoonUnit 8");
    EXPECT_FALSE(IsTextVisible("Pla.2"));
    // Cell 2 is unit 3, which is still in the first platoon. Adding it to the second one takes it
    // out of the first, as the two lists below show.
    Drive("tap-event PlatoonIndex 1\ntap-event UnitStick 2\nuntil text Pla.2\nwait 1");

    // Boots again so that the platoons come from the saved data and not from the objects of the
    // first run.
    Boot("EditPlatoon");
    EXPECT_EQ(Stored(0), PlatoonData::Of({5, 2, 4, 6, 7, 8}));
    EXPECT_EQ(Stored(1), PlatoonData::Of({3}));
}

TEST_F(Roster, ASortieNeedsBothItsFuelAndItsAmmunition) {
    Open(SceneLoader::Scene::EditPlatoon, {1, 2});
    const struct {
        int spareFuel;
        int spareAmmo;
        bool isCovered;
    } cases[]{{0, 0, true}, {-1, 0, false}, {0, -1, false}};
    for (const auto& c : cases) {
        // Having exactly the cost is enough, and one unit less of either supply is not.
        Player().SetItemValue(item::kFuel, Unit(1).FuelCost + Unit(2).FuelCost + c.spareFuel);
        Player().SetItemValue(item::kAmmo, Unit(1).BulletCost + Unit(2).BulletCost + c.spareAmmo);
        // Unit 3 is not owned. The budget covers units 1 and 2 alone, so unit 3 must not add to
        // the cost.
        PlatoonListWindowManager::s_instance->SetMembers(PlatoonData::Of({1, 2, 3}));
        EXPECT_EQ(PlatoonListWindowManager::s_instance->HasNeedCost(), c.isCovered)
            << c.spareFuel << c.spareAmmo;
        // Only the total that is short turns red.
        for (const auto& [total, spare] : {std::pair{"TotalFuel", c.spareFuel}, {"TotalAmmo", c.spareAmmo}}) {
            const Ref<Object> figure =
                PlatoonListWindowManager::s_instance->GetObject().FindDescendant(total);
            EXPECT_EQ(figure->FindDescendant("Figure")->Get<Text>()->GetColor(),
                      spare < 0 ? Color(1, 0, 0, 1) : kWhite)
                << total << spare;
        }
    }
}

TEST_F(Roster, TheFilterOutlivesTheScreenAndWideningItBringsTheLastUnitWithinReach) {
    Player().DebugAddAllUnit();
    Open(SceneLoader::Scene::EditPlatoon, {});
    const int all = UnitListScript::s_instance->GetItemCount();
    Drive("tap SortButton\ntap AllCountries");
    // Opens the same screen afresh; a count of 0 shows that the cleared country filter was kept.
    Open(SceneLoader::Scene::EditPlatoon, {});
    EXPECT_EQ(UnitListScript::s_instance->GetItemCount(), 0);

    // The select-all switch is ticked only while every country is.
    const auto ticked = [] {
        std::vector<std::string> names;
        for (const char* name : {"CountryUsa", "CountryJp", "AllCountries"}) {
            if (UnitListScript::s_instance->GetObject()
                    .FindDescendant(name)
                    ->FindDescendant("CheckIcon")
                    ->IsActive())
                names.emplace_back(name);
        }
        return names;
    };
    EXPECT_THAT(ticked(), ElementsAre());
    Drive("tap SortButton\ntap CountryUsa");
    EXPECT_THAT(ticked(), ElementsAre("CountryUsa"));
    // With one country ticked, the select-all switch turns on the rest. The second tap closes the
    // filter panel before the grid is dragged.
    Drive("tap AllCountries\ntap SortButton");
    EXPECT_THAT(ticked(), ElementsAre("CountryUsa", "CountryJp", "AllCountries"));
    // The grid was empty a moment ago, so its scroll range has to grow with the filter for these
    // drags to reach the last unit.
    for (int drags = 0; drags < 3; ++drags) Drive("drag 400 700 400 200\nwait 2");
    Drive(fmt::format("tap-event UnitStick {}", all - 1));
    EXPECT_EQ(Stored(0)[0], LocalDBAccesser::s_instance->LoadUnitParamList().back()->id);
}

TEST_F(Roster, TheStatusScreenOpensOnceAndStepsRoundTheUnitsThatAreShown) {
    Open(SceneLoader::Scene::UnitList, {1, 2, 3});
    // Filters out unit 2, which leaves unit 1 in cell 0 and unit 3 in cell 1.
    Drive("tap SortButton\ntap TypeTD\ntap SortButton");
    // Two calls with no frame run between them, like a double tap. The single step back further
    // down must land on the list, which it would not if two status screens had been opened.
    for (int taps = 0; taps < 2; ++taps) SceneLoader::CallBack(ButtonEventType::UnitStick, 1, -1);
    Drive("until screen UnitStatus\nwait 1");
    EXPECT_TRUE(IsTextVisible(Unit(3).CharaName));

    // Starts from unit 3 and wraps in both directions, passing over the filtered unit 2.
    for (const auto& [arrow, id] : {std::pair{"Next", 1}, {"Next", 3}, {"Prev", 1}, {"Prev", 3}}) {
        Drive(fmt::format("tap-event {}\nwait 1", arrow));
        EXPECT_TRUE(IsTextVisible(Unit(id).CharaName)) << arrow << id;
    }
    Drive("tap-event BackScene\nwait 1");
    EXPECT_EQ(drive::ScreenName(), "UnitList");
    // The guard against a double opening must not keep the screen from opening a second time
    // later.
    Drive("tap-event UnitStick 0\nuntil screen UnitStatus");
}

TEST_F(Roster, TheLibraryNamesOnlyTheUnitsThatAreOwned) {
    Open(SceneLoader::Scene::UnitLibrary, {2});
    EXPECT_TRUE(IsTextVisible(Unit(2).CharaName));
    EXPECT_FALSE(IsTextVisible(Unit(1).CharaName));
    EXPECT_FALSE(IsTextVisible("Lv"));
    // Cell 0 is unit 1, which is not owned: its name is hidden, yet its status screen can be
    // opened.
    Drive("until text ???\ntap-event UnitStick 0\nuntil screen UnitStatus");

    Open(SceneLoader::Scene::UnitList, {});
    EXPECT_TRUE(IsTextVisible("Lv"));
}

TEST_F(Roster, TheLibraryStepsRoundOwnedAndUnownedUnitsAlike) {
    const UnitRow& last = *LocalDBAccesser::s_instance->LoadUnitParamList().back();
    Open(SceneLoader::Scene::UnitLibrary, {2, last.id});
    Drive("tap-event UnitStick 0\nuntil screen UnitStatus\nwait 1");
    const auto shownName = [] { return Object::Find("CharaName")->Get<Text>()->GetText(); };
    EXPECT_EQ(shownName(), "???");

    // Starts at the unowned unit 1. Prev wraps to the last unit of the table, Next returns to the
    // hidden name, and another Next reaches unit 2.
    for (const auto& [arrow, name] :
         {std::pair{"Prev", last.CharaName}, {"Next", std::string("???")}, {"Next", Unit(2).CharaName}}) {
        Drive(fmt::format("tap-event {}\nwait 1", arrow));
        EXPECT_EQ(shownName(), name) << arrow;
    }
}

TEST_F(Roster, ReturningFromTheStatusScreenShowsTheGridFromItsTop) {
    Player().DebugAddAllUnit();
    Open(SceneLoader::Scene::UnitList, {});
    const std::string first = UnitListScript::s_instance->GetUnit(0)->GetUnitParam()->CharaName;
    for (int drags = 0; drags < 3; ++drags) Drive("drag 400 700 400 200\nwait 2");
    // The first unit must be out of sight before leaving, or finding it after the return would
    // prove nothing.
    ASSERT_FALSE(IsTextVisible(first));

    Drive(fmt::format("tap-event UnitStick {}\nuntil screen UnitStatus\nwait 1",
                      UnitListScript::s_instance->GetItemCount() - 1));
    Drive("tap-event BackScene\nwait 1");
    EXPECT_TRUE(IsTextVisible(first));
}

TEST_F(Roster, AResultCellSlidesIntoItsPlaceAndCountsTheExperienceUp) {
    UnitListScript::s_instance->Run(
        []() -> Task { co_await SceneLoader::LoadUICor("ResultUnitCell", Object::Find("UILayer"), true); }());
    Drive("until text NEXT");
    const Ref<Object> object = Object::Find("ResultUnitCell");
    const auto text = [object](const char* name) {
        return object->FindDescendant(name)->Get<Text>()->GetText();
    };

    // One point more than level 3 needs, so the count has to pass two level-ups and end one point
    // into level 3.
    const UnitResultData result{.unit_id = 1, .add_exp = StatusUtil::CalcNeedExpForLevel(3) + 1};
    const Ref<StickCharaNodeScript> cell = object->Get<StickCharaNodeScript>();
    cell->SetData(&result);
    cell->SetVisible(false);
    cell->BeginSlideAnimation();
    Drive("wait 0.2");
    // Still to the right of its place after 0.2 seconds, and exactly on it a second later, with
    // the level not yet raised.
    EXPECT_GT(object->LocalPosition().x, 0);
    Drive("wait 1");
    EXPECT_EQ(object->LocalPosition().x, 0);
    EXPECT_EQ(text("Level"), "1");

    Drive("wait 5");
    EXPECT_EQ(text("Level"), "3");
    // The remaining experience counts down to zero and is padded to six characters.
    EXPECT_EQ(text("AddExp"), "     0");
    EXPECT_EQ(text("NextExp"), std::to_string(StatusUtil::CalcNextExp(3) - 1));
}

}  // namespace
}  // namespace hexfront
