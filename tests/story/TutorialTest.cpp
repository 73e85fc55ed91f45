#include <algorithm>
#include <set>
#include <vector>

#include "player/ConnectionManager.h"
#include "story/talk/CSVTalkScript.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

constexpr int kMostSteps = 200;
constexpr const char* kSave = ConnectionManager::SAVE_PATH;

class TutorialTest : public GameTest {
protected:
    static ConnectionManager& Service() { return *ConnectionManager::GetInstance(); }
    static bool HasArrived() { return CSVTalkScript::IsChecked(ScenarioFlag::Tutorial_4); }
    SaveStore& Store() { return m_game->GetHost().GetSaveStore(); }

    void BeginTheRoad() {
        Drive(R"(tap StartButton
                 tap AgreeButton
                 type しきかん
                 tap-text 決定
                 tap-text いいえ
                 until screen Battle)");
    }

    /// Nothing was lost or granted twice on the way, and the home screen answers.
    void ExpectFreeAtHome() {
        EXPECT_EQ(Service().GetPlayerName(), "しきかん");
        EXPECT_EQ(Service().LoadUnits().size(), 3U);
        EXPECT_NE(Service().LoadUnit(3), nullptr);
        EXPECT_EQ(Service().LoadUnitPartsValue(3), 0);
        EXPECT_EQ(Service().GetGachaCount(), 1);
        EXPECT_GT(Service().LoadItemValue(item::kFuel), 0);
        Drive("tap QuestButton\nuntil screen SelectQuestType");
        EXPECT_FALSE(IsDark());
    }

    void PlayToHome() {
        for (int count = 0; !HasArrived(); ++count) {
            ASSERT_LT(count, kMostSteps) << "the tutorial goes round in circles";
            Step();
        }
        ExpectFreeAtHome();
    }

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
        EXPECT_FALSE(IsDark()) << step;
        Drive(step);
        return step;
    }

    /// In reach, and not just for the moment before a script begins or the fight starts by itself.
    bool IsAskedFor(std::string_view name) {
        if (!drive::PointOfObject(name)) return false;
        m_driver->Wait(1);
        return drive::PointOfObject(name).has_value();
    }

    /// The overlay lets taps through, but nobody can play on a black screen.
    static bool IsDark() { return Object::Find("TalkOverlay")->Get<Image>()->GetColor().a > 0; }

    /// What the store held just before each write.
    std::vector<std::string> m_replacedSaves;
};

TEST_F(TutorialTest, APlayerWhoQuitsAfterEveryNewStepStillReachesHome) {
    Boot();
    for (const char* steps : {"tap AgreeButton", "tap AgreeButton\ntype まだ\ntap-text 決定"}) {
        Drive(fmt::format("tap StartButton\n{}\nwait 1", steps));
        Boot();
    }
    BeginTheRoad();

    std::set<std::string> taken;
    for (int count = 0; !HasArrived(); ++count) {
        ASSERT_LT(count, kMostSteps) << "the tutorial goes round in circles";
        const std::string step = Step();
        const int cleared = Service().GetQuestFlag(1) + Service().GetQuestFlag(2);
        if (!taken.insert(fmt::format("{} {} {}", cleared, drive::ScreenName(), step)).second) continue;
        Boot();
        Drive("tap StartButton");
    }

    EXPECT_GE(taken.size(), 12U);
    ExpectFreeAtHome();
}

// A talk seen after the tutorial is stored when it ends, though the player closes the game on its screen.
TEST_F(TutorialTest, TalksHeardAfterTheTutorialAreNotToldAgainAfterARestart) {
    Boot();
    BeginTheRoad();
    PlayToHome();
    Boot();
    Drive("tap StartButton\nuntil screen Home\nwait 3");
    EXPECT_TRUE(HasArrived());
    EXPECT_TRUE(CSVTalkScript::GetInstance()->IsEnd());

    Drive("tap ShopButton\nuntil text 新顔さん\ntalk\nwait 1");
    Boot();
    Drive("tap StartButton\nuntil screen Home");
    EXPECT_TRUE(CSVTalkScript::IsChecked(ScenarioFlag::Shop_First));
}

// Quitting early skips the later steps of a lesson, so the test above never quits at those. Whenever the game
// ends, though, it leaves one of the saves that an unbroken run stores.
TEST_F(TutorialTest, EverySaveStoredOnTheWayLeadsHome) {
    m_setup.log = [this, log = m_setup.log](const LogMessage& message) {
        if (message.text == "Save!!") m_replacedSaves.push_back(Store().Load(kSave, kSave).text);
        log(message);
    };
    Boot();
    BeginTheRoad();
    PlayToHome();
    std::vector<std::string> saves = m_replacedSaves;
    saves.push_back(Store().Load(kSave, kSave).text);
    saves.erase(std::unique(saves.begin(), saves.end()), saves.end());
    std::erase(saves, "");
    Boot();

    EXPECT_GE(saves.size(), 6U);
    for (const std::string& save : saves) {
        SCOPED_TRACE(fmt::format("save {} of {}", &save - saves.data() + 1, saves.size()));
        ASSERT_EQ(Store().Save(kSave, kSave, save), SaveStore::Written::Stored);
        Drive("tap StartButton");
        m_driver->RunUntil([] { return drive::ScreenName() != "Title"; });
        PlayToHome();
        Boot();
    }
}

}  // namespace
}  // namespace hexfront
