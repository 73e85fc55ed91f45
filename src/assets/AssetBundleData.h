#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/Manifest.h"
#include "engine/Prelude.h"
#include "framework/CoroutineManager.h"

namespace hexfront {

/// Tells of a package's progress: its place in the manifest, how far it is from 0 to 1, and how many there
/// are.
using PackageProgress = Callback<int, float, int>;

/// Asks the player what to do about a failed download, given the actions cancel, enter and continue. The
/// download is tried again after "enter", or after "cancel" and then "continue".
using DownloadFailed = Callback<Action, Action, Action>;

/// Asks through `ask`, and ends 0.1 s after the player has chosen to go on.
Task AskToRetryCor(DownloadFailed ask);

/// One package: its way from the server into the cache, and the assets that were asked of it.
class AssetBundleData {
public:
    explicit AssetBundleData(std::string name) : Name(std::move(name)) {}

    /// Whether the cache holds exactly the file that the manifest describes.
    static bool IsCached(const Manifest::Entry& entry);

    /// Opens the package, fetching it first unless it is cached. After a failed download it asks
    /// `callbackOnFailed`, and answers false once the player has chosen to go on: the server may have changed
    /// since its manifest was read, so the caller begins again from a new one.
    TaskOf<bool> LoadCor(int length, int index, Manifest::Entry entry, PackageProgress callbackProgress,
                         DownloadFailed callbackOnFailed);

    /// Opens whatever the cache holds under this name, unchecked.
    void OpenCached();

    bool IsReady() const { return assetBundle != nullptr; }

    /// Calls back at once when the asset has been loaded before, else in a later frame; with null when the
    /// package lacks it.
    template <class T>
    void LoadAsset(const std::string& name, Callback<std::shared_ptr<const T>> callback) {
        if (!IsReady()) return callback(nullptr);
        CoroutineManager::i->Begin(WaitCor<T>(Request<T>(name), std::move(callback)));
    }

    /// The same as a task for the caller to run.
    template <class T>
    Task LoadAssetAsync(std::string name, Callback<std::shared_ptr<const T>> callback) {
        if (!IsReady()) co_return callback(nullptr);
        co_await WaitCor<T>(Request<T>(name), std::move(callback));
    }

    const std::string Name;
    PackagePtr assetBundle;

private:
    template <class T>
    const AssetRequest& Request(const std::string& name) {
        const auto known = dic.find(name);
        return (known != dic.end() ? known : dic.emplace(name, assetBundle->LoadAsync<T>(name)).first)
            ->second;
    }

    template <class T>
    static Task WaitCor(AssetRequest request, Callback<std::shared_ptr<const T>> callback) {
        co_await Until([&request] { return request.IsDone(); });
        callback(request.Result<T>());
    }

    /// Every asset that was asked for, pending or done.
    std::map<std::string, AssetRequest> dic;
};

}  // namespace hexfront
