/*
 * Drives the file-backed save store first on a simulated disk that fails at each operation in
 * turn, then in a real temporary folder. For the simulated runs, each scenario fills a disk, runs
 * one save or restore with a failure planted, and hands the resulting disk, along with each state
 * a power cut could leave, to a check through a fresh store. What the action reported decides how
 * strict that check is. The tests in the real folder cover keys, the previous copy, files set
 * aside and the size limit.
 */
#include <gmock/gmock.h>

#include "platform/SimulatedDisk.h"
#include "platform/storage/FileSaveStore.h"
#include "platform/storage/LocalDisk.h"
#include "support/TempFolder.h"

namespace hexfront::platform {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr SaveStore::Written kStored = SaveStore::Written::Stored;

// Folds status and text into one string, so that an expected outcome can be written as plain text
// in a scenario or a matcher.
std::string Said(const SaveStore::Loaded& loaded) {
    if (loaded.status == SaveStore::Status::Found) return loaded.text;
    return loaded.status == SaveStore::Status::Missing ? "(missing)" : "(unreadable)";
}

// The files are keyed by their name inside the folder; before and after are written the way Said
// words them, so "(missing)" and "(unreadable)" are outcomes too.
struct Scenario {
    const char* name;
    std::map<std::string, std::string> files;
    bool (*act)(SaveStore&);
    std::string before;
    std::string after;
};

// Ends in the middle of its value, so it does not parse as JSON.
constexpr const char* kDamaged = R"({"key": "ol)";

SimulatedDisk DiskFor(const Scenario& scenario) {
    SimulatedDisk disk;
    for (const auto& [name, bytes] : scenario.files) {
        // Both the file and the folder are synced, so that the starting state itself survives a
        // simulated power cut.
        EXPECT_TRUE(disk.Write("data/" + name, bytes) && disk.Sync("data/" + name) && disk.Sync("data"));
    }
    // Restarts the count, so that failure point 0 is the first operation of the store and not one
    // of this setup.
    disk.operations = 0;
    return disk;
}

// Takes the disk by value, because the save at the end changes it and the caller still needs its
// own for the power cut states.
void ExpectSound(SimulatedDisk disk, const Scenario& scenario, bool wasReportedDone) {
    disk.fails = [](int) { return false; };
    FileSaveStore store(disk, SimulatedDisk::kFolder);
    // An action that reported success must show the new text; one that reported failure may have
    // left either.
    EXPECT_THAT(Said(store.Load("save", "key")),
                AnyOf(scenario.after, wasReportedDone ? scenario.after : scenario.before));
    // The damaged bytes must still be somewhere: in place, or under one of the first two names for
    // files set aside.
    if (scenario.before == "(unreadable)") {
        EXPECT_EQ(Said(store.LoadPrevious("save", "key")), "older");
        // A name that could not be looked up is passed over.
        const std::array places{disk.Read("data/save"), disk.Read("data/save.unreadable-1"),
                                disk.Read("data/save.unreadable-2")};
        EXPECT_THAT(places, testing::Contains(kDamaged));
    } else if (scenario.before == "old") {
        // Still "older" if the failure came before the previous copy was replaced, "old" if it
        // came after.
        EXPECT_THAT(Said(store.LoadPrevious("save", "key")), AnyOf("older", "old"));
    }
    // Whatever was left behind must not block the next save.
    EXPECT_EQ(store.Save("save", "key", "next"), kStored);
    EXPECT_EQ(Said(store.Load("save", "key")), "next");
}

TEST(SaveStore, AFailureAtAnyFileOperationLeavesWhollyTheOldOrTheNewText) {
    const auto save = [](SaveStore& store) { return store.Save("save", "key", "new") == kStored; };
    const auto restore = [](SaveStore& store) { return store.RestorePrevious("save"); };
    const std::pair<std::string, std::string> older{"save.previous", R"({"key": "older"})"};
    const Scenario scenarios[]{
        {"the first save", {}, save, "(missing)", "new"},
        {"a later save", {{"save", R"({"key": "old"})"}, older}, save, "old", "new"},
        {"a save over a damaged file", {{"save", kDamaged}, older}, save, "(unreadable)", "new"},
        {"going back", {{"save", kDamaged}, older}, restore, "(unreadable)", "older"},
    };
    for (const Scenario& scenario : scenarios) {
        for (const bool isCrash : {false, true}) {
            // The last round fails nothing.
            for (int point = 0, operations = 0; point <= operations; ++point) {
                SCOPED_TRACE(testing::Message()
                             << scenario.name << (isCrash ? ", crash at " : ", error at ") << point);
                SimulatedDisk disk = DiskFor(scenario);
                // An error fails one operation and lets the store react; a crash fails that one
                // and all after it. With point 2, an error fails only operation 2, a crash 2, 3, 4
                // and so on.
                disk.fails = [=](int operation) { return isCrash ? operation >= point : operation == point; };
                FileSaveStore store(disk, SimulatedDisk::kFolder);
                const bool isDone = scenario.act(store);
                // Counted anew each round, since a failure can change how many operations follow.
                // Once point equals the count, no operation has failed and the action has to
                // report success.
                operations = disk.operations;
                if (point >= operations) EXPECT_TRUE(isDone);

                ExpectSound(disk, scenario, isDone);
                // A reported success has to hold even if the power goes right afterwards.
                for (const SimulatedDisk& left : disk.AfterPowerCut()) ExpectSound(left, scenario, isDone);
            }
        }
    }
}

class SaveStoreOnDisk : public testing::Test {
protected:
    // The order matters: m_store is built from the disk and the folder, so both must be declared
    // before it.
    TempFolder m_folder;
    LocalDisk m_disk;
    FileSaveStore m_store{m_disk, m_folder.Path()};
};

TEST_F(SaveStoreOnDisk, KeepsEveryKeyAndThePreviousCopy) {
    EXPECT_FALSE(m_store.Exists("save"));
    ASSERT_EQ(m_store.Save("save", "name", "隊長 \"A\"\n"), kStored);
    // After a single save there is no previous copy to go back to.
    EXPECT_FALSE(m_store.RestorePrevious("save"));
    ASSERT_EQ(m_store.Save("save", "level", "1"), kStored);
    ASSERT_EQ(m_store.Save("save", "level", "2"), kStored);

    EXPECT_TRUE(m_store.Exists("save"));
    EXPECT_EQ(Said(m_store.Load("save", "name")), "隊長 \"A\"\n");
    EXPECT_EQ(Said(m_store.Load("save", "level")), "2");
    // The previous copy is the whole file as it was before the latest save, hence level 1.
    EXPECT_EQ(Said(m_store.LoadPrevious("save", "level")), "1");
    EXPECT_EQ(Said(m_store.Load("save", "other")), "(missing)");
    EXPECT_THAT(m_folder.Files(), ElementsAre("save", "save.previous"));

    EXPECT_EQ(FileSaveStore(m_disk, m_folder / "nowhere").Save("save", "level", "3"),
              SaveStore::Written::Failed);
}

TEST_F(SaveStoreOnDisk, SetsEachUnreadableFileAsideUntouched) {
    m_folder.Write("save.previous", R"({"key": "good"})");
    EXPECT_EQ(Said(m_store.Load("save", "key")), "(unreadable)") << "a lost file is no new player";

    int number = 0;
    // An empty file, JSON that is no object, a value that is no string, and a text cut short. The
    // previous copy is written only once, so it has to outlast all four restores.
    for (const char* damaged : {"", "[]", R"({"key": 5})", kDamaged}) {
        m_folder.Write("save", damaged);
        EXPECT_EQ(Said(m_store.Load("save", "key")), "(unreadable)") << damaged;
        EXPECT_TRUE(m_store.RestorePrevious("save"));
        EXPECT_EQ(Said(m_store.Load("save", "key")), "good");
        EXPECT_EQ(m_disk.Read(m_folder / ("save.unreadable-" + std::to_string(++number))), damaged);
    }

    m_folder.Write("save", "first");
    m_folder.Write("save.previous", "second");
    // An unreadable previous copy is refused, and the current file stays as it is although it is
    // unreadable too.
    EXPECT_FALSE(m_store.RestorePrevious("save"));
    EXPECT_EQ(m_folder.Read("save"), "first");
}

TEST_F(SaveStoreOnDisk, NeitherReadsNorWritesAFileFarLargerThanAnySave) {
    // Well-formed JSON, so only its size can make it unreadable: the key and punctuation put it 11
    // bytes over the limit.
    const std::string huge = R"({"key": ")" + std::string(FileSaveStore::kLargestFile, 'x') + R"("})";
    m_folder.Write("save", huge);
    EXPECT_EQ(Said(m_store.Load("save", "key")), "(unreadable)");
    ASSERT_EQ(m_store.Save("save", "key", "next"), kStored);
    EXPECT_EQ(Said(m_store.Load("save", "key")), "next");
    EXPECT_TRUE(m_folder.Read("save.unreadable-1") == huge);

    // The value alone fills the limit, so the file around it would exceed it. The save is refused
    // and "next" stays.
    EXPECT_EQ(m_store.Save("save", "key", std::string(FileSaveStore::kLargestFile, 'y')),
              SaveStore::Written::TooLarge);
    EXPECT_EQ(Said(m_store.Load("save", "key")), "next");
}

}  // namespace
}  // namespace hexfront::platform
