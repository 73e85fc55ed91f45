#include <gmock/gmock.h>

#include "assets/CheckedSet.h"
#include "drive/Sight.h"
#include "engine/data/Json.h"
#include "framework/screens/SharedPanels.h"
#include "platform/storage/ZipArchive.h"
#include "support/GameTest.h"
#include "support/Publish.h"
#include "support/ZipFaults.h"

namespace hexfront {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kFailed = "ダウンロードに失敗しました。再開しますか？";

/// A package whose checksum matches what the server says, but which holds an entry that does not read, or one
/// that the game could not run on.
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
    /// Each time the entry is named in an error line, with what is wrong with it.
    void ExpectAFailedStart(const std::string& entry, const std::string& why = "does not read") {
        Launch();
        Drive(fmt::format("tap-text はい\nuntil text {0}\ntap-text はい\nwait 1\nuntil text {0}", kFailed));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(entry + " " + why)).Times(2)) << entry;
    }

    /// Writes the verdict of a check that found the set of that manifest sound.
    static void Keep(const Manifest& manifest) {
        CheckedSet(manifest, SharedPanels::Get().TemplatesBuiltByName()).Keep();
        // It holds for the same check alone.
        EXPECT_FALSE(CheckedSet(manifest, {}).IsKept());
    }

    /// The same where nothing is to be downloaded, so that no size question comes first.
    void ExpectAFailedStartWithoutDownload(const std::string& line) {
        Launch();
        Drive(fmt::format("until text {0}\ntap-text はい\nwait 1\nuntil text {0}", kFailed));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(line)).Times(2)) << line;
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

TEST_F(UnreadablePackage, ATemplateThatTheGameCouldNotRunOnIsAFailedDownloadNotACrashOrADeadEnd) {
    const std::string prefabs = Served("prefabs");
    Value backButton = ParseJson(*platform::ZipArchive::Open(m_serverFolder / (kPackageFolder + "prefabs"))
                                      ->Read("BackButton.template"))
                           .value();
    for (Value& child : *backButton.Find("children")->As<Value::List>()) {
        if (*child.Find("name")->As<std::string>() == "Back") child.Set("size", Value::List{-96, -96});
    }
    const struct {
        const char* entry;
        std::string text;
        const char* why;
    } cases[]{
        // The game would stop on the first use of the talk system.
        {"TalkSystem.template", R"({"name": "TalkSystem"})", "carries no CSVTalkScript"},
        // A start screen with the loader's controller alone, and so without its button.
        {"Title.template", R"({"name": "Title", "SceneBaseScript": {}})", "carries no SceneLogin"},
        // Its controller, with nothing for it to show the versions and the login on.
        {"Title.template", R"({"name": "Title", "SceneLogin": null})",
         "does not build: versionText: is not written"},
        // The button that leads back could be neither seen nor tapped.
        {"BackButton.template", WriteJson(backButton), "does not build: size: below zero"},
    };
    for (const auto& [entry, text, why] : cases) {
        Publish(m_serverFolder, "prefabs", prefabs);
        PublishEntries(m_serverFolder, "prefabs", {{entry, text}});
        ExpectAFailedStart(entry, why);
    }
    Publish(m_serverFolder, "prefabs", prefabs);
    ExpectTheCacheButtonToMend();
}

TEST_F(UnreadablePackage, ASetThatLacksWhatTheGameWaitsForIsAFailedDownloadNotAHeldBoot) {
    const std::string manifestFile = kPackageFolder + "assets.txt";
    const std::string manifest = m_serverFolder.Read(manifestFile);
    const auto lineOf = [&manifest](const std::string& package) {
        const std::size_t start = manifest.find("\n" + package + ",") + 1;
        return manifest.substr(start, manifest.find('\n', start) + 1 - start);
    };
    const std::pair<std::string, std::string> cases[]{
        {ReplaceAll(manifest, lineOf("data_skill"), ""), R"(assets.txt names no package "data_skill")"},
        // A manifest that a transfer or an upload ended early at a line end still parses.
        {manifest.substr(0, manifest.find(lineOf("prefabs"))), R"(assets.txt names no package "prefabs")"},
    };
    for (const auto& [served, line] : cases) {
        m_serverFolder.Write(manifestFile, served);
        ExpectAFailedStartWithoutDownload(line);
    }

    m_serverFolder.Write(manifestFile, manifest);
    const std::string skills = Served("data_skill");
    m_data.WriteZip("made", {{"skill.txt", "not the table"}});
    Publish(m_serverFolder, "data_skill", m_data.Read("made"));
    ExpectAFailedStart("skill.table");
    Publish(m_serverFolder, "data_skill", skills);
    ExpectTheCacheButtonToMend();
}

TEST_F(UnreadablePackage, ASetIsCheckedOnceAsItEntersTheCacheAndAgainByAnotherVersionOfTheGame) {
    // A template that no screen builds, and that the check would refuse. Once the cache holds it under a
    // verdict for its set, only another version of the game looks again.
    PublishEntries(m_serverFolder, "prefabs", {{"Unused.template", R"({"name": "Unused", "children": [)"}});
    const std::string prefabs = Served("prefabs");
    m_data.Write("bundlecache/prefabs", prefabs);
    Keep(ServedManifest(m_serverFolder));
    Boot();
    EXPECT_EQ(drive::ScreenName(), "Title");

    const std::string verdict = m_data.Read("bundlecache/.checked~");
    EXPECT_THAT(verdict, HasSubstr(m_game->GetHost().GetAppVersion().name));
    m_data.Write("bundlecache/.checked~", "hexfront 0.0 1" + verdict.substr(verdict.find('\n')));
    ExpectAFailedStartWithoutDownload("Unused.template does not read");

    // So does a set that has changed in any package.
    Publish(m_serverFolder, "prefabs", prefabs);
    m_data.Write("bundlecache/prefabs", prefabs);
    Keep(ServedManifest(m_serverFolder));
    m_data.WriteZip("made", {{"note", "changed"}});
    Publish(m_serverFolder, "test", m_data.Read("made"));
    ExpectAFailedStart("Unused.template");
}

}  // namespace
}  // namespace hexfront
