#pragma once

#include "engine/ui/Text.h"
#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

class CharaImageScript;

/// The player's record, beside the home character.
class SceneProfileScript : public SceneBaseScript {
public:
    static void Describe(Fields<SceneProfileScript>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    /// The two ends of a share. Both bring the controls back.
    void CallbackTweetSuccsess();
    void CallbackTweetFailed(std::string_view errMsg);

private:
    void Awake() override;
    void ShowRecord();
    void ShowChara();

    Task ChangeNameCor();
    Task _ScreenShotCor();
    /// The buttons and the header, which a picture of the screen is better without.
    void SetControlsVisible(bool isVisible);

    Ref<Text> m_playerNameText;
    Ref<Text> m_playerLevelText;
    Ref<Text> m_expText;
    Ref<Text> m_stageText;
    Ref<Text> m_powerScoreText;
    Ref<Text> m_beginTimeText;
    Ref<Text> m_unitNameText;
    Ref<Text> m_unitGetText;
    Ref<CharaImageScript> m_charaImage;
    Ref<Object> m_buttonsObj;
};

}  // namespace hexfront
