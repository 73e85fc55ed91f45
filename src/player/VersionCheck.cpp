#include "player/VersionCheck.h"

#include <optional>

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "engine/data/Json.h"
#include "engine/host/Host.h"
#include "framework/AndroidVersion.h"
#include "framework/GameRun.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "player/ResponseData.h"

namespace hexfront {
namespace {

constexpr const char* kRestartMessage = "更新が必要なリソースファイルがありましたので再起動を行います。";
constexpr const char* kBehindMessage =
    "リソースファイルを必要なバージョンに更新できませんでした。\nしばらくしてから、もう一度お試しください。";

/// Whether the player is being told that the resources stay behind. A check that meets the same case
/// meanwhile answers alike without a window of its own.
bool s_isTellingBehind = false;

/// Holds `s_isTellingBehind` for as long as the task that tells lives, however it ends.
class TellingBehind {
public:
    TellingBehind() { s_isTellingBehind = true; }
    TellingBehind(const TellingBehind&) = delete;
    TellingBehind& operator=(const TellingBehind&) = delete;
    ~TellingBehind() { s_isTellingBehind = false; }
};

TaskOf<VersionVerdict> TellAtTitleCor(std::string message, VersionVerdict verdict,
                                      std::string storePage = {}) {
    co_await WindowManager::s_instance->AddCheckWindowCor(std::move(message));
    // The host opens nothing but a web address, whatever the server has sent.
    if (!storePage.empty() && !Host::Get().OpenInBrowser(storePage)) {
        Log::Error("the store page was not opened: {}", storePage);
    }
    SceneLoader::LoadScene(SceneLoader::Scene::Title);
    co_return verdict;
}

TaskOf<VersionVerdict> StopAtTitleCor(std::string message, std::string storePage = {}) {
    return TellAtTitleCor(std::move(message), VersionVerdict::Stop, std::move(storePage));
}

TaskOf<VersionVerdict> ResourcesBehindCor(int wanted) {
    if (s_isTellingBehind) co_return VersionVerdict::ResourcesBehind;
    const TellingBehind telling;
    // The game keeps the version across its restarts, which would otherwise come round again at every tap of
    // the title while the server's manifest stays behind its own check. A restart brings the resources up
    // only when the manifest reaches the version.
    const std::optional<int> restartedFor = GameRun::Get().m_restartedForResources;
    if (restartedFor != wanted ||
        (co_await StreamingAssetManager::FetchManifestCor(nullptr, nullptr)).version >= wanted) {
        GameRun::Get().m_restartedForResources = wanted;
        co_await WindowManager::s_instance->AddCheckWindowCor(kRestartMessage);
        GameConstance::Reboot();
        co_return VersionVerdict::Play;
    }
    co_return co_await TellAtTitleCor(kBehindMessage, VersionVerdict::ResourcesBehind);
}

}  // namespace

TaskOf<VersionVerdict> CheckVersionCor() {
    const std::optional<ResponseData> response =
        FromJson<ResponseData>(co_await StreamingAssetManager::LoadURLText(GameConstance::RESPONSE_URL()));
    if (!response) co_return co_await StopAtTitleCor("更新チェックデータの取得に失敗しました。");
    if (!response->msg.empty()) co_return co_await StopAtTitleCor(response->msg);
    if (AndroidVersion::GetVersionCode() < response->androidVersion) {
        co_return co_await StopAtTitleCor("アプリの新しいバージョンの更新が必要になります。",
                                          response->androidURL);
    }
    if (StreamingAssetManager::GetInstance()->GetResVersion() < response->androidResVersion) {
        co_return co_await ResourcesBehindCor(response->androidResVersion);
    }
    co_return VersionVerdict::Play;
}

}  // namespace hexfront
