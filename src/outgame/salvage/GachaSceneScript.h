#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/ui/Image.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/Replies.h"

namespace hexfront {

class GachaButtonScript;
class GachaEffectScript;
class GachaResultViewScript;

/// The salvage screen. It offers the draws and presents them; what they yield is the game service's business.
class GachaSceneScript : public SceneBaseScript {
public:
    static void Describe(Fields<GachaSceneScript>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    void OnClickGacha();
    void OnClickTenthGacha();
    /// Offers the kind of draw that was made last.
    void OnClickOneMoreGacha();
    void OnClickBack();

    /// Where the find of that number lands: the bottom row first, each row from the left.
    static Vec2 PyramidSlot(int number);

    /// The prizes that are granted already, from the moment a draw is confirmed until its result opens.
    static inline std::optional<hexfront::GachaResultData> GachaResultData;

private:
    enum class Crane { Waiting, Hauling, Raising };

    void Awake() override;
    Task BeginCor();
    void _UpdateView();
    void _OnClickShowTable();
    void Draw(int count, bool isTicket);
    void SetLock(bool isLock);

    // ---- The presentation (GachaSceneScriptPresentation.cpp)

    void LoadCraneFrames();
    std::span<const SpritePtr> CraneFrames() const;
    Task AnimCor();
    static Task WaterSECor();
    Task GachaAnimCor(hexfront::GachaResultData result);
    Ref<Object> Launch(int number, int rarity);
    static Task ItemMoveCor(Ref<Object> obj, Vec2 goalPos);
    void OpenResult(const hexfront::GachaResultData& result, const std::vector<Ref<Object>>& finds);

    Ref<Image> m_animImage;
    Ref<GachaResultViewScript> m_reslutWindow;
    /// How many draws were made last: none, one or ten.
    int m_oldGachaType = 0;
    std::array<SpritePtr, 8> m_sprites;
    std::array<SpritePtr, 4> m_sprites2;
    std::array<SpritePtr, 7> m_sprites3;
    Ref<Object> m_canCreateUnitObj;
    Ref<Object> m_buttonsObj;
    /// The hidden originals of what flies out of the water: R, SR, SSR, and an SSR that looks like an R.
    std::array<Ref<GachaEffectScript>, 4> m_finds;
    bool m_isBeginLock = true;
    Ref<GachaButtonScript> m_oneGachaButton;
    Ref<GachaButtonScript> m_tenthGachaButton;
    Ref<Object> m_firstRareWindowObj;
    bool m_is10thTicket = false;
    bool m_isTicket = false;
    Crane m_index = Crane::Waiting;
    /// Set while a draw waits for the crane to finish.
    bool m_nextIndex = false;
    bool m_isLock = false;
};

}  // namespace hexfront
