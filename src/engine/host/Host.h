#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/host/Archive.h"
#include "engine/host/Http.h"
#include "engine/host/SaveStore.h"

namespace hexfront {

class AudioDevice;

/// What differs from one installation to the next, as "settings.json" gives it.
struct Settings {
    /// An absolute address ending in "/".
    std::string serverUrl;
    std::string socialUrl;
    std::string chatUrl;
    std::string bannerAdUnitId;
    std::string rewardedAdUnitId;
};

struct AppVersion {
    std::string name;
    int code = 0;
};

struct MemoryUse {
    std::uint64_t usedBytes = 0;
    std::uint64_t reservedBytes = 0;
};

/// The machine under the game. The platform layer implements it, and it outlives the engine.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    virtual const Settings& GetSettings() const = 0;
    virtual AppVersion GetAppVersion() const = 0;

    /// The device's clock, in local time.
    virtual DateTime Now() const = 0;

    /// The folder that this game alone may write to.
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual SaveStore& GetSaveStore() = 0;
    virtual Http& GetHttp() = 0;

    /// Null when there is nothing to play sound on.
    virtual AudioDevice* GetAudioDevice() = 0;

    /// The resources shipped with the app.
    virtual std::shared_ptr<const Archive> BuiltInArchive() = 0;
    /// Null when the file is missing or is not an archive.
    virtual std::shared_ptr<const Archive> OpenArchive(const std::filesystem::path& file) = 0;

    /// 32 lower-case hexadecimal digits; none when the file cannot be read.
    virtual std::optional<std::string> FileMd5(const std::filesystem::path& file) = 0;

    /// False, with nothing opened, for anything but an http or https address.
    virtual bool OpenInBrowser(const std::string& url) = 0;

    /// Begins typing, with the input method's window beside `caret` (screen pixels), or ends it.
    virtual void SetTextInput(std::optional<Rect> caret) = 0;

    virtual MemoryUse GetMemoryUse() const = 0;
};

}  // namespace hexfront
