/*
 * Starts the game against a local server and checks what it downloads into its cache, what a
 * failed download leaves there, and how the game goes on after a retry or a restart. The fixture's
 * interceptor both answers for one file with a fault and notes the packages asked for; a test
 * drives the game by a script, then takes that list. Tests that change what is served call
 * UseOwnServerFolder before anything else. The last test checks only how sizes are written.
 */
#include <atomic>
#include <cctype>
#include <csignal>
#include <mutex>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "engine/core/Strings.h"
#include "framework/boot/SceneBootScript.h"
#include "pack/Files.h"
#include "support/GameTest.h"
#include "support/Publish.h"

namespace hexfront {
namespace {

using Fault = platform::StaticServer::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

/// While it lives no file can grow beyond `room` bytes, as on a disk that has filled up. It counts the writes
/// that tried to.
class FullDisk {
public:
    // Lowers the soft limit and keeps the hard one, so that the destructor can raise it again
    // without privileges. The limit is the whole process's and holds for the test's own files too.
    explicit FullDisk(rlim_t room = 16) {
        s_overruns = 0;
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit tight{.rlim_cur = room, .rlim_max = m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes first: with the old handler back and the limit still down, a write beyond
        // it could end the process, which is the default action of SIGXFSZ.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

    static int Overruns() { return s_overruns; }

private:
    static void Count(int /*signal*/) { ++s_overruns; }

    // Static because a signal handler has no object to count in, and atomic because the signal can
    // interrupt any thread.
    static inline std::atomic<int> s_overruns = 0;
    // This initializer runs before the constructor's body, so the counter is in place before the
    // limit is tight.
    void (*m_handler)(int) = std::signal(SIGXFSZ, &FullDisk::Count);
    rlimit m_before{};
};

class Delivery : public GameTest {
protected:
    // Quits here, while m_mutex and m_fetched still exist, since the interceptor uses them through
    // `this`.
    ~Delivery() override { Quit(); }

    /// From now on the server notes the packages that are asked for, and answers for `file` with `fault`.
    void Watch(const std::string& file = "", Fault fault = Fault::None) {
        // Only a stall or a crawl that is meant is cut short: on a busy machine a sound server is slow too.
        platform::CurlHttp& http = m_game->GetHost().GetHttp();
        http.SetStallTimeout(std::chrono::seconds(fault == Fault::Stall ? 2 : 60));
        http.SetCrawlWindow(std::chrono::seconds(fault == Fault::Crawl ? 1 : 60));
        m_game->LocalServer()->Intercept([this, file, fault](const std::string& path) {
            const std::string name = std::filesystem::path(path).filename();
            const std::lock_guard lock(m_mutex);
            // The manifest is left out of the list, but can still be given the fault below. A
            // package is noted whatever the answer, so a failed attempt counts as well.
            if (path.find(kPackageFolder) != std::string::npos && name != "assets.txt")
                m_fetched.push_back(name);
            return name == file ? fault : Fault::None;
        });
    }

    std::vector<std::string> TakeFetched() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_fetched, {});
    }

    // Watch reaches the HTTP client and the server through m_game, so it follows Launch; it comes
    // before the script so that the downloads the script sets off are noted.
    std::vector<std::string> FetchedByAStart() {
        Launch();
        Watch();
        Drive("accept");
        return TakeFetched();
    }

    std::string Zip(const std::string& note) const {
        const TempFolder folder;
        folder.WriteZip("zip", {{"note", note}});
        return folder.Read("zip");
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_fetched;
};

TEST_F(Delivery, FetchesEverythingOnceAndThenOnlyWhatChangedOrIsDamaged) {
    UseOwnServerFolder();
    EXPECT_EQ(FetchedByAStart().size(), ServedManifest(m_serverFolder).entries.size());
    EXPECT_THAT(FetchedByAStart(), IsEmpty());

    Publish(m_serverFolder, "test", Zip("changed"));
    EXPECT_THAT(FetchedByAStart(), ElementsAre("test"));

    std::string damaged = m_data.Read("bundlecache/se");
    // Flips the lowest bit of the middle byte: the size stays, so only the content can show the
    // damage.
    damaged[damaged.size() / 2] ^= 1;
    m_data.Write("bundlecache/se", damaged);
    EXPECT_THAT(FetchedByAStart(), ElementsAre("se"));
}

TEST_F(Delivery, AFileOfTheCacheIsHashedAgainOnceItIsWrittenOrGone) {
    Boot();
    StreamingAssetManager& assets = *StreamingAssetManager::GetInstance();
    const std::filesystem::path file = m_data.Write("bundlecache/note", "first");
    EXPECT_EQ(assets.CachedFileMd5(file), pack::Md5("first"));
    const auto written = std::filesystem::last_write_time(file);
    m_data.Write("bundlecache/note", "other");
    // Both texts are five bytes long, and two quick writes can get the same time, so the time is
    // moved on by a second to make the change visible.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    EXPECT_EQ(assets.CachedFileMd5(file), pack::Md5("other"));
    std::filesystem::remove(file);
    EXPECT_EQ(assets.CachedFileMd5(file), std::nullopt);
}

TEST_F(Delivery, AHashInCapitalsIsTheSameHash) {
    UseOwnServerFolder();
    std::string manifest = m_serverFolder.Read(kPackageFolder + "assets.txt");
    for (const Manifest::Entry& entry : ServedManifest(m_serverFolder).entries) {
        std::string capitals = entry.md5;
        for (char& digit : capitals)
            digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
        manifest = ReplaceAll(manifest, entry.md5, capitals);
    }
    m_serverFolder.Write(kPackageFolder + "assets.txt", manifest);

    EXPECT_EQ(FetchedByAStart().size(), ServedManifest(m_serverFolder).entries.size());
    EXPECT_THAT(FetchedByAStart(), IsEmpty());
    // The title's own check finds the cache current too, and lets the player in instead of restarting.
    Drive("tap StartButton\nuntil object AgreeButton");
    EXPECT_THAT(TakeFetched(), IsEmpty());
}

TEST_F(Delivery, AManifestThatFailsShowsWhyAndIsFetchedAgain) {
    UseOwnServerFolder();
    const std::string manifest = m_serverFolder.Read(kPackageFolder + "assets.txt");
    // Backslash and n stay two characters, because a real line feed would end the command given to
    // Drive. The number added in brackets below is the HTTP status: 0 when no answer came, 200
    // when the body failed after a good start.
    const std::string network = "通信エラーが発生しました。\\nネットワーク状況をお確かめください";
    const std::pair<std::function<void()>, std::string> illnesses[]{
        {[&] { m_game->LocalServer()->Stop(); }, network + "(0)"},
        {[&] { m_game->LocalServer()->Start(), Watch("assets.txt", Fault::NotFound); }, "404"},
        {[&] { Watch("assets.txt", Fault::ServerError); }, "500"},
        {[&] { Watch("assets.txt", Fault::CutShort); }, network + "(200)"},
        {[&] { Watch("assets.txt", Fault::Stall); }, network + "(0)"},
        {[&] { Watch("assets.txt", Fault::Crawl); }, network + "(200)"},
        {[&] { Watch("assets.txt", Fault::Endless); }, "データ取得に失敗しました。"},
        {[&] {
             // Size and hash are right for a file holding "x", so only the name, which steps out
             // of its folder, gives a reason to refuse the manifest.
             Watch(), m_serverFolder.Write(kPackageFolder + "assets.txt",
                                           manifest + "../x,1," + pack::Md5("x") + "\n");
         },
         "データ取得に失敗しました。\\nネットワーク状況をお確かめください\\n"},
    };
    Launch();
    for (const auto& [fallIll, message] : illnesses) {
        fallIll();
        // The illness is set before the tap, since the button in the last round's window sets off
        // the next fetch. The first round has no window to tap yet.
        if (Object::Find("ErrorWindow")) Drive("tap button");
        Drive("until text " + message);
    }
    EXPECT_THAT(TakeFetched(), IsEmpty());
    for (const std::string& file : m_data.Files()) EXPECT_FALSE(file.ends_with("x")) << file;

    m_serverFolder.Write(kPackageFolder + "assets.txt", manifest);
    Drive("tap button\naccept");
}

TEST_F(Delivery, AFailedDownloadLeavesTheCacheAsItWasAndCanBeResumed) {
    UseOwnServerFolder();
    Boot();
    const std::vector<std::string> files = m_data.Files();
    const std::string cached = m_data.Read("bundlecache/test");
    Publish(m_serverFolder, "test", Zip("new"));

    Launch();
    Drive("until text のダウンロードが必要です");
    for (const Fault fault : {Fault::NotFound, Fault::ServerError, Fault::CutShort, Fault::Corrupt,
                              Fault::Stall, Fault::Crawl, Fault::None}) {
        Watch("test", fault);
        // In the last round the server is well, and the disk is at fault.
        auto disk = fault == Fault::None ? std::make_unique<FullDisk>() : nullptr;
        // The same answer starts the first download and resumes after each failure. The full
        // disk's 16 bytes are too few for any zip, whose end record alone takes 22.
        Drive("tap-text はい\nuntil text ダウンロードに失敗しました。再開しますか？");
        disk.reset();
        EXPECT_THAT(TakeFetched(), ElementsAre("test"));
        EXPECT_EQ(m_data.Files(), files);
        EXPECT_EQ(m_data.Read("bundlecache/test"), cached);
    }

    Watch();
    Drive("tap-text いいえ\nwait 5");
    EXPECT_THAT(TakeFetched(), IsEmpty());
    Drive("tap AnyButton\ntap-text はい\nuntil screen Title");
    EXPECT_EQ(m_data.Read("bundlecache/test"), Zip("new"));
}

TEST_F(Delivery, NoMoreOfAPackageIsWrittenThanItsManifestLineGives) {
    UseOwnServerFolder();
    Boot();
    const std::vector<std::string> files = m_data.Files();
    const std::string cached = m_data.Read("bundlecache/test");
    const std::string next = Zip("new");
    Publish(m_serverFolder, "test", next);
    const std::string manifest = m_serverFolder.Read(kPackageFolder + "assets.txt");

    // First the line gives less than the file on the server, then the file is right but zeros follow it.
    const std::pair<std::size_t, Fault> cases[]{{next.size() / 2, Fault::None},
                                                {next.size(), Fault::Endless}};
    Launch();
    Drive("until text のダウンロードが必要です");
    for (const auto& [size, fault] : cases) {
        // The line feed and the commas tie the match to this one line. For a package of 120 bytes,
        // "test,120," becomes "test,60," in the first round; in the second the text stays the
        // same.
        m_serverFolder.Write(
            kPackageFolder + "assets.txt",
            ReplaceAll(manifest, fmt::format("\ntest,{},", next.size()), fmt::format("\ntest,{},", size)));
        Watch("test", fault);
        {
            // The room is exactly the listed size, so no overrun means that the game itself
            // stopped there and was not stopped by the limit.
            const FullDisk disk(size);
            Drive("tap-text はい\nuntil text ダウンロードに失敗しました。再開しますか？");
            EXPECT_EQ(FullDisk::Overruns(), 0) << size;
        }
        EXPECT_THAT(TakeFetched(), ElementsAre("test"));
        EXPECT_EQ(m_data.Files(), files);
        EXPECT_EQ(m_data.Read("bundlecache/test"), cached);
    }

    m_serverFolder.Write(kPackageFolder + "assets.txt", manifest);
    Watch();
    Drive("tap-text はい\nuntil screen Title");
    EXPECT_EQ(m_data.Read("bundlecache/test"), next);
}

TEST_F(Delivery, ARetryFollowsAServerThatWasUpdatedDuringTheDownload) {
    UseOwnServerFolder();
    Boot();
    const std::string cached = m_data.Read("bundlecache/test");
    Publish(m_serverFolder, "test", Zip("old"));
    Launch();
    Drive("until text のダウンロードが必要です");

    // The next package goes up while the game fetches this one, and its manifest straight after it.
    m_game->LocalServer()->Intercept([this, isUpdated = false](const std::string& path) mutable {
        // The exchange is reached only for the package's own path, so Publish runs once, at the
        // first request for it, and the retry finds a server that no longer changes.
        if (path.ends_with("/test") && !std::exchange(isUpdated, true))
            Publish(m_serverFolder, "test", Zip("new"));
        return Fault::None;
    });
    Drive("tap-text はい\nuntil text ダウンロードに失敗しました。再開しますか？");
    EXPECT_EQ(m_data.Read("bundlecache/test"), cached);
    Drive("tap-text はい\nuntil screen Title");
    // The new bytes do not match the old manifest's hash, so the retry has to read the manifest
    // again to get here.
    EXPECT_EQ(m_data.Read("bundlecache/test"), Zip("new"));
}

TEST_F(Delivery, APackageThatDoesNotOpenIsAFailedAttempt) {
    UseOwnServerFolder();
    Publish(m_serverFolder, "test", "no archive");
    Launch();
    Drive("tap-text はい\nuntil text ダウンロードに失敗しました。");
    EXPECT_EQ(m_data.Read("bundlecache/test"), "");
}

TEST_F(Delivery, ARestartReachesTheTitleAgainWithOrWithoutTheCache) {
    Boot();
    Drive("wait 1");
    const int objects = Stage::Get().ObjectCount();
    Watch();

    GameConstance::Reboot();
    // The title can still be on screen just after Reboot, so the script waits for the boot screen
    // first; otherwise the old title could satisfy the second wait.
    Drive("until screen Boot\nuntil screen Title\nwait 1");
    EXPECT_THAT(TakeFetched(), IsEmpty());
    EXPECT_EQ(Stage::Get().ObjectCount(), objects);

    GameConstance::Reboot();
    Drive("tap CacheButton\nwait 20\ntap-text はい\nuntil text のダウンロードが必要です\naccept\nwait 1");
    EXPECT_THAT(TakeFetched(), testing::Contains("atlas"));
    EXPECT_EQ(Stage::Get().ObjectCount(), objects);
}

TEST_F(Delivery, TheCacheQuestionHoldsTheBootAndCannotOutliveIt) {
    Boot();
    GameConstance::Reboot();
    // After 20 seconds the boot screen must still be there, held by the open question, until いいえ
    // lets it go on.
    Drive("tap CacheButton\nwait 20\nuntil screen Boot\ntap-text いいえ\nuntil text タイトル読み込み中");

    // A question opened now would go with the boot screen, and hold the login's check for ever.
    EXPECT_FALSE(drive::PointOfObject("CacheButton"));
    Drive("until screen Title");
}

TEST_F(Delivery, AssetsComeLaterTheFirstTimeAndAtOnceFromThenOn) {
    Boot();
    const Ref<StreamingAssetManager> assets = StreamingAssetManager::GetInstance();
    const Referent owner;
    std::vector<SpritePtr> answers;
    const Callback<SpritePtr> note{&owner, [&answers](SpritePtr sprite) { answers.push_back(sprite); }};

    assets->LoadBackGround(BackGroundType::Profile, note);
    assets->LoadOtherSprite("hexgrid", note);
    assets->LoadOtherSprite("nowhere", note);
    EXPECT_THAT(answers, IsEmpty());
    m_driver->RunFrames();
    // No frame is run between this call and the check, so the fourth answer has to come within the
    // call.
    assets->LoadOtherSprite("hexgrid", note);
    // Without this, four null answers would pass the comparison below.
    ASSERT_TRUE(answers.at(0));
    EXPECT_THAT(answers, ElementsAre(answers[0], answers[0], nullptr, answers[0]));

    EXPECT_EQ(assets->LoadSprite("maus", SpriteType::Face)->Name(), "parts_maus_icon");
    EXPECT_EQ(assets->LoadAnimSprites("maus", "idle", 4).back()->Name(), "maus_idle0003");
    EXPECT_FALSE(assets->LoadItemIcon("nothing"));
    EXPECT_THAT(TakeErrors(), ElementsAre("nothing_itemicon"));
}

TEST(SizeTexts, ShowOneDecimalAtMost) {
    // The unit is chosen before rounding: 1'048'575 bytes are still under a megabyte, and 1023.999
    // rounds to 1024KB. A decimal of zero is dropped, so 1024 gives "1KB".
    const std::pair<int, const char*> cases[]{{1, "1Byte"},        {1023, "1023Byte"},    {1024, "1KB"},
                                              {1536, "1.5KB"},     {1'048'575, "1024KB"}, {1'048'576, "1MB"},
                                              {2'621'440, "2.5MB"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(SceneBootScript::ToSizeText(size), text);
}

}  // namespace
}  // namespace hexfront
