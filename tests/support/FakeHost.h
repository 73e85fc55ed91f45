/*
 * Answers the engine's questions about its surroundings from public fields, which a test may set
 * before or during a run. Nothing here touches the real clock, network or disk. Calls that would
 * act on the machine leave a trace in a field instead, such as the addresses opened or the place
 * of the caret.
 */
#pragma once

#include <functional>

#include "engine/host/Host.h"
#include "support/MemoryArchive.h"

namespace hexfront {

/// A host with no machine behind it. A test plugs in the parts that it needs.
class FakeHost final : public Host {
public:
    const Settings& GetSettings() const override { return settings; }
    AppVersion GetAppVersion() const override { return version; }
    DateTime Now() const override { return now; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    // The store and the network must be plugged in before they are asked for, or the run ends in
    // Plugged. The audio device below is handed out as it is, even when null.
    SaveStore& GetSaveStore() override { return *Plugged(saveStore); }
    Http& GetHttp() override { return *Plugged(http); }
    AudioDevice* GetAudioDevice() override { return audioDevice; }
    std::shared_ptr<const Archive> BuiltInArchive() override { return builtIn; }
    std::shared_ptr<const Archive> OpenArchive(const std::filesystem::path& file) override {
        return openArchive ? openArchive(file) : nullptr;
    }
    std::optional<std::string> FileMd5(const std::filesystem::path& /*file*/) override {
        return std::nullopt;
    }
    bool OpenInBrowser(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void SetTextInput(std::optional<Rect> at) override { caret = at; }
    MemoryUse GetMemoryUse() const override { return memoryUse; }

    Settings settings{.serverUrl = "http://localhost/"};
    AppVersion version{"1.2.3", 7};
    // Stands still until a test changes it, so results that depend on the date repeat.
    DateTime now{2030, 3, 5, 12, 0, 0};
    std::filesystem::path dataFolder;
    // The host does not own these three parts: whoever plugs one in keeps it alive for as long as
    // the engine may use it.
    SaveStore* saveStore = nullptr;
    Http* http = nullptr;
    AudioDevice* audioDevice = nullptr;
    // BuiltInArchive hands out this same archive, so an entry put in later is also seen by those
    // who already hold it.
    std::shared_ptr<MemoryArchive> builtIn = std::make_shared<MemoryArchive>();
    /// Opens no file unless a test says how.
    std::function<std::shared_ptr<const Archive>(const std::filesystem::path&)> openArchive;
    std::vector<std::string> openedUrls;
    std::optional<Rect> caret;
    MemoryUse memoryUse;

private:
    template <class T>
    static T* Plugged(T* part) {
        if (part == nullptr) Fatal("the test has not given the host this part");
        return part;
    }
};

}  // namespace hexfront
