#include <gmock/gmock.h>

#include "battle/editor/MapCreater.h"
#include "engine/data/Json.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

class MapEditor : public GameTest {
protected:
    MapEditor() { Boot("MapEditor"); }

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

TEST_F(MapEditor, ADrawnBoardIsWrittenAndLoadsAgainWithAllFourLists) {
    Click("Cell0_0", PointerButton::Primary);
    Click("Cell4_7", PointerButton::Middle);
    Click("Cell2_3", PointerButton::Secondary);
    Click("Cell9_3", PointerButton::Secondary, 2);
    Click("Cell5_5", PointerButton::Secondary, 3);
    const std::string drawn = Write();

    const MapData map = FromJson<MapData>(drawn).value();
    EXPECT_EQ(map.Nodes.size(), 79);
    EXPECT_THAT(map.Es, ElementsAre(Vec2i(4, 7)));
    EXPECT_THAT(map.Br, ElementsAre(Vec2i(2, 3)));
    EXPECT_THAT(map.Br2, ElementsAre(Vec2i(9, 3)));

    Load(R"({"Nodes": [{"x": 99, "y": -1}]})");
    EXPECT_EQ(Write(), ToJson(MapData{}));
    Load(drawn);
    Load("not a board");
    EXPECT_THAT(TakeErrors(), ElementsAre("the board text cannot be read"));
    EXPECT_EQ(Write(), drawn);
}

}  // namespace
}  // namespace hexfront
