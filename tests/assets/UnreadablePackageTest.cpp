#include <gmock/gmock.h>

#include "drive/Sight.h"
#include "support/GameTest.h"
#include "support/Publish.h"
#include "support/ZipFaults.h"

namespace hexfront {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kFailed = "ダウンロードに失敗しました。再開しますか？";

/// A package whose checksum matches what the server says, but which holds an entry that does not read.
class UnreadablePackage : public GameTest {
protected:
    UnreadablePackage() {
        UseOwnServerFolder();
        // Once the cache is full, a start fetches only what a test breaks.
        Boot();
    }

    std::string Served(const std::string& package) const {
        return m_serverFolder.Read(kPackageFolder + package);
    }

    /// Starts the game and accepts the download, which fails, and fails again when the player tries again.
    /// Each time the entry is named in an error line.
    void ExpectAFailedStart(const std::string& entry) {
        Launch();
        Drive(fmt::format("tap-text はい\nuntil text {0}\ntap-text はい\nwait 1\nuntil text {0}", kFailed));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(entry + " does not read")).Times(2)) << entry;
    }

    /// A player who declines, and deletes the cache once the server is mended, reaches the title.
    void ExpectTheCacheButtonToMend() {
        Drive("tap-text いいえ\ntap CacheButton\ntap-text はい\nuntil text のダウンロードが必要です\naccept");
        EXPECT_EQ(drive::ScreenName(), "Title");
    }
};

TEST_F(UnreadablePackage, ASharedPanelThatDoesNotReadIsAFailedDownloadNotACrash) {
    const std::string prefabs = Served("prefabs");
    const std::pair<const char*, const char*> cases[]{
        {"BackButton", R"({"name": "BackButton", "children": [)"},
        {"UnitList", R"([{"name": "UnitList"}])"},
        {"TalkSystem", "{\"name\": \"Talk\xff\"}"},
    };
    for (const auto& [panel, text] : cases) {
        Publish(m_serverFolder, "prefabs", prefabs);
        PublishEntries(m_serverFolder, "prefabs", {{std::string(panel) + ".template", text}});
        ExpectAFailedStart(std::string(panel) + ".template");
    }
}

TEST_F(UnreadablePackage, ATableThatDoesNotReadIsAFailedDownloadNotAHeldBoot) {
    const std::string scene = Served("data_scene");
    const auto zip = [this](const std::string& text) {
        m_data.WriteZip("made", {{"scene.table", text}});
        return m_data.Read("made");
    };
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const std::pair<const char*, std::string> cases[]{
        {"bad UTF-8", zip("{\"sheets\": [{\"name\": \"\xc0\xaf\", \"list\": []}]}")},
        {"nested 200,000 deep", zip(R"({"sheets": )" + deep + "}")},
        {"a link", zipfault::MarkAsLinks(zip("../tables/scene.table"))},
        {"a number beyond 32 bits", zip(R"({"sheets": [{"list": [{"UnitListSize": 4294967296}]}]})")},
        {"inflating to 1 GB", zipfault::ClaimSize(scene, 1U << 30U)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        Publish(m_serverFolder, "data_scene", bytes);
        ExpectAFailedStart("scene.table");
    }
}

TEST_F(UnreadablePackage, AScreenThatDoesNotReadIsAFailedDownloadNotABlankScreen) {
    const std::string prefabs = Served("prefabs");
    PublishEntries(m_serverFolder, "prefabs", {{"Home.template", R"({"name": "Home", "children": [{})"}});
    ExpectAFailedStart("Home.template");
    Publish(m_serverFolder, "prefabs", prefabs);
    ExpectTheCacheButtonToMend();
}

}  // namespace
}  // namespace hexfront
