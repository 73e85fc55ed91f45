/*
 * Tries the desktop host and its neighbours on the real system: archives, hashes and web links
 * through a DesktopHost in a temporary folder, then launched programs, the machine's clock and the
 * data folder. The clock and folder tests set environment variables for the whole process and
 * leave them set, so a test that depends on TZ, HOME or XDG_DATA_HOME has to set its own value.
 */
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/DesktopHost.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "support/TempFolder.h"
#include "support/ZipFaults.h"

namespace hexfront::platform {
namespace {

using namespace std::chrono_literals;

class Desktop : public testing::Test {
protected:
    TempFolder m_folder;
    DeviceClock m_clock;
    // Declared last because its arguments use the folder and the clock above.
    DesktopHost m_host{{m_folder / "data", m_folder.WriteZip("builtin.zip", {{"a", "b"}})}, m_clock};
};

TEST_F(Desktop, AnArchiveOutlivesItsFileAndRefusesDamage) {
    const auto file = m_folder.WriteZip("package", {{"empty", ""}, {"art/one.png", "the first text"}});
    // Kept in memory because the file is about to be removed, and the broken copies below are made
    // from it.
    std::string bytes = m_folder.Read("package");
    const auto archive = m_host.OpenArchive(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(archive);
    // The names come out sorted, though "empty" was handed to WriteZip first.
    EXPECT_THAT(archive->Entries(), testing::ElementsAre("art/one.png", "empty"));
    EXPECT_EQ(archive->Read("art/one.png"), "the first text");
    EXPECT_EQ(archive->Read("empty"), "");
    EXPECT_EQ(archive->Read("two"), std::nullopt);

    EXPECT_FALSE(m_host.OpenArchive(file));
    EXPECT_FALSE(m_host.OpenArchive(m_folder.Write("nothing", "")));
    EXPECT_FALSE(m_host.OpenArchive(m_folder.Write("half", bytes.substr(0, bytes.size() / 2))));
    // One letter changes in place and the tables of the zip stay whole, so the archive still opens
    // and the fault shows when the entry is read. The search needs the text to lie uncompressed in
    // the file.
    bytes[bytes.find("first")] = 'F';
    EXPECT_EQ(m_host.OpenArchive(m_folder.Write("damaged", bytes))->Read("art/one.png"), std::nullopt);
}

TEST_F(Desktop, AnArchiveReadsNoLinkAndNoEntryFarBeyondAnyAsset) {
    const std::string table = R"({"sheets": [{"list": []}]})";
    const auto read = [this](const std::string& zip, const std::string& entry) {
        return m_host.OpenArchive(m_folder.Write("package", zip))->Read(entry);
    };
    m_folder.WriteZip("zip", {{"scene.table", table}});
    EXPECT_EQ(read(m_folder.Read("zip"), "scene.table"), table);
    EXPECT_FALSE(read(zipfault::MarkAsLinks(m_folder.Read("zip")), "scene.table"));

    // Zeros shrink to almost nothing, so a small package can hold an entry of any size.
    m_folder.WriteZip("zip", {{"zeros.table", std::string(std::size_t{32} << 20, '\0')}});
    EXPECT_FALSE(read(m_folder.Read("zip"), "zeros.table"));
}

TEST_F(Desktop, HashesFiles) {
    EXPECT_EQ(m_host.FileMd5(m_folder.Write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    // An empty file has a digest of its own, unlike a missing file or a folder, which give none.
    EXPECT_EQ(m_host.FileMd5(m_folder.Write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(m_host.FileMd5(m_folder / "missing"), std::nullopt);
    EXPECT_EQ(m_host.FileMd5(m_folder.Path()), std::nullopt);
}

TEST_F(Desktop, OnlyWebAddressesReachTheBrowser) {
    for (const char* url : {"https://example.com/a?b=c&d=$(e)", "HTTP://example.com"}) {
        EXPECT_TRUE(m_host.OpenInBrowser(url)) << url;
    }
    // Refused are an empty host, a missing scheme, schemes other than the web's, something that
    // looks like an option, and blanks or line breaks at any place.
    for (const char* url :
         {"", "http://", "example.com", "file:///etc/passwd", "javascript:alert(1)", "--help",
          " http://example.com", "http://example.com/a b", "http://example.com/\n"}) {
        EXPECT_FALSE(m_host.OpenInBrowser(url)) << url;
    }
}

TEST_F(Desktop, MemoryInUseGrowsWithWhatIsHeld) {
    const MemoryUse before = m_host.GetMemoryUse();
    const std::string held(std::size_t{64} << 20, 'x');
    const MemoryUse after = m_host.GetMemoryUse();
    // Half the string's 64 MiB is enough, which leaves room for memory given back in between.
    EXPECT_GT(after.usedBytes, before.usedBytes + held.size() / 2);
    EXPECT_GE(after.reservedBytes, after.usedBytes);
}

TEST(Processes, ALaunchedProgramRunsOnWithoutBeingWaitedFor) {
    const TempFolder folder;
    // After -c, sh takes the next argument as $0, here the folder, and the one after as $1. The
    // script waits for a file written after the launch, so a LaunchProcess that waited for it
    // would never return.
    const char* script = R"(until [ -e "$0/go" ]; do sleep 0.01; done; printf %s "$1" > "$0/got")";
    ASSERT_TRUE(LaunchProcess({"sh", "-c", script, folder.Path(), "a b; $(c)"}));
    folder.Write("go", "");
    while (folder.Read("got").empty()) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(folder.Read("got"), "a b; $(c)");
    EXPECT_FALSE(LaunchProcess({folder / "missing"}));
}

TEST(DeviceClock, TheMachinesClockIsInLocalTimeAndHeedsNoFrames) {
    // The sign in TZ counts westwards, so JST-9 is nine hours ahead of UTC.
    setenv("TZ", "JST-9", 1);
    tzset();
    DeviceClock clock;
    clock.Tick(7200);
    const DateTime utc = DateTime(1970, 1, 1) + std::chrono::seconds(std::time(nullptr));
    // Rounding hides the moment between the two readings. Had the 7200 seconds ticked above
    // counted, the answer would be 11 hours.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(clock.Now() - utc), 9h);
}

TEST(Paths, TheDataFolderFollowsXdg) {
    setenv("HOME", "/home/a", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDataFolder(), "/data/hexfront");
    // The XDG rules have a relative path ignored, so the default under HOME applies.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DefaultDataFolder(), "/home/a/.local/share/hexfront");
}

}  // namespace
}  // namespace hexfront::platform
