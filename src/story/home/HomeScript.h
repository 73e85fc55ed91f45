#pragma once

#include <array>
#include <string>

#include "assets/StreamingAssetManager.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Widgets.h"
#include "framework/screens/SceneBaseScript.h"
#include "units/items/DigitRow.h"

namespace hexfront {

class CharaImageScript;
class CharaMessageWindow;
class EventButtonScript;
struct HomeSceneReceiveData;

/// The hub: the player's plate, the clock, the home character, and a button for every other screen.
class HomeScript : public SceneBaseScript {
public:
    static void Describe(Fields<HomeScript>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    static void ShowBanner();
    static void HideBanner();

    /// The event that the event hub is to show.
    static inline int EVENT_ID = 0;
    /// The visits since the last login.
    static inline int HomeCount = 0;

private:
    void Awake() override;

    Task BeginCor();
    void ShowPlayer(const HomeSceneReceiveData& data);
    void ShowChara(const HomeSceneReceiveData& data);
    Task CheckGiftsCor();
    Task CheckTutorialCor();
    /// The clock, which carries the server's time on by the device's.
    Task UpdateCor(DateTime connectTime);

    void OnClickChara();
    void HomeTalk() { Run(CharaMessageCor("home")); }
    Task CharaMessageCor(std::string key);

    /// Set once a visit has got past the tutorial's check.
    static inline bool IsCheckTutorialFlag = false;

    Ref<Text> m_playerNameText;
    Ref<Image> m_playerExpRateImage;
    DigitRow m_levelImages;
    DigitRow m_monthImages;
    DigitRow m_dayImages;
    DigitRow m_hourImages;
    DigitRow m_minuteImages;
    Ref<Image> m_hasAnyCompleteMissionImage;
    Ref<Image> m_giftNoticeImage;
    std::array<Ref<EventButtonScript>, 2> m_eventButtons;

    Ref<CharaImageScript> m_charaImage;
    Ref<CharaMessageWindow> m_charaMessageWindow;
    std::optional<TalkLines> m_charaTalks;
    bool m_isTalkLock = false;
    bool m_isLock = true;
};

}  // namespace hexfront
