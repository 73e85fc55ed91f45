/*
 * Plays sound effects through one source and spaces out repeats of the same name. The first
 * request sounds at once; later ones queue in `table`, which FrameStepCor advances every frame.
 */
#include "framework/sound/SeManager.h"

#include <algorithm>

#include "assets/StreamingAssetManager.h"
#include "framework/Kept.h"

namespace hexfront {

void SeManager::Awake() {
    if (KeepAsOnly(*this, s_instance)) Setup();
}

void SeManager::Setup() {
    // Keeps a second call from adding another source.
    if (defaultSource) return;
    defaultSource = Object::Create("SE (default)", &GetObject())->Add<AudioSource>();
    SetAudioMixerGroup(MixerGroup::SE);
}

void SeManager::PlayCancel() {
    Log::Info("PlayerCancel");
    PlaySe("cancel");
}

Task SeManager::PlaySeCor(std::string name, bool isRandomPitch) {
    Answer<AudioClipPtr> answer;
    StreamingAssetManager::GetInstance()->LoadSE(name, answer);
    if (const AudioClipPtr clip = co_await answer) PlaySE(name, clip, isRandomPitch);
}

void SeManager::PlaySE(const std::string& name, const AudioClipPtr& clip, bool isRandomPitch) {
    const auto [entry, isFirst] = table.try_emplace(name);
    std::deque<_Info>& queue = entry->second;
    if (queue.size() > maxQueudItemCount) return Log::Info("効果音の最大登録数を超えています。name={}", name);

    // The first entry is played below and marked done, so Advance only removes it.
    queue.push_back({.Clip = clip, .IsDone = isFirst});
    if (!isFirst) return;
    defaultSource->SetPitch(isRandomPitch ? Random::Range(1.F, 1.3F) : 1);
    defaultSource->PlayOneShot(clip);
}

Task SeManager::FrameStepCor() {
    while (true) {
        for (auto& entry : table) Advance(entry.second);
        // A name stays in the table until all queues are empty, and until then a new request for
        // it counts as a repeat and waits.
        if (std::ranges::all_of(table, [](const auto& entry) { return entry.second.empty(); })) table.clear();
        co_await NextFrame();
    }
}

void SeManager::Advance(std::deque<_Info>& queue) {
    while (!queue.empty() && queue.front().IsDone) queue.pop_front();
    // Only the front entry counts frames: with a delay of 2 it plays on the third step.
    if (queue.empty() || ++queue.front().FrameCount <= delayFrameCount) return;
    defaultSource->PlayOneShot(queue.front().Clip);
    queue.pop_front();
}

}  // namespace hexfront
