/*
 * Builds on the host's configured server address and restarts the game by loading the boot scene
 * alone.
 */
#include "assets/GameConstance.h"

#include <filesystem>

#include "assets/StreamingAssetManager.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"

namespace hexfront {

std::string GameConstance::BASE_URL() {
    return Host::Get().GetSettings().serverUrl;
}

void GameConstance::Reboot() {
    const Ref<Object> persistentLayer = Object::Find("Components");
    // A doomed layer means that a restart already runs in this frame, so a second call does
    // nothing.
    if (persistentLayer && persistentLayer->IsDoomed()) return;
    Scenes::Load("Boot", SceneMode::Alone);
    if (persistentLayer) persistentLayer->Destroy();
}

void GameConstance::RemoveCacheReboot() {
    std::error_code error;
    std::filesystem::remove_all(StreamingAssetManager::GetBundleCacheFolder(), error);
    // A failed deletion is only logged; the restart follows regardless.
    if (error) Log::Error("the package cache could not be deleted: {}", error.message());
    Reboot();
}

}  // namespace hexfront
