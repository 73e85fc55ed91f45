/*
 * Puts unit bars and damage numbers on the battle canvas, shows the restart notice, and moves the
 * gears and the enter button. Bars and numbers take the same path: a unit's body position goes
 * through ToCanvas, and a template is instantiated there under its own layer. The enter button is
 * moved by tasks that go through Swing, with the running one held in m_swing. Its current angle is
 * kept in m_enterButtonParentAngle, so a swing that cuts another short carries on from where the
 * button hangs.
 */
#include "battle/hud/BattleSceneUIScript.h"

#include "battle/hud/CharaStatusDescriptWindow.h"
#include "battle/hud/DamageEffect.h"
#include "battle/hud/MainSkillButton.h"
#include "battle/hud/UnitUIScript.h"
#include "battle/hud/WaveEffectScript.h"
#include "battle/result/ResultViewScript.h"
#include "battle/skills/BoardSelectTargetWindowScript.h"
#include "battle/skills/BoardSkillDescriptWindowScript.h"
#include "battle/skills/BoardSkillEffectWindow.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/FieldChecks.h"
#include "outgame/rougelike/RougeLikeCardScript.h"

namespace hexfront {

void BattleSceneUIScript::Describe(Fields<BattleSceneUIScript>& fields) {
    using Self = BattleSceneUIScript;
    // The strings are the registered names and need not match the members: MainUI is registered as
    // "mainUI". Renaming a member leaves its string as it is.
    fields.Add("mainUI", &Self::MainUI)
        .Add("enterButton", &Self::enterButton)
        .Add("enterButtonParent", &Self::m_enterButtonParent)
        .Add("gears", &Self::m_gears)
        .Add("resetButton", &Self::resetButton)
        .Add("timeScaleButton", &Self::timeScaleButton)
        .Add("optionButton", &Self::optionButton)
        .Add("autoButton", &Self::autoButton)
        .Add("autoLamp", &Self::autoLamp)
        .Add("placementHint", &Self::placementHint)
        .Add("defeatHint", &Self::defeatHint)
        .Add("autoRestartCheckObj", &Self::m_autoRestartCheckObj)
        .Add("restartText", &Self::m_restartText)
        .Add("skillButtons", &Self::m_skillButtons)
        .Add("waveEffect", &Self::waveEffect)
        .Add("charaStatusDescriptWindow", &Self::charaStatusDescriptWindow)
        .Add("cardTable", &Self::cardTable)
        .Add("cards", &Self::cards)
        .Checks(HasAny("cards", &Self::cards))
        .Add("resultView", &Self::resultView)
        .Add("skillDescriptView", &Self::skillDescriptView)
        .Add("selectTargetWindow", &Self::selectTargetWindow)
        .Add("skillEffectWindow", &Self::skillEffectWindow)
        .Add("skillEffectObj", &Self::skillEffectObj)
        .Add("statusPrefab", &Self::m_statusPrefab)
        .Add("damageEffectPrefab", &Self::m_damageEffectPrefab)
        .Add("effectRectT", &Self::m_effectRectT)
        .Add("numberRectT", &Self::m_numberRectT)
        .Checks(TakesWithin<Text>(From(&Self::autoButton)))
        .Checks(TakesWithin<Text>(From(&Self::timeScaleButton)))
        // A skill's banner.
        .Checks(Takes<Image>(From(&Self::skillEffectObj).Named("CharaImage")))
        .Checks(Takes<Text>(From(&Self::skillEffectObj).Named("Text")))
        .Checks(Takes<Image>(From(&Self::skillEffectObj).Named("WhiteImage")));
}

// Projects through the main camera to the screen and from there to the canvas. Depth is dropped,
// so z is 0 for whatever is placed with the result.
Vec3 BattleSceneUIScript::ToCanvas(Vec3 point) {
    return {Canvas::FromScreen(Camera::Main()->WorldToScreen(point)), 0};
}

Ref<UnitUIScript> BattleSceneUIScript::CreateStatus(Unit unit) const {
    const Ref<UnitUIScript> bar = m_statusPrefab->Instantiate(m_effectRectT)->Get<UnitUIScript>();
    // Filled and placed before it is handed out, so the new bar does not depend on a later update
    // to leave the template's state.
    UpdateStatusPos(unit, bar);
    return bar;
}

void BattleSceneUIScript::UpdateStatusPos(Unit unit, Ref<UnitUIScript> bar) const {
    if (!bar) return;
    bar->SetStatus(unit->GetStatus());
    bar->GetObject().SetWorldPosition(ToCanvas(unit->GetBodyPosition()));
}

// Scattered a little, so that the numbers of a volley can be told apart.
Ref<DamageEffect> BattleSceneUIScript::CreateNumber(Unit unit) const {
    constexpr float kScatter = 0.3F;
    if (!m_numberRectT->IsShown()) return nullptr;
    const Vec3 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
    // The scatter is added in board space, before the projection, so its size on the canvas
    // depends on the camera.
    const Vec3 point = ToCanvas(unit->GetBodyPosition() + scatter);
    return m_damageEffectPrefab->InstantiateAt(point, m_numberRectT)->Get<DamageEffect>();
}

void BattleSceneUIScript::Damage(Unit unit, int damage) const {
    if (const Ref<DamageEffect> number = CreateNumber(unit)) number->Begin(damage, unit->GetStatus().IsAlly);
}

void BattleSceneUIScript::Miss(Unit unit) const {
    if (const Ref<DamageEffect> number = CreateNumber(unit)) number->Miss();
}

void BattleSceneUIScript::ShowRestart() const {
    m_autoRestartCheckObj->SetActive(true);
    // Writes the full count at once, so the notice does not open with the number left from an
    // earlier restart. Counting down is up to whoever calls SetAutoRestartCount.
    SetAutoRestartCount(kRestartSeconds);
}

void BattleSceneUIScript::SetAutoRestartCount(int count) const {
    m_restartText->SetText(fmt::format("AUTO機能継続中です\n{}秒後にやり直します", count));
}

// The first gear drives the others, which so turn the other way.
Task BattleSceneUIScript::GearCor() {
    constexpr float kDegreesPerSecond = 90;
    for (float angle = 0;; angle += kDegreesPerSecond * Time::Delta()) {
        // With no gears the loop body does not run, so front() is not reached on an empty list.
        for (const Ref<Object>& gear : m_gears) gear->SetAngle(gear == m_gears.front() ? angle : -angle);
        // Waiting a frame on each lap keeps the endless loop from spinning when the button is
        // already interactable. While it is not, the gears stand still, and then go on from the
        // angle they had, since a lap adds just one frame's delta.
        co_await NextFrame();
        co_await Until([this] { return enterButton->IsInteractable(); });
    }
}

void BattleSceneUIScript::InEnterButton() {
    Log::Info("EnterButton");
    Swing(InEnterButtonCor());
}

void BattleSceneUIScript::OutEnterButton() {
    Log::Info("OutButton");
    Swing(OutEnterButtonCor());
}

void BattleSceneUIScript::Swing(Task swing) {
    SeManager::GetInstance()->PlaySeRandomPitch("buttonin");
    // Stopped before the new task runs, or two swings would write the angle in turn. A stopped way
    // out would also still switch the parent off at its end.
    m_swing.Stop();
    m_swing = Run(std::move(swing));
}

Task BattleSceneUIScript::InEnterButtonCor() {
    constexpr float kOvershoot = 20;
    // The way out ends by switching the parent off, so it has to be switched on before it can be
    // seen swinging in.
    m_enterButtonParent->SetActive(true);
    co_await EaseEnterButtonCor(kOvershoot, kSwingSeconds);
    co_await EaseEnterButtonCor(0, kSwingSeconds / 2);
    // Easing covers a share of the rest each time and so stops just short of its goal; this sets
    // the exact resting angle.
    SetEnterButtonAngle(0);
}

Task BattleSceneUIScript::OutEnterButtonCor() {
    constexpr float kOvershoot = -120;
    // The goal lies beyond kAwayAngle, so the button is still moving fast as it passes -90,
    // instead of creeping up to it. The next line then puts it at exactly -90, where the way in
    // starts.
    co_await EaseEnterButtonCor(kOvershoot, kSwingSeconds);
    SetEnterButtonAngle(kAwayAngle);
    m_enterButtonParent->SetActive(false);
}

Task BattleSceneUIScript::EaseEnterButtonCor(float goal, float seconds) {
    constexpr float kShareOfTheWay = 0.3F;
    return Tween(seconds, [this, goal](float /*progress*/) {
        // Each step goes 30% of what is left and ignores the tween's progress. From -90 towards 20
        // the first steps give -57 and then -33.9. How near it gets depends on how many steps fit
        // into the time.
        SetEnterButtonAngle(Lerp(m_enterButtonParentAngle, goal, kShareOfTheWay));
    });
}

void BattleSceneUIScript::SetEnterButtonAngle(float degrees) {
    m_enterButtonParentAngle = degrees;
    m_enterButtonParent->SetAngle(degrees);
}

}  // namespace hexfront
