/*
 * Plays the login through the running game with scripted taps, from the title to the screen the
 * player ends up on. What came of it is checked in three places: the service's record, the text in
 * the save store and what the screen shows. Several tests write a save, a server file or a
 * manifest version between logins, so the order of those writes and the taps is part of each test.
 * A game has to be booted before the store or the clock is used, since both are reached through
 * it.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/data/Json.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "story/talk/CSVTalkScript.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

// The helpers look at a login from both sides: through the service that holds the loaded record,
// and through the host's save store, which takes any text, even one that is no record.
class Login : public GameTest {
protected:
    // Looked up on every call, so that no test holds on to a service across a new login.
    static ConnectionManager& Service() { return *ConnectionManager::GetInstance(); }

    // Sorted, so that the expected lists do not depend on slot order. Duplicates stay in, so a
    // unit granted twice would fail the comparison.
    static std::vector<int> OwnedUnits() {
        std::vector<int> ids;
        for (const UnitData* unit : Service().LoadUnits()) ids.push_back(unit->unit_id);
        std::ranges::sort(ids);
        return ids;
    }

    // Returns nothing because ASSERT_EQ needs a void function.
    void Store(const std::string& save) {
        ASSERT_EQ(m_game->GetHost().GetSaveStore().Save("playerdata", "playerdata", save),
                  SaveStore::Written::Stored);
    }
    std::string Stored() { return m_game->GetHost().GetSaveStore().Load("playerdata", "playerdata").text; }
};

TEST_F(Login, SkippingGrantsTheWholeTutorialAndAReturningPlayerFindsItAgain) {
    BootToHome();
    // Remembered before the new login, to show that logging in again neither grants nor loses any
    // fuel.
    const int fuel = Service().LoadItemValue(item::kFuel);
    EXPECT_GT(fuel, 0);
    Relogin();

    EXPECT_EQ(Service().GetPlayerName(), "テスト");
    EXPECT_THAT(OwnedUnits(), ElementsAre(1, 3, 14));
    EXPECT_EQ(Service().PlatoonGet(1).ids, PlatoonData::Of({1, 14}));
    EXPECT_EQ(Service().LoadNewStageId(), 2);
    EXPECT_EQ(Service().GetGachaCount(), 1);
    EXPECT_EQ(Service().LoadUnitPartsValue(3), 0);
    EXPECT_EQ(Service().LoadItemValue(item::kFuel), fuel);
    for (int flag = 0; flag <= 9; ++flag) EXPECT_TRUE(CSVTalkScript::IsChecked(flag)) << flag;
}

TEST_F(Login, TheSpinnerTurnsOnceEveryFourSeconds) {
    Boot();
    // The rotated x axis stands for the spinner's direction, as a vector of length 1, so the dot
    // product of two of them is the cosine of the angle between.
    const auto facing = [] { return Object::Find("Spinner")->LocalRotation() * Vec3(1, 0, 0); };
    Drive("tap StartButton\nuntil object AgreeButton");
    const Vec3 before = facing();
    Drive("wait 2");
    // Two of the four seconds make half a turn, and the cosine of 180 degrees is -1. The tolerance
    // allows about 8 degrees, which at 90 degrees a second is some 0.09 seconds.
    EXPECT_NEAR(dot(before, facing()), -1, 0.01);
}

TEST_F(Login, AnEmptyNameIsTakenAsItIs) {
    Boot();
    Drive("tap StartButton\ntap AgreeButton\ntap EnterButton\ntap r\nuntil screen Home\nwait 0.5");
    Relogin();
    EXPECT_EQ(Service().GetPlayerName(), "");
    EXPECT_THAT(OwnedUnits(), ElementsAre(1, 3, 14));
}

TEST_F(Login, AReturningPlayerGoesOnAtTheFirstStepNotDone) {
    // Each row is a save that stopped at one step. A quest of 0 means that the screen is no
    // battle, so the quest id is not compared.
    const struct {
        int questsCleared;
        int draws;
        const char* screen;
        int quest;
    } cases[]{{0, 0, "Battle", 1}, {1, 0, "Battle", 2}, {2, 0, "Gacha", 0}, {2, 1, "UnitCreate", 0}};

    Boot();
    for (const auto& c : cases) {
        SaveData save(m_game->Clock().Now());
        save.AgreeRule = 1;
        // Quests count from 1, so a row with none cleared sets no flag.
        for (int quest = 1; quest <= c.questsCleared; ++quest) save.questFlags[quest] = 1;
        save.AddFlagCount(counter::kSalvageDraws, c.draws);
        // Has to come before ToJson, so that the stored text carries the record's dates.
        save.WriteMirrors();
        Store(ToJson(save));

        Relogin(c.screen);
        // Unit 3, which a player has after the whole tutorial, is not there yet at any of these
        // steps.
        EXPECT_THAT(OwnedUnits(), ElementsAre(1, 14)) << c.screen;
        if (c.quest != 0) EXPECT_EQ(QuestDataReceiver::QuestId, c.quest);
    }
}

TEST_F(Login, AnUnreadableSaveKeepsThePlayerOnTheTitleAndIsLeftAlone) {
    Boot();
    Store("{broken");
    // The wait after the message is closed gives a late change of screen time to show before the
    // title is checked.
    Drive(R"(tap StartButton
             until text セーブデータを読み込めませんでした
             tap button
             wait 3)");
    EXPECT_EQ(drive::ScreenName(), "Title");
    EXPECT_FALSE(drive::IsTextVisible("Loading..."));
    // The text must be exactly what was put there: a failed login may not replace the save with a
    // fresh record.
    EXPECT_EQ(Stored(), "{broken");
    // Opening the credits shows that the title still takes taps after the failure.
    Drive("tap CreditButton\nuntil text FluidR3");
}

TEST_F(Login, AServerMessageStopsItAndAChangedPackageRestartsTheGame) {
    UseOwnServerFolder();
    Boot();
    const std::filesystem::path response = m_serverFolder.Path() / "response.txt";
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before the next tap.
    std::ofstream(response) << R"({"msg": "メンテナンス中です"})";
    Drive("tap StartButton\nuntil text メンテナンス中です\ntap button\nwait 1");

    // Opening the file again empties it first, so the message is gone and the next login gets past
    // this check.
    std::ofstream(response) << "{}";
    // With its cached file removed, the text package has to be fetched again, which leads to the
    // update messages below.
    std::filesystem::remove(m_data.Path() / "bundlecache" / "text");
    Drive(R"(tap StartButton
             until text 更新が必要なリソースファイル
             tap button
             until text ダウンロードが必要です
             accept
             tap StartButton
             until object AgreeButton)");
}

TEST_F(Login, ResourcesThatARestartCannotBringUpStopAtTheTitleUntilTheServerHasThem) {
    UseOwnServerFolder();
    SetManifestVersion(-5);
    Boot();
    Drive(R"(tap StartButton
             until text 更新が必要なリソースファイル
             tap button
             accept)");
    // Done twice, because the first refusal must leave the title in a state from which the same
    // tap gives the same answer.
    for (int tap = 0; tap < 2; ++tap) {
        Drive(R"(tap StartButton
                 until text 必要なバージョンに更新できませんでした
                 tap button
                 wait 1)");
        EXPECT_EQ(drive::ScreenName(), "Title");
        EXPECT_FALSE(drive::IsTextVisible("Loading..."));
    }

    // Once the version is changed, the same steps lead on to the agreement, so the earlier
    // refusals left nothing behind that blocks the login.
    SetManifestVersion(1);
    Drive(R"(tap StartButton
             until text 更新が必要なリソースファイル
             tap button
             accept
             tap StartButton
             until object AgreeButton)");
}

}  // namespace
}  // namespace hexfront
