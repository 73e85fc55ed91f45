// The save files "playerdata" and "systemdata" as the login and the options read them back from the data
// folder, repaired, and stored again.
#include "FuzzEngine.h"
#include "data/LocalDBAccesser.h"
#include "data/UnitStatus.h"
#include "engine/data/Json.h"
#include "platform/SimulatedDisk.h"
#include "platform/storage/FileSaveStore.h"
#include "player/ConnectionManager.h"

using namespace hexfront;

namespace {

/// The record as the login makes it of a stored text; none when the text is no record.
std::optional<SaveData> LogIn(const std::string& text, DateTime now) {
    // Text that does not parse gives no record. For the rest the order is fixed: the mirrors are
    // read before the repair, so that the repair sees the values they bring in. The time is passed
    // in, so that both loads of one run get the same one.
    std::optional<SaveData> record = FromJson<SaveData>(text);
    if (!record) return std::nullopt;
    record->ReadMirrors(now);
    record->Repair();
    return record;
}

/// What the rules and the screens count on in a record that has been loaded.
void RequireSound(const SaveData& record) {
    // Both ends belong to the range, and an empty list passes.
    const auto within = [](const auto& values, int low, int high) {
        return std::ranges::all_of(values, [=](int value) { return value >= low && value <= high; });
    };
    fuzz::Require(within(record.items, 0, SaveData::kMaxItemCount), "held items are within the cap");
    // Unlike items, parts have no cap here; only a negative count breaks the promise.
    fuzz::Require(within(record.unitParts, 0, std::numeric_limits<int>::max()),
                  "held parts are not negative");
    fuzz::Require(record.PlayerExp >= 0, "the player's experience is not negative");
    fuzz::Require(LocalDBAccesser::GetInstance()->GetUnitSkin(record.HomeUnitId, record.HomeUnitSkinIndex),
                  "the home character is a unit in one of its looks");
    for (const PlatoonData& platoon : record.platoons) {
        // Slots are indexes into the unit array, so with three units the highest one allowed is 2.
        // The size is made an int before 1 is taken off, which gives -1 for an empty array instead
        // of a wrapped unsigned number.
        fuzz::Require(within(platoon.ids, PlatoonData::kEmpty, static_cast<int>(record.unitArray.size()) - 1),
                      "a platoon holds unit slots");
    }
    for (const UnitData& unit : record.unitArray) {
        fuzz::Require(unit.exp >= 0 && unit.friendShipPoint >= 0 && unit.breakthroughCount >= 0 &&
                          within(unit.SkillLevel, 0, UnitData::kMaxSkillLevel),
                      "a unit's growth is in range");
        // The result is dropped: the call is there to run the calculation on whatever growth the
        // record holds. Slots that are not enabled are skipped.
        if (unit.IsEnable()) unit.CalcStatus();
    }
}

}  // namespace

// Puts the same bytes under both file names, so that each input is tried as settings and as a
// player's record. The settings are checked first, because the run ends early when the record does
// not parse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine::Get();
    // A fixed time keeps the run repeatable: the same input gives the same record on every replay.
    const DateTime now(2030, 3, 5, 12, 0, 0);
    platform::SimulatedDisk disk;
    platform::FileSaveStore store(disk, platform::SimulatedDisk::kFolder);
    for (const char* file : {ConnectionManager::SAVE_PATH, ConnectionManager::SAVE_PATH_FILE}) {
        fuzz::Require(disk.Write(std::filesystem::path(platform::SimulatedDisk::kFolder) / file,
                                 fuzz::AsText(data, size)),
                      "the data folder takes the file");
    }

    const SaveStore::Loaded settingsText =
        store.Load(ConnectionManager::SAVE_PATH_FILE, ConnectionManager::SAVE_PATH_KEY);
    // Settings that do not parse fall back to the defaults, while a player's record that does not
    // parse is given up below. Either way the settings pass through the repair before they are
    // checked.
    SystemSaveData settings = FromJson<SystemSaveData>(settingsText.text).value_or(SystemSaveData{});
    settings.Repair();
    for (const int volume : {settings.Master, settings.Bgm, settings.Se}) {
        fuzz::Require(volume >= 0 && volume <= SystemSaveData::kMaxVolume, "a volume is within its range");
    }
    fuzz::Require(settings.FrameRate == 15 || settings.FrameRate == 30 || settings.FrameRate == 60,
                  "the frame rate is one of the three");

    const SaveStore::Loaded saveText = store.Load(ConnectionManager::SAVE_PATH, ConnectionManager::SAVE_PATH);
    std::optional<SaveData> record = LogIn(saveText.text, now);
    if (!record) return 0;
    RequireSound(*record);

    // A record that has been stored loads as it was stored.
    fuzz::Require(record->WriteMirrors(), "a record's dates can all be stored");
    // Written out only after WriteMirrors, so that the text holds the mirrors of the current
    // dates. This text is both what is stored and what the reloaded record is measured against.
    const std::string stored = ToJson(*record);
    fuzz::Require(store.Save(ConnectionManager::SAVE_PATH, ConnectionManager::SAVE_PATH, stored) ==
                      SaveStore::Written::Stored,
                  "a record is stored");
    // The second load takes the same path as the first, repair included, so a repair that changes
    // an already repaired record shows up as a difference.
    const std::optional<SaveData> again =
        LogIn(store.Load(ConnectionManager::SAVE_PATH, ConnectionManager::SAVE_PATH).text, now);
    fuzz::Require(again.has_value(), "a stored record loads");
    SaveData reloaded = *again;
    // Called here as it was before the first text was made, so that both texts come from records
    // prepared alike.
    reloaded.WriteMirrors();
    // Comparing the texts covers every field that ToJson writes, without naming them one by one.
    fuzz::Require(ToJson(reloaded) == stored, "a stored record loads as it was stored");
    return 0;
}
