/*
 * Ends each audio frame: the sources hand over their changes first, and only then is the device
 * updated, if there is one.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "engine/scene/ComponentType.h"

namespace hexfront {

void AudioSystem::Update() {
    for (AudioSource* source : Listing<AudioSource>::All()) source->EndFrame();
    if (AudioDevice* device = Host::Get().GetAudioDevice()) device->Update();
}

void RegisterAudioComponents() {
    ComponentType::Register<AudioSource>("AudioSource");
}

}  // namespace hexfront
