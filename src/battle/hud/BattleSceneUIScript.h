#pragma once

#include <array>
#include <vector>

#include "assets/GameConstance.h"
#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class BoardGameUnitScript;
class BoardSelectTargetWindowScript;
class BoardSkillDescriptWindowScript;
class BoardSkillEffectWindow;
class CharaStatusDescriptWindow;
class DamageEffect;
class MainSkillButton;
class ResultViewScript;
class RougeLikeCardScript;
class UnitUIScript;
class WaveEffectScript;

/// The battle's overlay. It decides nothing: the controller wires its buttons, and the units ask it for their
/// bars and numbers.
class BattleSceneUIScript : public Component {
public:
    using Unit = Ref<BoardGameUnitScript>;

    /// From a lost wave to its restart in auto mode.
    static constexpr int kRestartSeconds = 3;

    static void Describe(Fields<BattleSceneUIScript>& fields);
    static Ref<BattleSceneUIScript> GetInstance() { return s_instance; }

    /// A new bar, which the unit owns.
    Ref<UnitUIScript> CreateStatus(Unit unit) const;
    /// Redraws the bar, if there is one, and keeps it with its unit.
    void UpdateStatusPos(Unit unit, Ref<UnitUIScript> bar) const;

    void Damage(Unit unit, int damage) const;
    void Miss(Unit unit) const;

    void ShowRestart() const;
    void SetAutoRestartCount(int count) const;
    void HideAutoRestart() const { m_autoRestartCheckObj->SetActive(false); }

    void InEnterButton();
    void OutEnterButton();
    bool IsAnimEnterButton() const { return m_swing.IsRunning(); }

    Ref<Object> MainUI;
    Ref<Button> enterButton;
    Ref<Button> resetButton;
    Ref<Button> timeScaleButton;
    Ref<Button> optionButton;
    Ref<Button> autoButton;
    /// Shines behind the auto button while it is on.
    Ref<Object> autoLamp;
    /// Tell the player what to do while placing, and after the last ally has fallen.
    Ref<Object> placementHint;
    Ref<Object> defeatHint;
    /// One for each slot of the deck.
    std::array<Ref<MainSkillButton>, GameConstance::PLATOON_MEMBER_NUM> m_skillButtons;
    Ref<WaveEffectScript> waveEffect;
    Ref<CharaStatusDescriptWindow> charaStatusDescriptWindow;
    /// What the cards are dealt on.
    Ref<Object> cardTable;
    std::vector<Ref<RougeLikeCardScript>> cards;
    Ref<ResultViewScript> resultView;

    Ref<BoardSkillDescriptWindowScript> skillDescriptView;
    Ref<BoardSelectTargetWindowScript> selectTargetWindow;
    Ref<BoardSkillEffectWindow> skillEffectWindow;
    /// The hidden original of the cut-in banners.
    Ref<Object> skillEffectObj;

    static inline Ref<BattleSceneUIScript> s_instance;

private:
    static constexpr float kSwingSeconds = 0.3F;
    /// At this angle the enter button hangs outside the window.
    static constexpr float kAwayAngle = -90;

    void Awake() override { s_instance = this; }
    void Start() override { Run(GearCor()); }

    /// Where on the canvas a point of the board is seen.
    static Vec3 ToCanvas(Vec3 point);
    /// Empty for a shell that lands after the overlay has made way for the result.
    Ref<DamageEffect> CreateNumber(Unit unit) const;

    Task GearCor();
    void Swing(Task swing);
    Task InEnterButtonCor();
    Task OutEnterButtonCor();
    Task EaseEnterButtonCor(float goal, float seconds);
    void SetEnterButtonAngle(float degrees);

    TemplateOf<UnitUIScript> m_statusPrefab;
    TemplateOf<DamageEffect> m_damageEffectPrefab;
    /// The layer of the bars, and the one above it for the numbers.
    Ref<Object> m_effectRectT;
    Ref<Object> m_numberRectT;
    std::vector<Ref<Object>> m_gears;
    Ref<Object> m_autoRestartCheckObj;
    Ref<Text> m_restartText;
    Ref<Object> m_enterButtonParent;
    float m_enterButtonParentAngle = kAwayAngle;
    TaskHandle m_swing;
};

}  // namespace hexfront
