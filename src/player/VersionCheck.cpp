#include "player/VersionCheck.h"

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "engine/data/Json.h"
#include "engine/host/Host.h"
#include "framework/AndroidVersion.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "player/ResponseData.h"

namespace hexfront {
namespace {

TaskOf<bool> StopAtTitleCor(std::string message, std::string storePage = {}) {
    co_await WindowManager::s_instance->AddCheckWindowCor(std::move(message));
    // The host opens nothing but a web address, whatever the server has sent.
    if (!storePage.empty() && !Host::Get().OpenInBrowser(storePage)) {
        Log::Error("the store page was not opened: {}", storePage);
    }
    SceneLoader::LoadScene(SceneLoader::Scene::Title);
    co_return true;
}

}  // namespace

TaskOf<bool> CheckVersionCor() {
    const std::optional<ResponseData> response =
        FromJson<ResponseData>(co_await StreamingAssetManager::LoadURLText(GameConstance::RESPONSE_URL()));
    if (!response) co_return co_await StopAtTitleCor("更新チェックデータの取得に失敗しました。");
    if (!response->msg.empty()) co_return co_await StopAtTitleCor(response->msg);
    if (AndroidVersion::GetVersionCode() < response->androidVersion) {
        co_return co_await StopAtTitleCor("アプリの新しいバージョンの更新が必要になります。",
                                          response->androidURL);
    }
    if (StreamingAssetManager::GetInstance()->GetResVersion() < response->androidResVersion) {
        co_await WindowManager::s_instance->AddCheckWindowCor(
            "更新が必要なリソースファイルがありましたので再起動を行います。");
        GameConstance::Reboot();
    }
    co_return false;
}

}  // namespace hexfront
