/*
 * Loads a talk script by name, parses it and runs its commands one after another in a task. The
 * Check and CheckCor calls filter out seen scripts, and Begin does not; all of them meet in Load,
 * which starts _BeginCor. That leads to Play and the command loop in _Cor, or to GiveUpCor when
 * there is no text. Meanwhile Update types the current line from m_elapsedTime, which the talk
 * command resets. m_loadCor and m_mainCor hold the two stages, so IsBusy can tell loading from
 * playing.
 */
#include "story/talk/CSVTalkScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Utf8.h"
#include "framework/Kept.h"
#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "story/talk/TalkBattle.h"

namespace hexfront {
namespace {

constexpr int kTutorialPlatoon = 1;
constexpr PlatoonData::Members kTutorialTeam = PlatoonData::Of({1, 14});

std::string ScriptOf(int index) {
    const EventTalkRow* row = LocalDBAccesser::GetInstance()->GetEventTalk(index);
    return row != nullptr ? row->Name : "";
}

std::string ScriptOf(ScenarioFlag flag) {
    Log::Info("begin {}", EnumName(flag));
    return std::string(EnumName(flag));
}

// Rounds down: after 0.1 seconds, at 0.03 for each character, 3 characters are due.
int TypedCount(float seconds) {
    return static_cast<int>(seconds / CSVTalkScript::MESSAGE_SPEED);
}

}  // namespace

void CSVTalkScript::Describe(Fields<CSVTalkScript>& fields) {
    fields.Add("stillImage", &CSVTalkScript::m_stillImage)
        .Add("text", &CSVTalkScript::m_text)
        .Add("charaNameText", &CSVTalkScript::m_charaNameText)
        .Add("images", &CSVTalkScript::m_images)
        .Add("image", &CSVTalkScript::m_image)
        .Add("transitionImage", &CSVTalkScript::m_transitionImage)
        .Add("serifObj", &CSVTalkScript::m_serifObj);
}

void CSVTalkScript::Awake() {
    KeepAsOnly(*this, s_instance);
}

void CSVTalkScript::UpdateComponent() {
    _HideMessage();
    HidePictures();
}

void CSVTalkScript::Update() {
    if (IsShowAllText()) return;
    // The time moves on before the text is cut, so the frame that completes a line still writes
    // it; the check above stops the later ones. An empty line counts as complete from the start.
    m_elapsedTime += Time::Delta();
    m_text->SetText(FirstCharacters(m_currentText, TypedCount(m_elapsedTime)));
}

bool CSVTalkScript::IsShowAllText() const {
    return TypedCount(m_elapsedTime) >= CharacterCount(m_currentText);
}

bool CSVTalkScript::IsChecked(int index) {
    return index < 0 || ConnectionManager::GetInstance()->LoadCheckScenarioFlag(index);
}

bool CSVTalkScript::Check(int index) {
    if (IsChecked(index)) return false;
    Run(CheckCor(index));
    return true;
}

bool CSVTalkScript::Check(ScenarioFlag flag) {
    if (IsChecked(flag)) return false;
    Run(CheckCor(flag));
    return true;
}

Task CSVTalkScript::CheckCor(int index, Action onBegin) {
    if (IsChecked(index)) co_return;
    currentScenarioIndex = index;
    Load(ScriptOf(index), onBegin);
    co_await m_loadCor;
}

Task CSVTalkScript::CheckCor(ScenarioFlag flag, Action onBegin) {
    if (IsChecked(flag)) co_return;
    currentScenarioIndex = static_cast<int>(flag);
    Load(ScriptOf(flag), onBegin);
    co_await m_loadCor;
}

Task CSVTalkScript::Begin(std::string name) {
    Load(std::move(name), nullptr);
    co_await m_loadCor;
}

// The load is this panel's own task: if it ended with the screen that asked, the view would stay black.
void CSVTalkScript::Load(std::string name, Action onBegin) {
    // Input is blocked before the load begins to wait. If there is no text, GiveUpCor lifts the
    // block.
    VisibleLockImage(true);
    // The latest request wins: an earlier load that is still waiting is dropped.
    m_loadCor.Stop();
    m_loadCor = Run(_BeginCor(std::move(name), std::move(onBegin)));
}

Task CSVTalkScript::_BeginCor(std::string scenarioText, Action onBegin) {
    m_currentText.clear();
    m_text->SetText("");
    m_transitionImage->SetColor(kBlack);
    if (m_mainCor.IsRunning()) {
        m_mainCor.Stop();
        // The stopped talk task can no longer lower this flag itself, and IsWaitingForTap would go
        // on answering true.
        m_isWaitingForTap = false;
        End();
    }

    Log::Info("Loading");
    const std::optional<std::string> text =
        co_await StreamingAssetManager::GetInstance()->LoadText(scenarioText + ".csv");
    Log::Info("Loaded!");
    // Only a missing text gives up. One that loads but is empty goes on to Play.
    if (!text) co_return co_await GiveUpCor(scenarioText, onBegin);
    Play(scenarioText, *text, onBegin);
}

void CSVTalkScript::Play(std::string name, std::string_view text, const Action& onBegin) {
    // Set before onBegin is called, so a callback that asks IsEnd already hears that a script is
    // playing.
    m_isPlaying = true;
    // A trigger left over from a stopped script would otherwise hold up the first command.
    m_waitTrigger.clear();
    m_dic = {};
    onBegin();
    // The text is parsed here and the task receives the result, not the view that the caller
    // passed.
    m_mainCor = Run(_Cor(std::move(name), ParseTalkScript(text)));
    m_serifObj->SetActive(false);
    HidePictures();
}

Task CSVTalkScript::GiveUpCor(std::string scenarioText, Action onBegin) {
    Log::Error("Text None: {}.csv", scenarioText);
    // A battle locks itself only after it has asked for its script.
    co_await NextFrame();
    // No script will run to fade the overlay, unblock the input or unlock the battle, so all three
    // are done here before the caller hears of it.
    m_transitionImage->SetColor(kClear);
    VisibleLockImage(false);
    SteerBattle(TalkWord::UnLock);
    onBegin();
}

Task CSVTalkScript::_Cor(std::string name, TalkScript script) {
    isSceneChange = false;
    // At 90 degrees the pictures stand edge-on and cannot be seen until an Anim command turns them
    // to the front.
    for (int index = 0; index < kStandPictureCount; ++index) Turn(index, 90);

    const auto isReleased = [this] { return !IsWaitingForTrigger(); };
    for (const TalkCommand& command : script.commands) {
        // WaitTrigger only stores a name, so the actual waiting happens here, ahead of the
        // following command.
        co_await Until(isReleased);
        std::string fault = command.fault;
        if (fault.empty()) fault = co_await CommandCor(command);
        // A faulty line is logged and passed over; the rest of the script still runs.
        if (!fault.empty()) Log::Error("{}.csv:{}: {}", name, command.line, fault);
    }
    // When the parser has left out a tail, a WaitTrigger may be the last command, with none after
    // it to do the waiting.
    if (script.hasIgnoredTail) co_await Until(isReleased);
    End();
}

void CSVTalkScript::CallTrigger(std::string_view v) {
    Log::Info("CallTrigger = {} Current = {}", v, m_waitTrigger);
    if (v != m_waitTrigger) return;
    Log::Info("UnLock");
    m_waitTrigger.clear();
}

void CSVTalkScript::End() {
    HidePictures();
    HideStill();
    _HideMessage();
    if (currentScenarioIndex >= 0) {
        ConnectionManager& service = *ConnectionManager::GetInstance();
        // Must be read before the flag is set, or it would be false every time.
        const bool isNew = !service.LoadCheckScenarioFlag(currentScenarioIndex);
        service.SetCheckScenarioFlag(currentScenarioIndex);
        // Seen-flags are otherwise stored with the next save, and a player who leaves the screen of a talk
        // by closing the game would hear it again. The tutorial keeps to its own saves, which its resumption
        // is built on, and a battle stores its outcome when it ends.
        if (isNew && IsChecked(ScenarioFlag::Tutorial_4) &&
            SceneLoader::CurrentScene != SceneLoader::Scene::Battle)
            service.Save();
    }
    // _Cor calls this as its own last step, so the handle is let go here rather than stopped.
    m_mainCor = {};
    m_isPlaying = false;
}

void CSVTalkScript::_ShowMessage() {
    m_serifObj->SetActive(true);
    VisibleLockImage(true);
}

// Also lifts the input blocker that _ShowMessage puts up.
void CSVTalkScript::_HideMessage() {
    m_serifObj->SetActive(false);
    VisibleLockImage(false);
    m_text->SetText("");
}

void CSVTalkScript::HidePictures() {
    for (const Ref<CharaImageScript>& picture : m_images) picture->Hide();
}

void CSVTalkScript::HideStill() {
    m_stillImage->SetEnabled(false);
    m_stillImage->SetSprite(nullptr);
}

void CSVTalkScript::BlackOut() {
    Log::Info("BlackOut");
    m_transitionImage->SetColor(kBlack);
}

Task CSVTalkScript::TransitionCor() {
    m_transitionImage->SetColor(kClear);
    co_return;
}

Task CSVTalkScript::TransitionOutCor() {
    return FadeCor(0, 1, 1);
}

Task CSVTalkScript::FadeCor(float from, float to, float seconds) {
    // The overlay is captured by itself, so the tween does not reach through this panel.
    return Tween(seconds, [overlay = m_transitionImage, from, to](float t) {
        overlay->SetColor(kBlack.WithAlpha(Lerp(from, to, t)));
    });
}

void CSVTalkScript::GoBattle(int questId, ScenarioFlag /*currentScenarioText*/,
                             ScenarioFlag /*nextScenarioText*/) {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    QuestDataReceiver::QuestId = questId;
    // Overwrites this platoon with the tutorial's team, and BeginQuest below names the same
    // platoon. Everything is in place before the screen changes.
    service->PlatoonSet({kTutorialPlatoon, kTutorialTeam});
    QuestDataReceiver::PlatoonUnitDatum = {service->LoadUnit(kTutorialTeam[0]),
                                           service->LoadUnit(kTutorialTeam[1])};
    QuestDataReceiver::IsRougeLike = false;
    service->BeginQuest(questId, kTutorialPlatoon);
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
}

}  // namespace hexfront
