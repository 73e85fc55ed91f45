/*
 * Plays the unit window, the sliding unit picture and the speech bubble through simulated taps,
 * drags and waits, then reads the scene objects to check what a player would see. The fixture
 * boots one screen; tests either use the window that is already there or build a picture or bubble
 * from its prefab. Expectations about motion come after Drive or RunFrames, since those let game
 * time pass.
 */
#include <gmock/gmock.h>

#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/input/Input.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "story/chara/CharaGetWindow.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

class CharaTest : public GameTest {
protected:
    void SetUp() override { Boot("ItemList"); }

    static CharaGetWindow& Window() { return *CharaGetWindow::GetInstance(); }
    // The id must have a row, because the result is dereferenced straight away.
    static const UnitSkinRow& Look(int id) { return *LocalDBAccesser::GetInstance()->GetUnitSkin(id); }
    static bool IsOpen() { return static_cast<bool>(Object::Find("GetPanel")); }

    /// Builds a template in the middle of the screen.
    template <class T>
    Ref<T> Build(const std::string& name) {
        const Referent owner;
        TemplatePtr recipe;
        StreamingAssetManager::GetInstance()->LoadPrefab(
            name, {&owner, [&recipe](TemplatePtr t) { recipe = std::move(t); }});
        // The callback writes to a local by reference and the request points at a local owner, so
        // the method has to stay here until the template has been delivered.
        m_driver->RunUntil([&] { return recipe != nullptr; });
        return recipe->Instantiate(Object::Find("UILayer"))->template Get<T>();
    }
};

TEST(SpecSheet, ListsTheUnitsFacts) {
    UnitRow unit;
    unit.Types = "自走砲";
    unit.CharaName = "Bison";
    unit.Countries = {"ge", "jp"};
    unit.WeaponsCaliber = {150};
    unit.Weight = 8.1F;
    unit.FuelCost = 2;
    unit.BulletCost = 3;
    unit.Animal = "ウシ";
    // Two countries go in and only the first, ge, comes out. The weapon name is left unset and
    // yields a label with an empty value, not a missing line.
    EXPECT_EQ(CharaGetWindow::SpecSheet(unit),
              "TYPE:\t\tSPG\nNAME:\t\tBison\nCOUNTRY:\t\tge\nMAIN_WEAPON:\t\t\nMAIN_WEAPON_CALIBER:\t\t150\n"
              "WEIGHT:\t\t8.1\nFUEL_COST:\t\t2\nBULLET_COST:\t\t3\nANIMAL:\t\tウシ\n");
}

TEST_F(CharaTest, TheWindowWaitsForATapThenGivesTheHeaderBackAndStopsSnowing) {
    // Hidden beforehand to tell two cases apart: after closing, the back button is visible again,
    // while a title that was already hidden stays hidden.
    SceneTitleScript::GetInstance()->Hide();
    const TaskHandle caller = Window().Run(Window().ShowCor(Look(22), "Maus", "やあ"));
    Drive("until text やあ\nwait 3");
    EXPECT_EQ(Object::Find("GetName")->Get<Text>()->GetText(), "Maus");
    EXPECT_FALSE(BackButtonScript::GetInstance()->IsVisible());
    const Ref<Object> snow = Object::Find("Snow");
    EXPECT_GT(snow->ChildCount(), 1);
    EXPECT_TRUE(caller.IsRunning());

    Drive("tap-at 800 450\nwait 6");
    EXPECT_FALSE(caller.IsRunning() || IsOpen());
    EXPECT_TRUE(BackButtonScript::GetInstance()->IsVisible());
    EXPECT_FALSE(SceneTitleScript::GetInstance()->IsVisible());
    // One child remains at rest, so the count above one seen earlier came from children that were
    // added while the window was open.
    EXPECT_EQ(snow->ChildCount(), 1);
}

TEST_F(CharaTest, TheNameAndTheSheetAreTypedEachAtItsOwnPace) {
    Window().Run(Window().ShowCor(Look(22), "ねずみ様", "やあ"));
    Drive("until text やあ");
    Window().Run(Window().DescriptCor("0123456789abcdef"));
    Drive("wait 0.5");
    // Two of the four characters of the name are out by now. The sheet has typed at least seven of
    // its sixteen characters, but fewer than the eleven that would make "9a" appear.
    EXPECT_EQ(Object::Find("GetName")->Get<Text>()->GetText(), "ねず");
    EXPECT_TRUE(drive::IsTextVisible("0123456"));
    EXPECT_FALSE(drive::IsTextVisible("9a"));
}

TEST_F(CharaTest, AMissingPictureDoesNotHoldTheWindow) {
    // A copy, so that the broken picture name stays out of the shared table row.
    UnitSkinRow look = Look(1);
    look.DataName = "nobody";
    Window().Run(Window().ShowCor(look, "", "やあ"));
    Drive("until text やあ\ntap-at 800 450");
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("nobody")));
}

TEST_F(CharaTest, ADrawIsWalkedOneUnitToATap) {
    // Three results are over after two taps, so one of them takes no tap of its own; the middle
    // one is the only one with ItemType 1.
    Window().SetData(GachaResultData{
        {{.ItemId = 3, .ItemType = 2}, {.ItemId = 3, .ItemType = 1}, {.ItemId = 8, .ItemType = 2}}});
    Drive("wait 1\ntap-at 800 450\nwait 1");
    EXPECT_THAT(Object::Find("GetPicture")->Get<Image>()->GetSprite()->Name(), testing::HasSubstr("chito"));
    EXPECT_FALSE(Window().IsEnd());
    Drive("tap-at 800 450");
    EXPECT_TRUE(Window().IsEnd() && !IsOpen());
}

TEST_F(CharaTest, APictureSlidesInAndInDragModeFollowsThePointerAndTheWheel) {
    const Ref<CharaImageScript> picture = Build<CharaImageScript>("CharaImage");
    Object& object = picture->GetObject();
    const Ref<Image> layer = object.Get<Image>();
    layer->SetCatchesPointer(true);
    // The width starts out wrong on purpose. Setting the data must widen it from 10 to 600, to
    // match the height of 600.
    object.SetSize({10, 600});
    picture->SetData(UnitResultData{.unit_id = 1});
    Drive("wait 0.6");
    EXPECT_EQ(object.Size(), Vec2(600, 600));
    EXPECT_EQ(layer->GetColor(), kClear);
    // Drag mode is still off, so this drag of 100 must leave the position at zero.
    Drive("wait 1\ndrag 800 450 900 450\nwait 1");
    EXPECT_EQ(layer->GetColor(), kWhite);
    EXPECT_EQ(object.AnchoredPosition(), Vec2(0));

    picture->ChangeDragMode(true);
    Drive("drag 800 450 1000 450\nwait 1");
    EXPECT_GT(object.AnchoredPosition().x, 150);
    Input::Get().Push(WheelEvent{{0, 100}});
    m_driver->RunFrames();
    EXPECT_EQ(object.LocalScale().x, 3);

    // The presses land in separate frames, but both moves are queued before the next one runs. The
    // gap between the fingers thus grows from 200 to 1200 in one go, and the scale ends at 2.25,
    // below the 3 that the wheel had left.
    Input::Get().Push(TouchEvent{PointerAction::Press, {700, 450}, 0});
    m_driver->RunFrames();
    Input::Get().Push(TouchEvent{PointerAction::Press, {900, 450}, 1});
    m_driver->RunFrames();
    Input::Get().Push(TouchEvent{PointerAction::Move, {200, 450}, 0});
    Input::Get().Push(TouchEvent{PointerAction::Move, {1400, 450}, 1});
    m_driver->RunFrames();
    EXPECT_FLOAT_EQ(object.LocalScale().x, 2.25F);

    // Leaving drag mode undoes both the shift and the zoom.
    picture->ChangeDragMode(false);
    Drive("wait 2");
    EXPECT_NEAR(object.AnchoredPosition().x, 0, 0.01);
    EXPECT_EQ(object.LocalScale().x, 1);
}

TEST_F(CharaTest, ATimedBubbleIsHiddenByTheEarliestTimer) {
    const Ref<CharaMessageWindow> bubble = Build<CharaMessageWindow>("CharaMessage");
    EXPECT_TRUE(bubble->isHide());
    bubble->ShowMessage("いち", 4);
    Drive("wait 2");
    // The first timer runs out at 4 seconds and this one would at 6. The bubble still shows at 3.9
    // and is gone at 4.1, so a new message does not extend the older timer.
    bubble->ShowMessage("に<br>さん", 4);
    Drive("wait 1.9");
    EXPECT_EQ(bubble->GetObject().GetInChildren<Text>()->GetText(), "に\nさん\n\n\n");
    Drive("wait 0.2");
    EXPECT_TRUE(bubble->isHide());
}

TEST_F(CharaTest, EveryCharactersLinesFitTheBubble) {
    constexpr int kLinesInside = 3;
    const Ref<CharaMessageWindow> bubble = Build<CharaMessageWindow>("CharaMessage");
    const Ref<Text> text = bubble->GetObject().GetInChildren<Text>();
    for (const UnitRow* unit : LocalDBAccesser::GetInstance()->LoadUnitParamList()) {
        TalkLines lines;
        StreamingAssetManager::GetInstance()->LoadTalkText(
            unit->DataName, {bubble, [&lines](TalkLines all) { lines = std::move(all); }});
        m_driver->RunUntil([&] { return !lines.empty(); });
        for (const auto& [occasion, texts] : lines) {
            for (const std::string& line : texts) {
                bubble->ShowMessage(line);
                EXPECT_LE(text->PreferredWidth(), text->GetObject().Size().x) << line;
                // ShowMessage pads the text with trailing newlines, as the test above shows, so
                // they are trimmed before the lines are counted.
                EXPECT_LE(CharaMessageWindow::Count(Trim(text->GetText())), kLinesInside) << line;
            }
        }
    }
}

}  // namespace
}  // namespace hexfront
