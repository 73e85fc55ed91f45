/*
 * Builds the server's addresses and fetches texts from it, asking the player to confirm before
 * each new attempt. A failed GET goes from WebRequsetCor through FailureMessage, which picks the
 * words, to ShowErrorCor, which picks the window. The loop goes on when that window is closed.
 */
#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "engine/host/Host.h"
#include "framework/debug/DebugLog.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/ui/ub.h"

namespace hexfront {

std::string StreamingAssetManager::GetBasePath() {
    return GameConstance::BASE_URL();
}

std::string StreamingAssetManager::GetPackageUrl(const std::string& name) {
    // Nothing is put between the base path and the folder, so the base path must end with its own
    // slash.
    return fmt::format("{}AssetBundleData/{}/{}", GetBasePath(), GetOS(), name);
}

TaskOf<std::string> StreamingAssetManager::WebRequsetCor(std::string url, Callback<float> callbackProgress,
                                                         Ref<Object> onErrorObj) {
    while (true) {
        const std::unique_ptr<HttpRequest> request = Host::Get().GetHttp().Get(url);
        while (!request->IsDone()) {
            // Progress is reported while the request runs and not after it is done, so a caller
            // must not wait for a final 1.
            callbackProgress(request->Progress());
            co_await NextFrame();
        }
        if (request->Result() == HttpResult::Success) co_return request->Text();

        Log::Warning("GET {}: {}", url, request->Error());
        DebugLog::Print(request->Result() == HttpResult::ConnectionError
                            ? fmt::format("{} {}", request->ResponseCode(), url)
                            : request->Error());
        // Waiting here keeps a lasting failure from sending requests in a tight loop.
        co_await ShowErrorCor(onErrorObj, FailureMessage(request->Failure(), request->ResponseCode()));
    }
}

// The operator looks each reason up in the hosting guide, so a new one goes into its table too.
std::string StreamingAssetManager::FailureMessage(HttpFailure failure, int responseCode) {
    constexpr std::string_view kNetworkError =
        "通信エラーが発生しました。\nネットワーク状況をお確かめください";
    // The three data failures carry no response code, as the trouble lies in what was received.
    // The others include it: a failed connection with code 0 ends in "(0)".
    switch (failure) {
        case HttpFailure::ErrorStatus:
            return fmt::format("{}\nサーバーからエラーが返されました（{}）", kNetworkError, responseCode);
        case HttpFailure::TooLong: return DataErrorMessage("受信したデータが大きすぎます");
        case HttpFailure::NotStored: return DataErrorMessage("受信したデータを保存できませんでした");
        case HttpFailure::Undecodable: return DataErrorMessage("受信したデータを展開できませんでした");
        case HttpFailure::None:
        case HttpFailure::Connection: break;
    }
    return fmt::format("{}({})", kNetworkError, responseCode);
}

std::string StreamingAssetManager::DataErrorMessage(const std::string& error) {
    return "データ取得に失敗しました。\nネットワーク状況をお確かめください\n" + error;
}

Task StreamingAssetManager::ShowErrorCor(Ref<Object> window, std::string message) {
    if (window) return OnErrorCor(window, std::move(message));
    return WindowManager::s_instance->AddCheckWindowCor(std::move(message));
}

Task StreamingAssetManager::OnErrorCor(Ref<Object> obj, std::string text) {
    obj->SetActive(true);
    // The button merely hides the window, and the wait below notices that. Both children must
    // exist, since they are used without a check.
    ub::SetOnClickListener(*ub::SearchChildButton(*obj, "button"), {obj, [obj] { obj->SetActive(false); }});
    ub::SearchChildText(*obj, "msgText")->SetText(text);
    // A window destroyed while it is open counts as closed, so the waiting request is not stuck.
    co_await Until([obj] { return !obj || !obj->IsActive(); });
}

}  // namespace hexfront
