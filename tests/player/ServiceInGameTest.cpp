/*
 * Boots a whole game in the constructor and then steers it with short driver scripts that wait for
 * text, tap buttons and move the clock. The server answers come from a folder the tests write to,
 * and the saves are read back as plain files from m_data. A test usually logs in, plants a server
 * answer or a broken file, stores, and closes the window that results. Restarts replace the
 * service and the screens, so references held from before one turn false, and tests use that to
 * tell a restart from a mere change of screen.
 */
#include <gmock/gmock.h>

#include "framework/CoroutineManager.h"
#include "framework/screens/SceneLoader.h"
#include "platform/storage/FileSaveStore.h"
#include "support/GameTest.h"
#include "support/RulesTest.h"

// What the game service does with dialogs, screens, restarts, a real server and a real disk.
namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServiceInGame : public GameTest {
protected:
    // The server folder is set up before the boot. The boot does not log in, so test bodies do
    // that themselves.
    ServiceInGame() {
        UseOwnServerFolder();
        Boot();
    }

    // Looked up anew at each call, because a restart destroys the old service and a kept reference
    // would go stale.
    static ConnectionManager& Service() { return *ConnectionManager::GetInstance(); }

    /// Awaits the task, and closes a check window with that text on the way if one is given.
    template <class T>
    T Await(TaskOf<T> task, const std::string& notice = "") {
        // The coroutine writes its result into this local, so the waiter is stopped before the
        // function returns. A task that has not finished by then leaves it empty, and value()
        // throws instead of handing back a made-up result.
        std::optional<T> result;
        const TaskHandle waiter = CoroutineManager::i->Run(KeepResultCor(std::move(task), &result));
        // The task is already running here, so one that waits for its window to be closed can go
        // on to its result.
        if (!notice.empty()) Dismiss(notice);
        Drive("wait 0.5");
        waiter.Stop();
        return std::move(result.value());
    }

    // The script first waits for the text, so a window that opens some frames later is still
    // caught. The last half second lets what the button started take effect.
    void Dismiss(const std::string& notice) { Drive("until text " + notice + "\ntap button\nwait 0.5"); }

    LoginResult LogIn(const std::string& notice = "") { return Await(Service().LoginSend(), notice); }

    // Nothing is awaited from Save, so the pause gives the write and the server's answer time to
    // arrive before the caller looks for a file or a window.
    void StoreAs(const std::string& name) {
        Service().ChangePlayerName(name);
        Service().Save();
        Drive("wait 0.5");
    }
};

TEST_F(ServiceInGame, AFailedVersionCheckTellsWhyDropsTheStoreAndOpensTheTitle) {
    // In turn: a body that is not JSON, a message that takes precedence over the version, a
    // version whose address is not a web page, and an app version that takes precedence over a
    // resource version. Just the last one opens the browser.
    const struct {
        const char* response;
        const char* notice;
        bool opensBrowser;
    } cases[]{
        {"<html>", "更新チェックデータの取得に失敗しました。", false},
        {R"({"msg": "メンテナンス中です", "androidVersion": 999, "androidURL": "https://example.org/app"})",
         "メンテナンス中です", false},
        {R"({"androidVersion": 999, "androidURL": "file:///bin/sh"})", "アプリの新しいバージョン", false},
        {R"({"androidVersion": 999, "androidResVersion": 999, "androidURL": "https://example.org/app"})",
         "アプリの新しいバージョン", true},
    };
    LogIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.response);
        m_serverFolder.Write("response.txt", c.response);
        // The lines counted below must come from this round alone.
        m_log.clear();
        // From the second round on the title is already showing, so waiting for it proves little.
        // This reference turning false proves that the screen was really loaded again.
        const Ref<Object> oldScreen = SceneLoader::ScreenParent()->Child(0);
        StoreAs("失われる");
        Dismiss(c.notice);
        Drive("until screen Title");
        EXPECT_FALSE(oldScreen);
        // The new name was not written, which sets this apart from a resource update, where the
        // store goes through.
        EXPECT_EQ(m_data.Read("playerdata"), "");
        EXPECT_EQ(std::ranges::count_if(m_log, [](const auto& line) { return line.starts_with("opening "); }),
                  c.opensBrowser ? 1 : 0);
        // Asked directly, without a store, the check reports true for an answer that stops the
        // game, and shows the same window.
        EXPECT_TRUE(Await(Service().CheckResponse(), c.notice));
    }
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("file:///bin/sh")));

    // An older Android version, another platform's version given as text and an additional flag do
    // not stop the game.
    m_serverFolder.Write("response.txt", R"({"androidVersion": 1, "iosVersion": "99", "IsLock": true})");
    EXPECT_FALSE(Await(Service().CheckResponse()));
}

TEST_F(ServiceInGame, AResourceUpdateRestartsAndStillStores) {
    LogIn();
    const Ref<ConnectionManager> oldService = ConnectionManager::GetInstance();
    // The store that brings this answer is still written before the restart, so the login of the
    // new service finds the name.
    m_serverFolder.Write("response.txt", R"({"androidResVersion": 999999})");
    StoreAs("残る");
    Dismiss("更新が必要なリソースファイル");
    Drive("accept");
    EXPECT_FALSE(oldService);
    EXPECT_EQ(LogIn(), LoginResult::Existing);
    EXPECT_EQ(Service().GetPlayerName(), "残る");
}

TEST_F(ServiceInGame, ResourcesThatARestartLeftBehindAreToldOnceAtATimeAndTheStoreStillWrites) {
    constexpr const char* kBehind = "必要なバージョンに更新できませんでした";
    LogIn();
    // The server goes on asking for version 2 after the restart, which is what makes the second
    // session differ from the first.
    m_serverFolder.Write("response.txt", R"({"androidResVersion": 2})");
    StoreAs("一度目");
    Dismiss("更新が必要なリソースファイル");
    Drive("accept");

    LogIn();
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    Service().ChangePlayerName("二度目");
    // Two stores in a row, with no frame driven between them, get the same answer. One window has
    // to do for both.
    Service().Save();
    Service().Save();
    Dismiss(kBehind);
    EXPECT_FALSE(drive::IsTextVisible(kBehind));
    Drive("until screen Title");
    // The service outlives the trip to the title, so this was not a second restart; restarting
    // again would loop for as long as the server asks for the version.
    EXPECT_TRUE(service);
    EXPECT_THAT(m_data.Read("playerdata"), HasSubstr("二度目"));
    // Once the first window is closed, a later check tells the player again.
    EXPECT_TRUE(Await(Service().CheckResponse(), kBehind));
}

TEST_F(ServiceInGame, ARestartForResourcesIsRememberedByItsGameAndNotByTheNext) {
    constexpr const char* kRestart = "更新が必要なリソースファイル";
    m_serverFolder.Write("response.txt", R"({"androidResVersion": 2})");
    // In both games the first store leads to a restart and the store after it to the failure
    // notice. If the memory of the restart outlived its game, the second game would skip straight
    // to the failure notice.
    for (const std::string game : {"一つ目", "二つ目"}) {
        SCOPED_TRACE(game);
        // The constructor has already booted the first game.
        if (game != "一つ目") Boot();
        LogIn();
        StoreAs(game);
        Dismiss(kRestart);
        Drive("accept");
        LogIn();
        StoreAs(game);
        Dismiss("必要なバージョンに更新できませんでした");
    }
}

TEST_F(ServiceInGame, ANewDayOnALaterHomeVisitRestartsWithTheResetStored) {
    LogIn();
    const Ref<ConnectionManager> oldService = ConnectionManager::GetInstance();
    const DateTime reset = Service().LoadLimitTime(mission_type::kDaily);
    EXPECT_TRUE(Await(Service().LoadUserAsync(false)));

    // Any 24 hours contain exactly one 05:00, so this crosses one daily reset whatever time the
    // test starts at, and the limit below moves on by exactly one day.
    Drive("clock +24");
    // An empty result tells the caller that there is no home data to show, because a restart is
    // coming.
    EXPECT_FALSE(Await(Service().LoadUserAsync(false)));
    Dismiss("日付がかわりましたので再起動を行います。");
    Drive("accept");
    EXPECT_FALSE(oldService);
    LogIn();
    EXPECT_EQ(Service().LoadLimitTime(mission_type::kDaily), reset + std::chrono::days(1));
}

TEST_F(ServiceInGame, ADamagedSaveIsSetAsideForItsPreviousCopy) {
    // The file itself, the record inside it, and the key that it is under.
    const std::string damages[]{R"({"playerdata": "{\"Play)", R"({"playerdata": "{\"items\": 5}"})",
                                R"({"playerdatb": "{}"})"};
    LogIn();
    for (int number = 1; const std::string& damaged : damages) {
        // Two stores are needed: the second one turns the first into the previous copy, which is
        // the name the login must come back with.
        StoreAs("ひとつ前");
        StoreAs("最新");
        m_data.Write("playerdata", damaged);
        EXPECT_EQ(LogIn("ひとつ前のセーブデータ"), LoginResult::Existing) << damaged;
        EXPECT_EQ(Service().GetPlayerName(), "ひとつ前");
        StoreAs("その後");
        // Read after a further store, so neither the fallback nor the next write may touch the
        // damaged text. The number rises with each damaged file, so the third round finds its text
        // under playerdata.unreadable-3 and overwrites nothing.
        EXPECT_EQ(m_data.Read(fmt::format("playerdata.unreadable-{}", number++)), damaged);
    }
}

TEST_F(ServiceInGame, ADamagedSaveWithoutAGoodCopyIsNeverReplaced) {
    LogIn();
    const std::string damaged = R"({"playerdata": "[1, 2"})";
    // The first round damages the save while no previous copy has been stored, the second adds a
    // damaged copy. Both must end as unreadable, and the store that follows must leave the file
    // alone.
    for (const char* file : {"playerdata", "playerdata.previous"}) {
        m_data.Write(file, damaged);
        EXPECT_EQ(LogIn("セーブデータを読み込めませんでした"), LoginResult::Unreadable);
        StoreAs("別人");
        EXPECT_EQ(m_data.Read("playerdata"), damaged);
    }
}

TEST_F(ServiceInGame, FilesFarLargerThanAnyRecordAreUnreadableAndKept) {
    // A million items, where the record holds 256.
    std::string items = "0";
    while (items.size() < platform::FileSaveStore::kLargestFile) items += ",0";
    // The record is JSON text inside a JSON string, hence the escaped quotes. The list alone
    // reaches the size limit, so the file is over it.
    const std::string save = R"({"playerdata": "{\"PlayerName\": \"巨大\", \"items\": [)" + items + R"(]}"})";
    const std::string settings = R"({"systemdata": "{\"Master\": 5, \"Later\": [)" + items + R"(]}"})";
    LogIn();
    StoreAs("隊長");
    m_data.Write("playerdata", save);
    m_data.Write("systemdata", settings);

    EXPECT_EQ(LogIn("セーブデータを読み込めませんでした"), LoginResult::Unreadable);
    StoreAs("別人");
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both huge texts on a failure.
    EXPECT_TRUE(m_data.Read("playerdata") == save);

    // The file says 5, so 70 shows that nothing was taken from it. Unlike the player's save,
    // unreadable settings do not block storing: the old file is found whole under another name
    // afterwards.
    EXPECT_EQ(Service().GetSystemSaveData().Master, 70);
    Service().SaveSystemData();
    EXPECT_EQ(Service().GetSystemSaveData().Master, 70);
    EXPECT_TRUE(m_data.Read("systemdata.unreadable-1") == settings);
}

TEST_F(ServiceInGame, StoresThatFailToWriteAreToldOnce) {
    LogIn();
    // A directory that holds the name of the temporary file makes the write fail, and removing it
    // below lets the next store succeed.
    std::filesystem::create_directory(m_data / "playerdata.tmp");
    Service().Save();
    Service().Save();
    Dismiss("保存に失敗しました");
    EXPECT_FALSE(drive::IsTextVisible("保存に失敗しました"));
    // One window, but an error logged for each of the two failed stores.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("playerdata"), HasSubstr("playerdata")));

    std::filesystem::remove(m_data / "playerdata.tmp");
    StoreAs("保存できた");
    EXPECT_THAT(m_data.Read("playerdata"), HasSubstr("保存できた"));
}

TEST_F(ServiceInGame, AStoreTooLargeToReadBackIsToldAsSuchAndLeavesTheLastOne) {
    LogIn();
    StoreAs("隊長");
    // The name alone is as long as the largest file allowed, so the record around it takes the
    // whole over the limit. The store is refused before the last good file is replaced.
    Service().ChangePlayerName(std::string(platform::FileSaveStore::kLargestFile, 'x'));
    Service().Save();
    Dismiss("データが大きくなりすぎたため");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large")));
    EXPECT_THAT(m_data.Read("playerdata"), HasSubstr("隊長"));
}

TEST_F(ServiceInGame, AnUnreadableServerTimeIsToldAndAskedAgain) {
    using Fault = platform::StaticServer::Fault;
    // The path is compared first, so requests for other files do not use up the flag.
    // std::exchange hands out true once, so just the first time request is corrupted and the one
    // made after the window succeeds.
    m_game->LocalServer()->Intercept([isFirst = true](const std::string& path) mutable {
        return path == "/date.php" && std::exchange(isFirst, false) ? Fault::Corrupt : Fault::None;
    });
    EXPECT_EQ(LogIn("サーバーの時刻"), LoginResult::NewPlayer);
    EXPECT_EQ(Service().LoadBeginDate().Date(), m_game->Clock().Now().Date());
}

TEST_F(ServiceInGame, AServerTimeWhoseResetsNoSaveCouldHoldIsToldAndAskedAgain) {
    LogIn();
    StoreAs("隊長");
    const DateTime created = Service().LoadBeginDate();
    // In the last second of 9999 the next monthly reset would fall in the year 10000.
    const DateTime::Duration toTheLastSecond = DateTime(9999, 12, 31, 23, 59, 59) - m_game->Clock().Now();
    m_game->Clock().MoveOn(toTheLastSecond);

    std::optional<TimeUpdate> update;
    // Run by hand instead of through Await, because the window has to come back once before there
    // is a result.
    CoroutineManager::i->Run(KeepResultCor(Service().UpdateTimeCor(), &update));
    Dismiss("サーバーの時刻");
    Drive("until text サーバーの時刻");
    EXPECT_FALSE(update);
    // Put right while the second window is open, so that the request its button sends gets a
    // usable time.
    m_game->Clock().MoveOn(-toTheLastSecond);
    Dismiss("サーバーの時刻");
    ASSERT_TRUE(update);
    EXPECT_LT(update->serverTime.Year(), 9999);

    EXPECT_EQ(LogIn(), LoginResult::Existing);
    EXPECT_EQ(Service().LoadBeginDate(), created);
    // The rejected time must leave no five-digit year in the stored resets.
    EXPECT_THAT(m_data.Read("playerdata"), testing::Not(HasSubstr("10000/")));
}

}  // namespace
}  // namespace hexfront
