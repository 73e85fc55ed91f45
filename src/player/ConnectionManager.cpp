#include "player/ConnectionManager.h"

#include "engine/data/Json.h"
#include "engine/host/Host.h"
#include "framework/Kept.h"
#include "framework/dialogs/WindowManager.h"
#include "player/QuestDataReceiver.h"
#include "player/RunOn.h"
#include "player/VersionCheck.h"

namespace hexfront {
namespace {

constexpr const char* kRestoredMessage =
    "セーブデータが破損していたため、\nひとつ前のセーブデータから再開します。";
constexpr const char* kUnreadableMessage =
    "セーブデータを読み込めませんでした。\nデータは上書きせずに残してあります。";
constexpr const char* kWriteFailedMessage =
    "データの保存に失敗しました。\n端末の空き容量をお確かめください。";
constexpr const char* kTooLargeMessage =
    "データが大きくなりすぎたため、保存できませんでした。\n保存済みのデータはそのまま残してあります。";

/// What the store holds for the login.
struct StoredSave {
    enum class State { None, Sound, Restored, Unreadable };

    State state = State::None;
    std::optional<SaveData> record;
};

StoredSave ReadStoredSave() {
    using State = StoredSave::State;
    const std::string name = ConnectionManager::SAVE_PATH;
    SaveStore& store = Host::Get().GetSaveStore();
    if (!store.Exists(name)) return {};

    const std::string text = ConnectionManager::GetGameSaveData();
    // A file that cannot be read gives no text either.
    if (text.empty() && store.Load(name, name).status == SaveStore::Status::Found) return {};
    if (auto record = FromJson<SaveData>(text)) return {State::Sound, std::move(record)};

    // The damaged file is set aside first, or the next store would push it out.
    auto previous = FromJson<SaveData>(store.LoadPrevious(name, name).text);
    if (previous && store.RestorePrevious(name)) return {State::Restored, std::move(previous)};
    return {State::Unreadable};
}

TaskOf<bool> MustStopCor() {
    co_return co_await CheckVersionCor() != VersionVerdict::Play;
}

}  // namespace

void ConnectionManager::Awake() {
    // The units that were handed over before a restart have gone with the service of that time.
    if (KeepAsOnly(*this, s_instance)) QuestDataReceiver::PlatoonUnitDatum = {};
}

TaskOf<bool> ConnectionManager::CheckResponse() {
    return RunOn(this, MustStopCor());
}

TaskOf<LoginResult> ConnectionManager::LoginSend() {
    return RunOn(this, LoginCor());
}

TaskOf<LoginResult> ConnectionManager::LoginCor() {
    using State = StoredSave::State;
    const DateTime now = co_await GetTimeTaskCor();

    StoredSave stored = ReadStoredSave();
    m_isLoggedIn = stored.state != State::Unreadable;
    if (!m_isLoggedIn) {
        co_await WindowManager::s_instance->AddCheckWindowCor(kUnreadableMessage);
        co_return LoginResult::Unreadable;
    }

    if (stored.record) {
        m_saveData = std::move(*stored.record);
        m_saveData.ReadMirrors(now);
        m_saveData.Repair();
    } else {
        Log::Info("onNull");
        m_saveData = SaveData(now);
    }
    UpdateUnitList();

    if (stored.state == State::Restored)
        co_await WindowManager::s_instance->AddCheckWindowCor(kRestoredMessage);
    co_return stored.state == State::None ? LoginResult::NewPlayer : LoginResult::Existing;
}

void ConnectionManager::Save() {
    if (m_isLoggedIn) Run(SaveCor());
}

Task ConnectionManager::SaveCor() {
    // Resources that stay behind stop the login, but what the player has done so far is kept.
    const bool mustStop = co_await CheckVersionCor() == VersionVerdict::Stop;
    if (mustStop || !m_isLoggedIn) co_return;
    // A date that the next login could not read would cost the player every date of the record.
    if (!m_saveData.WriteMirrors()) co_return Log::Error("a date of the save is out of range");
    SaveGameData(ToJson(m_saveData));
}

std::string ConnectionManager::GetGameSaveData() {
    std::string text = Host::Get().GetSaveStore().Load(SAVE_PATH, SAVE_PATH).text;
    Log::Info("{}", text);
    return text;
}

void ConnectionManager::SaveGameData(const std::string& saveData) {
    Log::Info("Save!!");
    Write(SAVE_PATH, SAVE_PATH, saveData);
}

SystemSaveData& ConnectionManager::GetSystemSaveData() {
    const std::string text = Host::Get().GetSaveStore().Load(SAVE_PATH_FILE, SAVE_PATH_KEY).text;
    m_systemSaveData = FromJson<SystemSaveData>(text).value_or(SystemSaveData{});
    m_systemSaveData.Repair();
    return m_systemSaveData;
}

void ConnectionManager::SaveSystemData() {
    Log::Info("Save SystemData");
    Write(SAVE_PATH_FILE, SAVE_PATH_KEY, ToJson(m_systemSaveData));
}

void ConnectionManager::Write(const std::string& file, const std::string& key, const std::string& text) {
    using Written = SaveStore::Written;
    const Written written = Host::Get().GetSaveStore().Save(file, key, text);
    if (written == Written::Stored) return;
    const bool isTooLarge = written == Written::TooLarge;
    Log::Error("\"{}\" could not be stored{}", file, isTooLarge ? ", being too large" : "");
    // Stores come in bursts, and one notice serves them all.
    if (!m_writeFailureNotice.IsRunning()) {
        m_writeFailureNotice = Run(WindowManager::s_instance->AddCheckWindowCor(
            isTooLarge ? kTooLargeMessage : kWriteFailedMessage));
    }
}

}  // namespace hexfront
