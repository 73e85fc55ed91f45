/*
 * Checks the tools for developers: the debug panels, the repeating of exceptions in the log, and
 * the layouts built from JSON. Most tests boot a scene and steer it with Drive scripts, whose
 * steps wait or tap while frames run. Errors are expected in several places, and TakeErrors
 * collects them for comparison.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/data/Json.h"
#include "engine/ui/UiSystem.h"
#include "framework/debug/DebugLog.h"
#include "framework/layout/Pool.h"
#include "framework/layout/UIJsonEditor.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

using DeveloperAids = GameTest;

TEST_F(DeveloperAids, ThePanelsShowTheLogTheFrameRateAndThePointer) {
    // Printed before the panel exists, so it must not appear in the panel's text below.
    DebugLog::Print("dropped");
    Boot("DebugAids");
    DebugLog::Print("a");
    DebugLog::Print("b");
    EXPECT_THAT(drive::VisibleTexts(), testing::Contains("a\nb\n"));

    Drive("until text FPS: 30.00\nuntil text 1600/900\ntap Toggle");
    EXPECT_FALSE(drive::IsTextVisible("FPS: "));

    const int objects = Stage::Get().ObjectCount();
    Drive("tap CountButton\ntap CountButton\ntap-at 800 100");
    // Drive counts y from the top and the panel from the bottom, so 100 is shown as 900 - 100 =
    // 800.
    EXPECT_THAT(drive::VisibleTexts(),
                testing::IsSupersetOf({"2", "PointerPanel", "(800.00, 800.00, 0.00)"}));
    EXPECT_EQ(Stage::Get().ObjectCount(), objects + 3);
}

TEST_F(DeveloperAids, AnUncaughtExceptionIsRepeatedAsTwoErrorLines) {
    Boot("DebugInput");
    Object::Create("Thrower")->Add<Component>()->Guard([] { throw std::runtime_error("boom"); });
    // The first line is the exception's ordinary report; the message and the place after it are
    // the repetition.
    EXPECT_THAT(TakeErrors(), ElementsAre("boom", "boom", "in Component of Thrower"));
    Log::Error("plain");
    EXPECT_THAT(TakeErrors(), ElementsAre("plain")) << "only exceptions are repeated";
    Drive("wait 0.1");
    EXPECT_EQ(m_log.back(), "Backdrop");
}

TEST_F(DeveloperAids, ALayoutTextBecomesAScrollingWindow) {
    Boot("LayoutText");
    Drive("until text レイアウトテキストの見本\nwait 0.5");
    EXPECT_TRUE(Object::Find("Backdrop")->Get<Image>()->GetSprite());
    EXPECT_FALSE(drive::IsTextVisible("ダイヤ"));
    const float handleTop = UiSystem::ScreenRect(*Object::Find("Handle")).max.y;
    // Since y counts from the top here, this drags upwards. The content follows and brings up the
    // lower lines, while the handle moves down.
    Drive("drag 800 650 800 300\nuntil text ダイヤ");
    EXPECT_LT(UiSystem::ScreenRect(*Object::Find("Handle")).max.y, handleTop);
}

TEST_F(DeveloperAids, ALayoutsPlainObjectsAreReusedAndItsMistakesLogged) {
    Boot();
    const char* text = R"({"Node": {"c": [{"Name": "Plain", "ut": 1, "i": 7},
                                          {"Name": "Fancy", "co": ["OpacityGroup", "SeManager", "Nothing"]}]}})";
    Object::Create("Runner")->Add<Component>()->Run(
        UIJsonEditor::Build(FromJson<UIData>(text).value(), nullptr));
    // The 7 is the i of the first node. SeManager and Nothing are refused with the same message,
    // and the refusals do not stop the layout from being built.
    EXPECT_THAT(TakeErrors(), ElementsAre("7", "a layout cannot add the component SeManager",
                                          "a layout cannot add the component Nothing"));

    const std::vector<Ref<ExComponent>> built = Object::Find("Base")->Get<UIBase>()->List;
    // Switched off on purpose, to show below that the pool hands the object out with its image
    // running again.
    built.at(1)->image->SetEnabled(false);
    for (const Ref<ExComponent>& each : built) Pool::Remove(each);
    Drive("wait 0.1");
    // Of the two removed objects the first is destroyed, and only the second is kept for reuse.
    EXPECT_FALSE(built[0]);
    EXPECT_EQ(Pool::GetImage(), built[1]);
    EXPECT_TRUE(built[1]->image->IsRunning());
}

TEST_F(DeveloperAids, ALayoutStandsBeforeItsLatePicturesArrive) {
    Boot();
    const char* text = R"({"Node": {"c": [{"Name": "LateButton", "ut": 0, "spriteName": "hexgrid", "a": 255},
                                          {"Name": "BareLabel", "ut": 2, "t": "x", "co": ["Mask"]}]}})";
    Object::Create("Runner")->Add<Component>()->Run(
        UIJsonEditor::Build(FromJson<UIData>(text).value(), nullptr));
    // No frame has run since the layout was started, so everything up to the next Drive is what
    // the build does at once.
    EXPECT_THAT(TakeErrors(), ElementsAre("0"));
    EXPECT_EQ(Object::Find("Base")->Get<UIBase>()->List.size(), 2);

    const Ref<Object> late = Object::Find("LateButton");
    EXPECT_FALSE(late->Get<Image>()->GetSprite());
    EXPECT_EQ(late->Get<Button>()->GetImage(), late->Get<Image>());

    const Ref<Object> label = Object::Find("BareLabel");
    // The node gives no colour, so all four channels are 0.
    EXPECT_EQ(label->Get<Text>()->GetColor(), Color(0, 0, 0, 0));
    EXPECT_FALSE(label->Get<Text>()->CatchesPointer());
    EXPECT_FALSE(label->Get<ExComponent>()->IsDuty);
    // Only the Text and the ExComponent: asking for a Mask adds no component and logs no error.
    EXPECT_EQ(label->Components().size(), 2);

    Drive("wait 0.5");
    // The picture arrives later and is put into the image that already stands.
    EXPECT_EQ(late->Get<Image>()->GetSprite()->Name(), "hexgrid");
}

}  // namespace
}  // namespace hexfront
