#pragma once

#include "engine/ui/Text.h"
#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

/// The title screen, and the login that leads from it into the game.
class SceneLogin : public SceneBaseScript {
public:
    static void Describe(Fields<SceneLogin>& fields);

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    void OnClickLogin();
    /// Straight into the tutorial, without a login. Nothing is stored until there has been one.
    void Signin();

private:
    void Awake() override;

    Task LoginCor();
    /// Whether every package is as the server lists it. If not, the player is asked to restart.
    static TaskOf<bool> CheckPackagesCor();
    static Task AgreeCor();
    static Task WelcomeCor();
    static Task GoTutorial();

    Task LoadingAnimCor();
    void Unlock();

    Ref<Text> m_versionText;
    Ref<Text> m_resVersionText;
    Ref<Text> m_betaText;
    Ref<Object> m_loadingImageRectT;
    Ref<Text> m_loadingText;
    TaskHandle m_loadingAnim;
    /// Set while a login runs.
    bool m_isLock = false;
};

}  // namespace hexfront
