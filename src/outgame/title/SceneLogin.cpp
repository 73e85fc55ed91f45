/*
 * Runs the title screen and the login that leads on from it. A press locks the screen and starts
 * LoginCor, which takes the response check, the package check, the login, the rules and, for a new
 * player, the name and the tutorial question in that order. Unlock reopens the screen where
 * another try is possible; the other paths end in a restart notice or in tutorial_road.
 */
#include "outgame/title/SceneLogin.h"

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "engine/host/Host.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "outgame/profile/NameEntry.h"
#include "outgame/title/TutorialRoad.h"
#include "player/ConnectionManager.h"
#include "story/home/HomeScript.h"
#include "story/home/OutwardLinks.h"
#include "story/talk/CSVTalkScript.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void SceneLogin::Describe(Fields<SceneLogin>& fields) {
    fields.Add("versionText", &SceneLogin::m_versionText)
        .Add("resVersionText", &SceneLogin::m_resVersionText)
        .Add("betaText", &SceneLogin::m_betaText)
        .Add("loadingImageRectT", &SceneLogin::m_loadingImageRectT)
        .Add("loadingText", &SceneLogin::m_loadingText)
        .Method("OnClickLogin", &SceneLogin::OnClickLogin)
        .Method("Signin", &SceneLogin::Signin);
}

void SceneLogin::Awake() {
    m_betaText->SetActive(ConnectionManager::GetInstance()->IsBeta());
    BgmManager::GetInstance()->PlayBgm("Star_Memories");
    m_versionText->SetText("Client Code" + Host::Get().GetAppVersion().name);
    m_resVersionText->SetText(
        fmt::format("Res Code {}", StreamingAssetManager::GetInstance()->GetResVersion()));
    HomeScript::HomeCount = 0;

    // A failed version check comes back here from any screen.
    HomeScript::HideBanner();
    ItemValueViewerListScript::GetInstance()->Hide();
}

bool SceneLogin::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    // During a login events count as handled without effect, so a second Enter event doesn't start
    // another LoginCor.
    if (m_isLock) return true;
    const Ref<WindowManager> windows = WindowManager::GetInstance();
    switch (type) {
        case ButtonEventType::Enter: OnClickLogin(); return true;
        case ButtonEventType::Type_1:
            windows->AddYesNoWindow("キャッシュ削除を行いますか？\n(リソース確認しなおします。)",
                                    &GameConstance::RemoveCacheReboot);
            return true;
        case ButtonEventType::Type_2: AskToOpenSocialPage(); return true;
        case ButtonEventType::Type_5: AskToOpenChatPage(); return true;
        // The cases that break share the decide sound below. Those above return without it, and
        // for Enter LoginCor plays it.
        case ButtonEventType::Option: windows->AddHomeOptionWindow(); break;
        case ButtonEventType::Credit: windows->AddNoticeTextWindowWithExternalText("credit"); break;
        case ButtonEventType::Type_3: windows->AddNoticeRuleWindow(); break;
        case ButtonEventType::Type_4: windows->AddNoticePolicyWindow(); break;
        default: return false;
    }
    SeManager::GetInstance()->PlayDecide();
    return true;
}

void SceneLogin::OnClickLogin() {
    m_isLock = true;
    Run(LoginCor());
}

void SceneLogin::Signin() {
    SeManager::GetInstance()->PlayDecide();
    Run(GoTutorial());
}

Task SceneLogin::LoginCor() {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    SeManager::GetInstance()->PlayDecide();
    // The handle is kept because the animation has no end of its own and Unlock must be able to
    // stop it.
    m_loadingAnim = Run(LoadingAnimCor());

    // A true here ends the attempt and frees the screen for another press.
    if (co_await service->CheckResponse()) co_return Unlock();
    // No Unlock on this way out: the restart notice is already up, and the screen stays locked
    // behind it.
    if (!co_await CheckPackagesCor()) co_return;

    // Going on without the save would begin a new game over it.
    const LoginResult result = co_await service->LoginSend();
    if (result == LoginResult::Unreadable) co_return Unlock();

    // Asked of new and returning players alike, and before the name entry, so nobody gets past
    // this line without having agreed.
    if (!service->IsAgreeRule()) co_await AgreeCor();
    // WelcomeCor chooses its own way into tutorial_road, so a new player doesn't reach Resume.
    if (result == LoginResult::NewPlayer) co_return co_await WelcomeCor();
    co_await CSVTalkScript::GetInstance()->TransitionOutCor();
    tutorial_road::Resume();
}

TaskOf<bool> SceneLogin::CheckPackagesCor() {
    const UpdateCheck check = co_await StreamingAssetManager::GetInstance()->CheckUpdateCor(nullptr, nullptr);
    // A total of 0 lets the login go on. With any other total the notice gets Reboot as its
    // action, and false is returned without waiting for the player to press.
    if (check.total == 0) co_return true;
    WindowManager::GetInstance()->AddNoticeWindow(
        "更新が必要なリソースファイルがありましたので再起動を行います。", &GameConstance::Reboot);
    co_return false;
}

Task SceneLogin::AgreeCor() {
    Answer<> agreed;
    // The Answer itself is passed as the action. AddRuleWindow closes the dialog before it runs
    // that action, so SetRule is reached after a press on agree and with the dialog gone.
    WindowManager::GetInstance()->AddRuleWindow(agreed);
    co_await agreed;
    ConnectionManager::GetInstance()->SetRule();
}

Task SceneLogin::WelcomeCor() {
    // Comes before the tutorial question, so a player who skips the tutorial has been through the
    // name entry too.
    co_await EnterPlayerNameCor();
    Log::Info("PlayerName {}", ConnectionManager::GetInstance()->GetPlayerName());

    Answer<bool> isTutorialSkip;
    WindowManager::GetInstance()->AddYesNoWindow("チュートリアルをスキップしますか？",
                                                 isTutorialSkip.With(true), isTutorialSkip.With(false));
    if (co_await isTutorialSkip) co_return tutorial_road::Skip();
    co_await GoTutorial();
}

Task SceneLogin::GoTutorial() {
    // Signin and WelcomeCor both come through here, and the transition has to finish before the
    // tutorial begins.
    co_await CSVTalkScript::GetInstance()->TransitionOutCor();
    tutorial_road::Begin();
}

Task SceneLogin::LoadingAnimCor() {
    constexpr float kDegreesPerSecond = 90;
    m_loadingImageRectT->SetActive(true);
    m_loadingText->SetText("Loading...");
    // Loops until Unlock stops the task. The angle is taken from the whole elapsed time, so uneven
    // frames don't change the speed: 0.5 seconds gives 45 degrees, and 4 seconds a full turn.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        m_loadingImageRectT->SetAngle(elapsed * kDegreesPerSecond);
        co_await NextFrame();
    }
}

void SceneLogin::Unlock() {
    // Stopped before the image and the text are put away, then the lock is lifted last, once the
    // screen looks as it did before the press.
    m_loadingAnim.Stop();
    m_loadingImageRectT->SetActive(false);
    m_loadingText->SetText("");
    m_isLock = false;
}

}  // namespace hexfront
