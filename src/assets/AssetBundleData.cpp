/*
 * Brings one package to readiness, from the cache if the file there matches the manifest, else by
 * download. LoadCor makes a single attempt: it reports progress, opens the cached file or awaits
 * DownloadCor, and after a failure asks the player before it returns false. A download is written
 * to a temporary file and enters the cache only after its size, hash and opening have been
 * checked, so a broken transfer never replaces a cached file.
 */
#include "assets/AssetBundleData.h"

#include <filesystem>

#include "assets/StreamingAssetManager.h"
#include "engine/host/Host.h"
#include "framework/debug/DebugLog.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;

/// A download lands beside the cached file, under a name that no package can have, and is cleared away unless
/// it was moved into place.
class PartialFile {
public:
    // For the name "units" the file is ".units" in the cache folder.
    explicit PartialFile(const std::string& name)
        : m_path(StreamingAssetManager::GetBundleCachePath("." + name)) {
        std::error_code ignored;
        fs::create_directories(m_path.parent_path(), ignored);
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    // After a successful MoveTo nothing is left at this path and the removal does nothing. It also
    // runs when the coroutine is dropped halfway.
    ~PartialFile() {
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }

    const fs::path& Path() const { return m_path; }

    bool MoveTo(const fs::path& target) const {
        std::error_code error;
        fs::rename(m_path, target, error);
        return !error;
    }

private:
    fs::path m_path;
};

bool HasSize(const fs::path& file, int size) {
    std::error_code error;
    // On failure file_size returns the largest value, which a size of -1 would equal after the
    // cast, so the error is tested too. It is read after the call, as && goes from left to right.
    return fs::file_size(file, error) == static_cast<std::uintmax_t>(size) && !error;
}

/// One attempt. Null unless the right bytes came, open as a package and are now in the cache.
TaskOf<PackagePtr> DownloadCor(Manifest::Entry entry, Callback<float> onProgress) {
    const std::string url = StreamingAssetManager::GetPackageUrl(entry.name);
    // Declared before the request, so that the request is gone before the file is removed.
    const PartialFile file(entry.name);
    // More than the manifest gives could never be the right file, and a body without end would fill the disk.
    const std::unique_ptr<HttpRequest> request =
        Host::Get().GetHttp().Download(url, file.Path(), static_cast<std::size_t>(entry.size));
    while (!request->IsDone()) {
        // The transfer fills the first half of the bar: 80 percent loaded reports 0.4. LoadCor
        // reports 1 once the package is open.
        onProgress(request->Progress() * 0.5F);
        co_await NextFrame();
    }
    if (request->Result() != HttpResult::Success) {
        const bool isStatus = request->Result() == HttpResult::ProtocolError;
        DebugLog::Print(isStatus ? fmt::format("{} {}", request->ResponseCode(), url) : request->Error());
        co_return nullptr;
    }

    onProgress(0.5F);
    // The size is compared first, which spares hashing a file that was cut short.
    const bool isIntact = HasSize(file.Path(), entry.size) && Host::Get().FileMd5(file.Path()) == entry.md5;
    PackagePtr package = isIntact ? Package::Open(file.Path()) : nullptr;
    // The move comes last, so only a file that has opened as a package gets into the cache. If the
    // move fails, the attempt counts as failed.
    if (package && file.MoveTo(StreamingAssetManager::GetBundleCachePath(entry.name))) co_return package;
    DebugLog::Print("damaged " + url);
    co_return nullptr;
}

}  // namespace

// The dialog gets three callbacks. The second ends the wait at once; after the first, the
// coroutine also waits for the third.
Task AskToRetryCor(DownloadFailed ask) {
    Answer<bool> isEnter;
    Answer<> isContinue;
    ask(isEnter.With(false), isEnter.With(true), isContinue);
    if (!co_await isEnter) co_await isContinue;
    co_await Seconds(0.1F);
}

bool AssetBundleData::IsCached(const Manifest::Entry& entry) {
    const fs::path file = StreamingAssetManager::GetBundleCachePath(entry.name);
    const std::optional<std::string> md5 = StreamingAssetManager::GetInstance()->CachedFileMd5(file);
    // Logs the reason and passes the result through, so each return below explains itself in the
    // log.
    const auto verdict = [&entry](std::string_view line, bool isCurrent) {
        Log::Info("{} {}", line, entry.name);
        return isCurrent;
    };
    if (!md5) return verdict("no file", false);
    if (*md5 != entry.md5) return verdict("not match hash", false);
    if (!HasSize(file, entry.size)) return verdict("not match size", false);
    return verdict("match hash", true);
}

// True means that the package is open. False comes only after the player has answered the failure
// dialog, so a caller may start the next attempt at once.
TaskOf<bool> AssetBundleData::LoadCor(int length, int index, Manifest::Entry entry,
                                      PackageProgress callbackProgress, DownloadFailed callbackOnFailed) {
    const Referent thisTask;
    // The lambda refers to this coroutine's own variables, so the callback is bound to thisTask,
    // which lives just as long.
    const Callback<float> report{&thisTask,
                                 [&](float progress) { callbackProgress(index, progress, length); }};
    report(0);
    // A matching file that still fails to open does not end the attempt: the download follows.
    if (IsCached(entry)) OpenCached();
    if (IsReady()) co_return true;

    Log::Info("add size {}", entry.size);
    assetBundle = co_await DownloadCor(entry, report);
    if (IsReady()) {
        report(1);
        co_return true;
    }
    co_await AskToRetryCor(callbackOnFailed);
    co_return false;
}

void AssetBundleData::OpenCached() {
    // A name that is not a plain file name opens nothing and leaves assetBundle as it was.
    if (IsPlainFileName(Name)) assetBundle = Package::Open(StreamingAssetManager::GetBundleCachePath(Name));
}

}  // namespace hexfront
