#include <set>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/screens/SceneLoader.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

/// Every screen, and every engine scene but the three of start-up.
std::set<std::string> Destinations() {
    std::set<std::string> names;
    for (int index = 0; !EnumName(SceneLoader::Scene{index}).empty(); ++index) {
        names.emplace(EnumName(SceneLoader::Scene{index}));
    }
    for (const auto& file : std::filesystem::directory_iterator(HEXFRONT_SOURCE_DIR "/content/scenes")) {
        names.insert(file.path().stem());
    }
    for (const char* part : {"Boot", "Component", "Base"}) names.erase(part);
    return names;
}

void ExpectTextsToFit() {
    for (const Ref<Text>& text : UiSystem::VisibleTexts()) {
        EXPECT_FALSE(text->Overflows()) << text->GetObject().Path() << ": " << text->GetText();
        EXPECT_EQ(text->MissingCharacters(), "") << text->GetObject().Path();
    }
}

// A character who can be tapped may stand partly outside, so it is the middle that counts.
void ExpectButtonsOnTheScreen() {
    const Rect screen{Vec2(0), Screen::Size()};
    for (const auto& root : Stage::Get().Roots()) {
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            const Object& object = button->GetObject();
            if (!button->IsRunning() || object.GetInParents<ScrollView>() || object.GetInParents<RectClip>())
                continue;
            EXPECT_TRUE(screen.Contains(UiSystem::ScreenRect(object).Center())) << object.Path();
        }
    }
}

class EveryScreen : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScreen, OpensCleanlyAndFitsThreeWindowShapes) {
    BootToHome();
    Boot(GetParam());
    Drive("wait 6");
    for (const Vec2i size : {Vec2i(1600, 900), Vec2i(2400, 1080), Vec2i(1440, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Get().Resize(size);
        Drive("wait 0.2");
        EXPECT_FALSE(m_game->Draw().Batches().empty());
        ExpectTextsToFit();
        ExpectButtonsOnTheScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(Destinations()),
                         [](const auto& each) { return each.param; });

class Monkey : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothingAndLeavesASaveThatLeadsHome) {
    m_setup.seed = static_cast<std::uint64_t>(GetParam());
    BootToHome();
    Drive("monkey 1500");
    // The service logs a purchase that it refuses, and an endless battle that had no platoon.
    for (const std::string& error : TakeErrors()) {
        EXPECT_TRUE(error.starts_with("cant buy") || error == "No Platoon Data") << error;
    }
    Relogin();
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values(1, 2, 3));

}  // namespace
}  // namespace hexfront
