/*
 * Plays the crane and the finds it brings up. AnimCor loops without end through three states: it
 * waits until a draw raises m_nextIndex, hauls for one round, raises for one, and waits again. At
 * the end of raising it starts GachaAnimCor on a copy of the stored result, which launches a find
 * per reward, bursts them and opens the result window. OpenResult then empties the store and
 * unlocks the screen for the next draw.
 */
#include "assets/StreamingAssetManager.h"
#include "framework/sound/SeManager.h"
#include "outgame/salvage/GachaEffectScript.h"
#include "outgame/salvage/GachaResultViewScript.h"
#include "outgame/salvage/GachaSceneScript.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront {
namespace {

// Answers an index into m_finds. An SSR goes out either as itself, 2, or in the disguise of an R,
// 3; whatever is neither SR nor SSR takes 0.
std::size_t ChooseFind(int rarity) {
    constexpr int kDisguisedPercent = 41;
    if (rarity < salvage_rarity::kSSR) return rarity == salvage_rarity::kSR ? 1 : 0;
    return Random::Range(0, 100) < kDisguisedPercent ? 3 : 2;
}

}  // namespace

void GachaSceneScript::LoadCraneFrames() {
    const auto load = [this](std::span<SpritePtr> frames, std::string_view prefix) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Each callback carries its own index, so a frame lands in its place whatever order
            // the pictures arrive in. The span points into the member array, which is why the
            // callback is tied to this object.
            const auto keep = [frames, i](SpritePtr frame) { frames[i] = std::move(frame); };
            StreamingAssetManager::GetInstance()->LoadOtherSprite(fmt::format("{}{:04}", prefix, i),
                                                                  {this, keep});
        }
    };
    load(m_sprites, "m24chaffee_gacha");
    load(m_sprites2, "m24chaffee_gacha3");
    load(m_sprites3, "m24chaffee_gacha3");
}

std::span<const SpritePtr> GachaSceneScript::CraneFrames() const {
    if (m_index == Crane::Hauling) return m_sprites2;
    if (m_index == Crane::Raising) return m_sprites3;
    return m_sprites;
}

// The crane only changes what it does at the end of a round of frames, so that it never jumps.
Task GachaSceneScript::AnimCor() {
    constexpr float kFrameSeconds = 0.15F;
    constexpr float kOpenChestSeconds = 1;
    while (true) {
        // The frames are chosen once per round, so a state set at the end of one round shows from
        // the start of the next.
        const std::span<const SpritePtr> frames = CraneFrames();
        // The last frame is left out here and shown below, so that the state changes while it is
        // on screen.
        for (const SpritePtr& frame : frames.first(frames.size() - 1)) {
            m_animImage->SetSprite(frame);
            co_await Seconds(kFrameSeconds);
        }
        m_animImage->SetSprite(frames.back());

        if (m_index == Crane::Raising) {
            m_index = Crane::Waiting;
            m_nextIndex = false;
            // The finds appear about 1.65 seconds after hauling is set: 0.15 for the rest of the
            // last frame, 4 * 0.15 for the hauling round and 6 * 0.15 for raising up to its last
            // frame.
            if (GachaResultData) Run(GachaAnimCor(*GachaResultData));
            co_await Seconds(kOpenChestSeconds);
        } else if (m_index == Crane::Hauling) {
            m_index = Crane::Raising;
        } else if (m_nextIndex) {
            m_index = Crane::Hauling;
            // Runs beside the crane; its splashes take a second, and awaiting them would freeze
            // the picture.
            Run(WaterSECor());
        }
        co_await Seconds(kFrameSeconds);
    }
}

Task GachaSceneScript::WaterSECor() {
    constexpr int kSplashes = 10;
    constexpr float kInterval = 0.1F;
    for (int i = 0; i < kSplashes; ++i) {
        SeManager::GetInstance()->PlaySeRandomPitch(fmt::format("water{}", Random::Range(1, 4)));
        co_await Seconds(kInterval);
    }
    SeManager::GetInstance()->PlaySe("fishing_get");
}

Task GachaSceneScript::GachaAnimCor(hexfront::GachaResultData result) {
    constexpr float kLaunchInterval = 0.1F;
    constexpr float kSecondsToBurst = 0.8F;
    constexpr float kSecondsToAdmireOne = 2.2F;
    constexpr float kSecondsToAdmireTen = 2.7F;

    std::vector<Ref<Object>> finds;
    for (const GachaRewardData& reward : result.rewards) {
        // The size before the push is the new find's number: 0 for the first, 9 for the tenth.
        finds.push_back(Launch(static_cast<int>(finds.size()), reward.rarity));
        co_await Seconds(kLaunchInterval);
    }
    // Long enough for the last find to land. Of ten, the last leaves at 0.9 seconds and lands at
    // 1.7, and they burst at 1.8.
    co_await Seconds(kSecondsToBurst);
    for (const Ref<Object>& find : finds) find->Get<GachaEffectScript>()->Up();
    co_await Seconds(finds.size() == 1 ? kSecondsToAdmireOne : kSecondsToAdmireTen);
    OpenResult(result, finds);
}

Ref<Object> GachaSceneScript::Launch(int number, int rarity) {
    const Ref<Object> original = &m_finds[ChooseFind(rarity)]->GetObject();
    const Ref<Object> find = original->Clone(original->Parent());
    // The clone is taken from a hidden original, so it has to be switched on. It sets out from
    // where that original stands.
    find->SetActive(true);
    SeManager::GetInstance()->PlaySeRandomPitch("fishing_get");
    Run(ItemMoveCor(find, PyramidSlot(number)));
    return find;
}

Vec2 GachaSceneScript::PyramidSlot(int number) {
    constexpr Vec2 kBase{250, -270};
    constexpr float kStep = 140;
    constexpr Vec2 kNextRow{0.5F, 0.7F};
    int row = 0;
    // Rows hold 4, 3, 2 and 1. Number 5 passes the first row and becomes 1 in row 1, at (250 + 140
    // * 1.5, -270 + 140 * 0.7) = (460, -172). From number 10 on, finds line up in a fifth row.
    for (int width = 4; width > 0 && number >= width; --width, ++row) number -= width;
    return kBase + kStep * (Vec2(number, 0) + kNextRow * static_cast<float>(row));
}

Task GachaSceneScript::ItemMoveCor(Ref<Object> obj, Vec2 goalPos) {
    constexpr float kSeconds = 0.8F;
    co_await Tween(kSeconds, [obj, goalPos](float t) {
        constexpr Vec2 kDrift{1600, 1200};
        constexpr float kPullFrom = 0.75F;
        const Vec2 drifted = obj->AnchoredPosition() + kDrift * Time::Delta();
        // Up to three quarters of the time the pull is 0 and the find just drifts. Then the pull
        // grows, to a half at t = 0.875 and to 1 at the end, which sets the find on its goal
        // wherever the drift had taken it.
        obj->SetAnchoredPosition(Lerp(drifted, goalPos, Clamp01((t - kPullFrom) / (1 - kPullFrom))));
    });
    SeManager::GetInstance()->PlaySeRandomPitch("pop");
}

void GachaSceneScript::OpenResult(const hexfront::GachaResultData& result,
                                  const std::vector<Ref<Object>>& finds) {
    // The list is captured by value, because the coroutine that owns it ends long before the
    // player closes the window.
    const auto close = [this, finds] {
        m_reslutWindow->Hide();
        CSVTalkScript::GetInstance()->CallTrigger("CloseGachaResult");
        for (const Ref<Object>& find : finds) {
            // A find with nothing inside has already destroyed itself in its effect, so its
            // reference may be empty by now.
            if (find) find->Destroy();
        }
    };
    m_reslutWindow->SetData(result, finds);
    m_reslutWindow->SetOnClickFunc({this, close});
    GachaResultData.reset();
    // The view is brought up to date before the lock opens, so the buttons come back with prices
    // and ticket flags that follow the draw.
    _UpdateView();
    SetLock(false);
}

}  // namespace hexfront
