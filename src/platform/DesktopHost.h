#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "platform/DeviceClock.h"
#include "platform/net/CurlHttp.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/FileSaveStore.h"
#include "platform/storage/LocalDisk.h"

namespace hexfront::platform {

class Window;

/// The host on a Linux desktop.
class DesktopHost final : public Host {
public:
    struct Setup {
        std::filesystem::path dataFolder;
        std::filesystem::path builtInFile;
        /// Without a window nobody sits in front of the game: it plays no sound and opens no browser.
        Window* window = nullptr;
    };

    /// Throws a `StartupError` when the built-in resources, the data folder or the settings are unusable.
    DesktopHost(const Setup& setup, const DeviceClock& clock);
    ~DesktopHost() override;

    /// Overrules the settings.
    void SetServerUrl(std::string url) { m_settings.serverUrl = std::move(url); }

    const Settings& GetSettings() const override { return m_settings; }
    AppVersion GetAppVersion() const override;
    DateTime Now() const override { return m_clock.Now(); }
    const std::filesystem::path& DataFolder() const override { return m_dataFolder; }
    SaveStore& GetSaveStore() override { return m_saveStore; }
    CurlHttp& GetHttp() override { return m_http; }
    AudioDevice* GetAudioDevice() override;
    std::shared_ptr<const Archive> BuiltInArchive() override { return m_builtIn; }
    std::shared_ptr<const Archive> OpenArchive(const std::filesystem::path& file) override;
    std::optional<std::string> FileMd5(const std::filesystem::path& file) override;
    bool OpenInBrowser(const std::string& url) override;
    void SetTextInput(std::optional<Rect> caret) override;
    MemoryUse GetMemoryUse() const override;

private:
    const DeviceClock& m_clock;
    Window* m_window;
    std::shared_ptr<const Archive> m_builtIn;
    std::filesystem::path m_dataFolder;
    DataFolderLock m_lock;
    Settings m_settings;
    LocalDisk m_disk;
    FileSaveStore m_saveStore;
    CurlHttp m_http;
    /// None until it was first asked for; null without a sound card.
    std::optional<std::unique_ptr<AudioDevice>> m_audioDevice;
};

}  // namespace hexfront::platform
