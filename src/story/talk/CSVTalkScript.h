#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Widgets.h"
#include "framework/screens/UIBaseScript.h"
#include "player/ScenarioFlag.h"
#include "story/chara/CharaImageScript.h"
#include "story/talk/TalkScript.h"

namespace hexfront {

/// The talk player: it plays story scenes and tutorials over whatever screen is showing. A script that was
/// started by its talk index or its story flag plays only once.
///
/// Every script begins under a black overlay, which it fades away itself.
class CSVTalkScript : public UIBaseScript, public ComponentObj {
public:
    /// Seconds for each character that is typed.
    static constexpr float MESSAGE_SPEED = 0.03F;

    static void Describe(Fields<CSVTalkScript>& fields);
    static Ref<CSVTalkScript> GetInstance() { return s_instance; }

    void Init() override { SetActive(false); }
    void UpdateComponent() override;

    // ---- Starting a script

    /// Starts the script unless it has been seen, and answers whether it did.
    bool Check(int index);
    bool Check(ScenarioFlag flag);

    /// The same as tasks, which end when the script has begun. `onBegin` is called just before that, and also
    /// when the script fails to load.
    Task CheckCor(int index, Action onBegin = nullptr);
    Task CheckCor(ScenarioFlag flag, Action onBegin = nullptr);

    /// Plays a script however often it has been seen. Ends when it has begun.
    Task Begin(std::string name);

    /// Plays a text that is at hand, while no other script is playing. `name` is for its error lines.
    void Play(std::string name, std::string_view text, const Action& onBegin = nullptr);

    /// Whether the script has been seen. A negative index and `None` always have.
    static bool IsChecked(int index);
    static bool IsChecked(ScenarioFlag flag) { return IsChecked(static_cast<int>(flag)); }

    // ---- While it plays

    /// Also true while a script is only loading. To wait for one that `Check` has started, ask `IsBusy`.
    bool IsEnd() const { return !m_isPlaying; }
    bool IsLoading() const { return m_loadCor.IsRunning(); }
    bool IsBusy() const { return IsLoading() || !IsEnd(); }

    bool IsWaitingForTap() const { return m_isWaitingForTap; }
    bool IsWaitingForTrigger() const { return !m_waitTrigger.empty(); }
    bool IsShowAllText() const;

    /// Whether the last script opened another screen itself.
    bool IsSceneChange() const { return isSceneChange; }

    /// Lets the script go on if it is waiting for exactly this name. Triggers are not queued.
    void CallTrigger(std::string_view v);

    /// Clears the stage and marks the script as seen. Lines that are still to come do run.
    void End();

    // ---- The overlay and the input blocker

    void BlackOut();
    /// Clears the overlay at once.
    Task TransitionCor();
    /// Fades to black in a second.
    Task TransitionOutCor();
    void VisibleLockImage(bool isVisible) { m_image->SetActive(isVisible); }

    /// Opens a battle with the tutorial's own platoon.
    static void GoBattle(int questId, ScenarioFlag currentScenarioText = ScenarioFlag::None,
                         ScenarioFlag nextScenarioText = ScenarioFlag::None);

private:
    void Awake() override;
    void Update() override;

    void Load(std::string name, Action onBegin);
    Task _BeginCor(std::string scenarioText, Action onBegin);
    Task GiveUpCor(std::string scenarioText, Action onBegin);
    Task _Cor(std::string name, TalkScript script);

    void _ShowMessage();
    void _HideMessage();
    void HidePictures();
    void HideStill();
    Task FadeCor(float from, float to, float seconds);

    // ---- The commands (CSVTalkScriptCommands.cpp). An answer is why the line could not run, or else empty.

    TaskOf<std::string> CommandCor(TalkCommand command);
    std::string Perform(const TalkCommand& command);
    Task TalkCor(int slot, std::string text);
    void _UpdateChara(int index);
    Task RotateChara(int index);
    Task RotateCharaExit(int index);
    Task TurnCor(int index, float from, float to);
    void Turn(int index, float degrees);
    TaskOf<std::string> StillCor(std::string name);
    Task MoveStillCor(Vec2 screens, float seconds);
    Task ShakeCor(float magnitude, float seconds);

    static inline Ref<CSVTalkScript> s_instance;

    Ref<Image> m_stillImage;
    Ref<Text> m_text;
    Ref<Text> m_charaNameText;
    std::array<Ref<CharaImageScript>, kStandPictureCount> m_images;
    /// The input blocker.
    Ref<Image> m_image;
    Ref<Image> m_transitionImage;
    Ref<Object> m_serifObj;

    /// The whole of the line that is being typed, and the seconds since it began.
    std::string m_currentText;
    float m_elapsedTime = 0;
    /// The speakers' keys by name slot.
    std::array<std::string, kNameSlotCount> m_dic;
    std::string m_waitTrigger;
    /// The seen-flag that `End` sets.
    int currentScenarioIndex = -1;
    TaskHandle m_loadCor;
    TaskHandle m_mainCor;
    bool m_isPlaying = false;
    bool m_isWaitingForTap = false;
    bool isSceneChange = false;
};

}  // namespace hexfront
