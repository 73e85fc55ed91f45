#include <set>

#include "player/ConnectionManager.h"
#include "story/talk/CSVTalkScript.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

class TutorialTest : public GameTest {
protected:
    /// Waits for the next thing that the tutorial asks for, does it, and answers what it was.
    std::string Step() {
        std::string step;
        m_driver->RunUntil([&] {
            if (CSVTalkScript::GetInstance()->IsWaitingForTap()) {
                step = "talk";
                return true;
            }
            for (const char* name :
                 {"GetPanel", "r", "CloseResultButton", "CreateButton", "PartsRow", "OneGachaButton",
                  "UnitCreateButton", "ResultBackButton", "EnterButton"}) {
                if (IsAskedFor(name)) step = std::string("tap ") + name;
                if (!step.empty()) break;
            }
            return !step.empty();
        });
        Drive(step);
        return step;
    }

    /// In reach, and not just for the moment before a script begins or the fight starts by itself.
    bool IsAskedFor(std::string_view name) {
        if (!drive::PointOfObject(name)) return false;
        m_driver->Wait(1);
        return drive::PointOfObject(name).has_value();
    }
};

TEST_F(TutorialTest, APlayerWhoQuitsAfterEveryNewStepStillReachesHome) {
    Boot();
    Drive(
        "tap StartButton\ntap AgreeButton\ntype しきかん\ntap-text 決定\ntap-text いいえ\nuntil screen "
        "Battle");

    std::set<std::string> taken;
    for (int count = 0; !CSVTalkScript::IsChecked(ScenarioFlag::Tutorial_4); ++count) {
        ASSERT_LT(count, 200) << "the tutorial goes round in circles";
        const std::string step = Step();
        const int cleared = ConnectionManager::GetInstance()->GetQuestFlag(1) +
                            ConnectionManager::GetInstance()->GetQuestFlag(2);
        if (!taken.insert(fmt::format("{} {} {}", cleared, drive::ScreenName(), step)).second) continue;
        Boot();
        Drive("tap StartButton");
    }

    EXPECT_GE(taken.size(), 12U);
    EXPECT_NE(ConnectionManager::GetInstance()->LoadUnit(3), nullptr);
    Drive("tap QuestButton\nuntil screen SelectQuestType");
}

}  // namespace
}  // namespace hexfront
