#pragma once

#include <string>
#include <vector>

#include "battle/board/MapManager.h"
#include "data/UnitStatus.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/ScenarioFlag.h"

namespace hexfront {

class Battlefield;
class BattleSceneUIScript;
class Camera;
struct QuestResultData;
struct QuestRow;
struct RougeLikeCardRow;
struct SkillRow;
enum class SkillTargetType;

/// The battle's controller. It plays a quest's waves from the enemies' entrance through the placement and the
/// fight to the result, and keeps the time on which the units run.
class BoardGameManager : public SceneBaseScript, public BattlePhase {
public:
    using Unit = Ref<BoardGameUnitScript>;

    static void Describe(Fields<BoardGameManager>& fields);
    /// Empty outside a battle.
    static Ref<BoardGameManager> GetInstance() { return s_instance; }

    /// The units' time: still while the battle is locked or paused, and otherwise at the chosen speed.
    static float TimeScale() { return s_instance && s_instance->m_isLock ? 0 : s_timeScale; }
    static float DeltaTime() { return TimeScale() * Time::Delta(); }

    /// The lock stops the units' time, and holds the phases that wait for a talk.
    void Lock() { m_isLock = true; }
    void UnLock() { m_isLock = false; }

    /// Whether the fight is on.
    bool IsGameMode() const override { return m_isGameMode; }
    /// Whether the units go where they like, which they still do for a moment after a wave is won.
    bool AreUnitsLoose() const { return m_isGameMode || m_areUnitsMoving; }
    bool IsInvincibleMode() const { return m_isInvincible; }
    void ChangeInvincibleMode() { m_isInvincible = !m_isInvincible; }
    bool IsTutorialMode() const { return m_isTutorialMode; }
    bool IsTargetSelectMode() const { return m_isTargetSelectMode; }
    Ref<Camera> GetCamera() const { return m_camera; }

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    // ---- For talk scripts
    void SetTutorialMode();
    void AutoOff();
    void SetTouchLockObj(bool /*isVisible*/) {}

    // ---- For the buttons and the dialogs
    void GameBegin();
    void ResetCheck();
    void ResumeTimeScale();
    void Conceed();

    // ---- Board skills (defined in battle/skills/)
    void ShowStatus(Unit unit);
    void HideStatus();
    void HideAllStatus();
    void HideAllTargetCursor();
    void ShowSkillDescript(Unit unit, const SkillRow& skillData, int level);
    void ShowTargetSelect();
    void AddTarget(Unit unit);
    void UseSkill();
    SkillTargetType GetCurrentSkillTarget() const;
    bool IsNoNeedSkillTarget() const;
    void BeginSkillEffect(Unit unit, const SkillRow& skill);
    /// Gives up a skill that is being described, aimed or played, and the lock that it holds.
    void CancelSkill();

    static inline Ref<BoardGameManager> s_instance;

private:
    enum class Outcome { Undecided, Won, Lost };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Set-up and buttons (BoardGameManager.cpp)
    void BeginOpeningTalk();
    void WireButtons();
    void ToggleAuto();
    void ToggleSpeed();
    void Pause();
    void OpenOptions();
    void _UpdateAutoButton();
    void _UpdateSpeedChangeButton();
    void UpdateEnterButton();
    void Enter(Task phase);
    Task TriggerCor(std::string name);
    Task _WaitUnLock();

    // ---- A wave, up to its fight (BoardGameManagerWave.cpp)
    std::string WaveEntry() const;
    Task _EnemyBeginCor();
    void BringEnemies();
    static Task _EnemyAppearCor(Unit unitData);
    void OpenPlacement();
    void FillBench();
    void _SimulateAuto();
    Task GameBeginCor();
    Task _FirstCor();

    // ---- The fight and what follows it (BoardGameManagerFight.cpp)
    Task _GameSimulateCor();
    static Outcome Judge();
    void StartUnits();
    void StopUnits();
    static void _RefleshUnits();
    void EndFight();
    Task WaveWonCor();
    Task WaveLostCor();
    Task PickCardCor();
    void GiveCard(const RougeLikeCardRow& card);
    Task ReplayCor();

    // ---- The end (BoardGameManagerEnd.cpp)
    Task VictoryCor();
    Task _DefeatCor();
    void ShowResult(const QuestResultData& result, bool isVictory);
    static Task _EndCor(int index);
    /// Plays a story flag's talk to its end, and stays on the screen.
    static Task _EndCor(ScenarioFlag flag);
    static Task BackQuestListScene();

    // ---- Board skills (battle/skills/BoardGameManagerSkills.cpp)
    void EndTargetSelect();
    Task CutInCor(Ref<Object> banner);

    /// 1 or 2, and 0 while a dialog has paused the battle.
    static inline float s_timeScale = 1;

    MapPrefabs m_mapPrefabs;
    std::vector<MaterialPtr> m_nodeMat;
    Ref<Camera> m_camera;
    Ref<Battlefield> m_battlefield;
    Ref<BattleSceneUIScript> m_hud;

    MapManager m_map;
    const QuestRow* m_quest = nullptr;
    int m_waveCount = 0;
    /// Every unit as it was when this wave's placement opened.
    std::vector<UnitStatus> m_snapshot;
    /// What the endless mode's cards have given to every ally so far.
    std::vector<EffectSkill> m_cardSkills;

    /// The one phase that is running. Entering another ends it.
    TaskHandle m_phase;
    float m_speed = 1;
    bool m_isPaused = false;
    bool m_isLock = false;
    bool m_isGameMode = false;
    bool m_areUnitsMoving = false;
    /// Between phases, and before the first, auto placement must wait.
    bool m_isUILock = true;
    /// The fight has been asked for since the placement opened.
    bool m_isGameBeginLock = true;
    bool m_isAuto = false;
    bool m_isTutorialMode = false;
    bool m_isInvincible = false;
    /// The quest has been cleared or given up.
    bool m_isSettled = false;
    /// The result has been dismissed.
    bool m_isBackLock = false;

    // ---- Board skills
    bool m_isTargetSelectMode = false;
    const SkillRow* m_currentSkillParam = nullptr;
    Unit m_currentSkillUnit;
    int m_currentSkillLevel = 0;
    std::vector<Ref<Object>> m_targetCursors;
    std::vector<Unit> m_targetUnitList;
    int m_skillEffectBaseX = 0;
};

}  // namespace hexfront
