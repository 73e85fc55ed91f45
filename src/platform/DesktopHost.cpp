#include "platform/DesktopHost.h"

#include <fstream>

#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/Process.h"
#include "platform/SettingsFile.h"
#include "platform/StartupError.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/net/Url.h"
#include "platform/storage/Md5.h"
#include "platform/storage/ZipArchive.h"
#include "platform/video/Window.h"

namespace hexfront::platform {
namespace {

std::shared_ptr<const Archive> OpenBuiltIn(const std::filesystem::path& file) {
    std::shared_ptr<const Archive> archive = ZipArchive::Open(file);
    if (!archive) {
        throw StartupError("the built-in resources " + file.string() +
                           " are missing or damaged; ./play builds them");
    }
    return archive;
}

/// Pictures, packages and downloads are blocks of megabytes that live for a while and are then let go. Left
/// to itself the allocator starts keeping such blocks on its heap once the first one is freed, and that heap
/// cannot shrink past whatever small block lies above them: the process would hold the most it ever needed.
/// A fixed threshold gives every large block pages of its own, which go back to the system when it is freed.
void ReturnLargeBlocks() {
    constexpr int kLargeBlockBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

/// Under a limit on the size of a file the system would end the game at the write that passes it, in the
/// middle of a download or a save. With the signal caught, that write fails instead, as it does on a full
/// disk, and the game says so. A caught signal is reset for any program that the game starts.
void FailWritesBeyondTheFileSizeLimit() {
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) {};
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace

DesktopHost::DesktopHost(const Setup& setup, const DeviceClock& clock)
    : m_clock(clock),
      m_window(setup.window),
      m_builtIn(OpenBuiltIn(setup.builtInFile)),
      m_dataFolder(setup.dataFolder),
      m_lock(m_dataFolder),
      m_settings(ReadSettings({m_dataFolder, setup.builtInFile.parent_path()})),
      m_saveStore(m_disk, m_dataFolder) {
    ReturnLargeBlocks();
    FailWritesBeyondTheFileSizeLimit();
}

DesktopHost::~DesktopHost() = default;

AppVersion DesktopHost::GetAppVersion() const {
    return {HEXFRONT_VERSION_NAME, HEXFRONT_VERSION_CODE};
}

// Not opened until it is needed, so that no driver's chatter buries the line of a start that is refused.
AudioDevice* DesktopHost::GetAudioDevice() {
    if (!m_audioDevice) m_audioDevice = m_window != nullptr ? OpenAlDevice::Open() : nullptr;
    return m_audioDevice->get();
}

std::shared_ptr<const Archive> DesktopHost::OpenArchive(const std::filesystem::path& file) {
    return ZipArchive::Open(file);
}

std::optional<std::string> DesktopHost::FileMd5(const std::filesystem::path& file) {
    return Md5OfFile(file);
}

bool DesktopHost::OpenInBrowser(const std::string& url) {
    if (!IsWebUrl(url)) return false;
    Log::Info("opening {}", url);
    return m_window == nullptr || LaunchProcess({"xdg-open", url});
}

void DesktopHost::SetTextInput(std::optional<Rect> caret) {
    if (m_window != nullptr) m_window->SetTextInput(caret);
}

MemoryUse DesktopHost::GetMemoryUse() const {
    std::uint64_t mapped = 0, resident = 0, shared = 0, code = 0, libraries = 0, data = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident >> shared >> code >> libraries >> data;
    const auto pageBytes = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return {.usedBytes = (resident - shared) * pageBytes, .reservedBytes = data * pageBytes};
}

}  // namespace hexfront::platform
