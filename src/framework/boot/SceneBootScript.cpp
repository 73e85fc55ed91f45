/*
 * Runs the start of the game as one coroutine, BootLoadCor, which Awake launches. It brings in the
 * persistent scene, downloads packages, readies the tables, builds the shared panels, applies the
 * saved settings, then loads the title and destroys its own object. The order matters, since later
 * steps use managers that must exist by then. The boot's questions and the cache question share
 * one panel, and m_question together with StreamingAssetManager::IsPause decides which of them is
 * on it.
 */
#include "framework/boot/SceneBootScript.h"

#include <cmath>

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/input/Input.h"
#include "framework/boot/SharedPanelNames.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/BgmManager.h"
#include "player/ConnectionManager.h"

namespace hexfront {
namespace {

// One shared panel to build. `status` is the progress text shown meanwhile and falls back to the
// template name; the last entry overrides it to read "Touch Effect".
struct SharedPanel {
    std::string_view name;
    std::string_view status = name;
    bool isActive = true;
};

/// In the order in which they are built, which is also the order in which they are drawn.
constexpr SharedPanel kSharedPanels[]{
    {shared_panel::kItemValueList},
    {shared_panel::kCharaGetWindow},
    {shared_panel::kPlatoonList},
    {shared_panel::kUnitList},
    {.name = shared_panel::kSceneNameText, .isActive = false},
    {shared_panel::kBackButton},
    {shared_panel::kTalkSystem},
    {shared_panel::kSelectWindow},
    {shared_panel::kWindowManager},
    {shared_panel::kNoticeWindowManager},
    {shared_panel::kMaskImage},
    {shared_panel::kOuterImage},
    {shared_panel::kTouchEffect, "Touch Effect"},
};

}  // namespace

void SceneBootScript::Describe(Fields<SceneBootScript>& fields) {
    fields.Add("text", &SceneBootScript::m_text)
        .Add("messageObj", &SceneBootScript::m_messageObj)
        .Add("messageText", &SceneBootScript::m_messageText)
        .Add("progressImage", &SceneBootScript::m_progressImage)
        .Add("rightButton", &SceneBootScript::m_rightButton)
        .Add("anyButton", &SceneBootScript::m_anyButton)
        .Add("leftButton", &SceneBootScript::m_leftButton)
        .Add("isEnableDebug", &SceneBootScript::m_isEnableDebug)
        .Add("downloadRotateImageRectT", &SceneBootScript::m_downloadRotateImageRectT)
        .Add("checkWindowObj", &SceneBootScript::m_checkWindowObj)
        .Add("chacheResetButton", &SceneBootScript::m_chacheResetButton)
        .Checks(Takes<Button>(From(&SceneBootScript::m_checkWindowObj).Named("button")))
        .Checks(Takes<Text>(From(&SceneBootScript::m_checkWindowObj).Named("msgText")));
}

std::string SceneBootScript::ToSizeText(int size) {
    constexpr int kKilo = 1024;
    if (size < kKilo) return fmt::format("{}Byte", size);
    const bool isMega = size >= kKilo * kKilo;
    // Rounds to tenths of the unit, and a zero tenth is left out: 1536 gives 15 and "1.5KB",
    // 2097152 gives 20 and "2MB". The unit is chosen before rounding, so 1048575 reads "1024KB".
    // Multiplying by 10.0 keeps the product out of int, where a large size would overflow.
    const long tenths = std::lround(size * 10.0 / (isMega ? kKilo * kKilo : kKilo));
    const std::string decimal = tenths % 10 != 0 ? fmt::format(".{}", tenths % 10) : "";
    return fmt::format("{}{}{}", tenths / 10, decimal, isMega ? "MB" : "KB");
}

void SceneBootScript::Awake() {
    Input::SetMultiTouch(false);
    Log::SetEnabled(m_isEnableDebug);
    m_messageObj->SetActive(false);
    m_anyButton->SetActive(false);
    m_chacheResetButton->SetOnClick({this, &SceneBootScript::AskToDeleteCache});
    // Holds until ApplySettings puts in the saved frame rate.
    Time::SetTargetFrameRate(30);
    SceneLoader::Reset();
    Run(BootLoadCor());
}

Task SceneBootScript::BootLoadCor() {
    m_text->SetText("アセット情報読み込み中...");
    // Loaded on top of the boot scene, so that this object stays alive to carry on.
    const SceneLoadPtr persistentLayer = Scenes::Load("Component", SceneMode::OnTop);
    m_text->SetText("コンポーネント読み込み中...");
    co_await FollowLoadCor(persistentLayer);
    m_text->SetText("リソース読み込み準備中...");
    // The manager is not taken for granted when the scene's load ends; the steps below call it
    // without a check.
    co_await Until([] { return static_cast<bool>(StreamingAssetManager::GetInstance()); });

    co_await FetchPackagesCor();
    co_await LoadTablesCor();
    co_await BuildSharedPanelsCor();
    ApplySettings();

    const std::optional<std::string> betaText =
        co_await StreamingAssetManager::GetInstance()->LoadText("isbeta");
    // Only a text with something in it turns beta on. A missing text and an empty one both count
    // as no.
    ConnectionManager::GetInstance()->SetBeta(!betaText.value_or("").empty());
    m_text->SetText("");
    m_progressImage->SetFillAmount(0);

    // The title must not take the screen from under the cache question, which would leave the pause set.
    co_await Until([] { return !StreamingAssetManager::IsPause; });
    // Hidden once no cache question is open, so that none can be opened while the title loads.
    m_chacheResetButton->SetActive(false);
    m_text->SetText("タイトル読み込み中");
    // Without a load there is nothing to follow, and the boot object goes away all the same.
    if (const SceneLoadPtr load = SceneLoader::LoadScene(SceneLoader::Scene::Title))
        co_await FollowLoadCor(load);
    GetObject().Destroy();
}

// Holds the scene back until its progress reaches kReady, then lets it activate. The bar is scaled
// by kReady, so it is full at that moment and not only at a progress of 1.
Task SceneBootScript::FollowLoadCor(SceneLoadPtr load) {
    load->AllowActivation(false);
    co_await Until([this, load] {
        m_progressImage->SetFillAmount(load->Progress() / SceneLoad::kReady);
        return load->Progress() >= SceneLoad::kReady;
    });
    load->AllowActivation(true);
}

Task SceneBootScript::FetchPackagesCor() {
    const Ref<StreamingAssetManager> assets = StreamingAssetManager::GetInstance();
    // After a failed download the check begins again, as the title's does: the server may have been updated
    // in the meantime, and then only its new manifest tells what it serves. The player, who has just chosen
    // to go on, is asked again only when the new check needs more than was agreed to.
    int agreedSize = 0;
    while (true) {
        m_text->SetText("更新ファイルチェック中...");
        m_progressImage->SetFillAmount(0);
        const UpdateCheck check =
            co_await assets->CheckUpdateCor({this, &SceneBootScript::TurnSpinner}, m_checkWindowObj);
        // A total of 0 asks nothing, since agreedSize starts at 0. After a yes to 50MB, a new
        // check that needs 30MB goes straight on, while one that needs 60MB asks again and raises
        // the agreed size.
        if (check.total > agreedSize) {
            co_await AskToDownloadCor(check.total);
            agreedSize = check.total;
        }
        if (co_await assets->LoadCor({this, &SceneBootScript::ShowPackageProgress},
                                     {this, &SceneBootScript::AskToResume}, m_checkWindowObj))
            break;
    }
    m_text->SetText("リソース読み込み中...");
    co_await Until([assets] { return assets->IsReady(); });
}

// Returns only when the player accepts. After a decline it waits for a tap anywhere and asks
// again, with fresh answers in each round.
Task SceneBootScript::AskToDownloadCor(int totalSize) {
    while (true) {
        Answer<bool> isEnter;
        Ask({ToSizeText(totalSize) + "の更新ファイルのダウンロードが必要です。", isEnter.With(true),
             isEnter.With(false)});
        if (co_await isEnter) co_return;

        Answer<> anyTap;
        OnAnyTap(anyTap);
        co_await anyTap;
    }
}

Task SceneBootScript::LoadTablesCor() {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    tables->Init();
    m_text->SetText("データベース準備中...");
    co_await Until([tables] { return tables->IsReady(); });
}

Task SceneBootScript::BuildSharedPanelsCor() {
    const Ref<Object> layer = Object::Find("UILayer");
    for (const SharedPanel& panel : kSharedPanels) {
        m_text->SetText(panel.status);
        // Waiting for each panel before starting the next is what keeps the build order the same
        // as the table's.
        co_await SceneLoader::LoadUICor(std::string(panel.name), layer, panel.isActive);
    }
}

void SceneBootScript::ApplySettings() {
    const SystemSaveData settings = ConnectionManager::GetInstance()->GetSystemSaveData();
    Log::Info("MASTER:{} BGM:{} SE:{}", settings.Master, settings.Bgm, settings.Se);
    BgmManager::SetVolume("Master", settings.Master);
    BgmManager::SetVolume("BGM", settings.Bgm);
    BgmManager::SetVolume("SE", settings.Se);
    Time::SetTargetFrameRate(settings.FrameRate);
}

// Keeps the question in m_question until it is answered, so that it can be shown again after the
// cache question has borrowed the panel.
void SceneBootScript::Ask(Question question) {
    const auto answered = [this](const Action& action) -> Action {
        return {this, [this, action] {
                    // Cleared before the action runs: if the action asks something new, clearing
                    // afterwards would wipe that out.
                    m_question.reset();
                    action();
                }};
    };
    m_question = {std::move(question.message), answered(question.onAccept), answered(question.onDecline)};
    // While the cache question is up, the new one is only stored. Declining the cache question
    // then shows it.
    if (!StreamingAssetManager::IsPause) ShowQuestion(*m_question);
}

void SceneBootScript::ShowQuestion(const Question& question) {
    const auto hideAnd = [this](const Action& action) -> Action {
        return {this, [this, action] {
                    // The panel is hidden before the action, because the action may show another
                    // question, as declining the cache question does. The other order would hide
                    // that one at once.
                    m_messageObj->SetActive(false);
                    action();
                }};
    };
    m_messageText->SetText(question.message);
    m_rightButton->SetOnClick(hideAnd(question.onAccept));
    m_leftButton->SetOnClick(hideAnd(question.onDecline));
    m_messageObj->SetActive(true);
}

// There is no way to give up: declining only puts the question away until the next tap.
void SceneBootScript::AskToResume(const Action& cancel, const Action& enter, const Action& resume) {
    const Action decline{
        this, [this, cancel, resume] {
            cancel();
            // From the first decline on, `resume` stands in for `enter` in every later round, and
            // `cancel` runs again at each further decline.
            OnAnyTap({this, [this, cancel, resume] { AskToResume(cancel, resume, resume); }});
        }};
    Ask({"ダウンロードに失敗しました。再開しますか？", enter, decline});
}

void SceneBootScript::AskToDeleteCache() {
    // The pause makes Ask hold back its question and keeps BootLoadCor from loading the title. The
    // flag is static and does not reset with this object, so both answers clear it.
    StreamingAssetManager::IsPause = true;
    const Action accept = [] {
        StreamingAssetManager::IsPause = false;
        GameConstance::RemoveCacheReboot();
    };
    const Action decline{this, [this] {
                             StreamingAssetManager::IsPause = false;
                             if (m_question) ShowQuestion(*m_question);
                         }};
    // Goes past Ask on purpose of state: m_question must still hold the boot's question for the
    // decline to bring back.
    ShowQuestion({"リソースキャッシュを削除しますか？", accept, decline});
}

void SceneBootScript::OnAnyTap(Action action) {
    m_anyButton->SetActive(true);
    m_anyButton->SetOnClick({this, [this, action] {
                                 // Hidden first, so that an action which arms the button again
                                 // does not have it switched off afterwards.
                                 m_anyButton->SetActive(false);
                                 action();
                             }});
}

void SceneBootScript::TurnSpinner(float progress) {
    // One full turn per package, as the progress is that of the current package alone: 0.25 is 90
    // degrees.
    m_downloadRotateImageRectT->SetAngle(progress * 360);
}

void SceneBootScript::ShowPackageProgress(int index, float progress, int count) {
    Log::Info("{} {}", index, progress);
    // `index` counts from 0. Halfway through the second of four packages, (0.5 + 1) / 4 fills the
    // bar to 0.375.
    m_progressImage->SetFillAmount((progress + static_cast<float>(index)) / static_cast<float>(count));
    TurnSpinner(progress);
}

}  // namespace hexfront
