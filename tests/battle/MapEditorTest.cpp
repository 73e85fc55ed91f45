/*
 * Draws a board with real pointer events, writes it out with a key, and loads the text back into
 * the editor. The single test carries one text through every stage: parsing shows what the clicks
 * did, a second write has to reproduce the text exactly, and a battle is then built from the
 * reloaded copy.
 */
#include <gmock/gmock.h>

#include "BattleTest.h"
#include "battle/editor/MapCreater.h"
#include "data/LocalDBAccesser.h"
#include "engine/data/Json.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

class MapEditor : public BattleTest {
protected:
    MapEditor() { Boot("MapEditor"); }

    // Two frames run after each press and release, so repeated clicks on one cell arrive one by
    // one instead of in the same frame.
    void Click(const std::string& cell, PointerButton button, int times = 1) {
        const Vec2 point = drive::PointOfObject(cell).value();
        for (int click = 0; click < times; ++click) {
            Input::Get().Push(MouseEvent{PointerAction::Press, point, button});
            Input::Get().Push(MouseEvent{PointerAction::Release, point, button});
            m_driver->RunFrames(2);
        }
    }

    std::string Write() {
        Drive("key Q");
        return m_log.back();
    }

    void Load(const std::string& text) {
        Object::FindComponent<MapCreater>()->SetDataText(text);
        Drive("key L");
    }
};

TEST_F(MapEditor, ADrawnBoardIsWrittenLoadedAgainAndBuilt) {
    Click("Cell0_0", PointerButton::Primary);
    Click("Cell4_7", PointerButton::Middle);
    Click("Cell2_3", PointerButton::Secondary);
    // Secondary clicks step a cell through its kinds: one click puts {2, 3} in Br, two put {9, 3}
    // in Br2, and a third leaves {5, 5} in neither, which is why no unit is found there later.
    Click("Cell9_3", PointerButton::Secondary, 2);
    Click("Cell5_5", PointerButton::Secondary, 3);
    const std::string drawn = Write();

    const MapData map = FromJson<MapData>(drawn).value();
    // The board has 10 by 8 cells, and the primary click on {0, 0} removed one: 80 - 1 = 79.
    EXPECT_EQ(map.Nodes.size(), 79);
    EXPECT_THAT(map.Es, ElementsAre(Vec2i(4, 7)));
    EXPECT_THAT(map.Br, ElementsAre(Vec2i(2, 3)));
    EXPECT_THAT(map.Br2, ElementsAre(Vec2i(9, 3)));

    Load(R"({"Nodes": [{"x": 99, "y": -1}]})");
    EXPECT_EQ(Write(), ToJson(MapData{}));
    Load(drawn);
    // Text that fails to parse must leave the current board alone, so the write after it still
    // gives the drawing loaded just before.
    Load("not a board");
    EXPECT_THAT(TakeErrors(), ElementsAre("the board text cannot be read"));
    const std::string loaded = Write();
    EXPECT_EQ(loaded, drawn);

    LogIn();
    const_cast<QuestRow&>(*LocalDBAccesser::GetInstance()->GetQuestData(kOneWave)).MapData = loaded;
    Sortie(kOneWave, kStarters);
    AwaitPlacement();
    EXPECT_EQ(Battle().GetObject().GetAllInChildren<MapNode>().size(), 79 + MapManager::kBenchSlots);
    EXPECT_FALSE(Map().GetMapNode({0, 0}));
    EXPECT_FALSE(Roster().FindUnit({2, 3})->GetStatus().isThroughAllyBullet);
    EXPECT_TRUE(Roster().FindUnit({9, 3})->GetStatus().isThroughAllyBullet);
    EXPECT_FALSE(Roster().FindUnit({5, 5}));
    EXPECT_THAT(Enemies(), ElementsAre(Roster().FindUnit({4, 7}))) << "the one spawn cell has room for one";
}

}  // namespace
}  // namespace hexfront
