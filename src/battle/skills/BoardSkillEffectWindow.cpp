/*
 * Plays a board skill as a coroutine. After a short lead it follows the chain of skill rows and,
 * for each row, visits the targets one after another, firing first and then adding the effect.
 * Begin keeps the completion callback, and the run ends in Hide, which closes the window and calls
 * it.
 */
#include "battle/skills/BoardSkillEffectWindow.h"

#include "battle/unit/BoardGameUnitScript.h"
#include "battle/unit/FireRules.h"
#include "data/LocalDBAccesser.h"

namespace hexfront {

void BoardSkillEffectWindow::Begin(const SkillRow& skill, EffectSkill use, std::vector<Unit> targets,
                                   Action onComplete) {
    SetActive(true);
    m_skillNameText->SetText(skill.SkillName);
    m_onComplete = std::move(onComplete);
    m_effect = Run(EffectCor(&skill, use, std::move(targets)));
}

void BoardSkillEffectWindow::Hide() {
    SetActive(false);
    // The member is emptied before the call, so a callback that begins another skill does not lose
    // the new one.
    std::exchange(m_onComplete, nullptr)();
}

Task BoardSkillEffectWindow::EffectCor(const SkillRow* skill, EffectSkill use, std::vector<Unit> targets) {
    constexpr float kLeadSeconds = 0.4F;
    co_await Seconds(kLeadSeconds);
    for (; skill != nullptr; skill = LocalDBAccesser::GetInstance()->GetSkillParam(skill->connectSkillId)) {
        use.SkillId = skill->id;
        for (const Unit& target : targets) co_await VisitCor(skill, use, target);
    }
    Hide();
}

Task BoardSkillEffectWindow::VisitCor(const SkillRow* skill, EffectSkill use, Unit target) {
    constexpr float kInterval = 0.1F;
    const int shots = skill->fastAttack > 0 ? skill->fastAttackCount : 0;
    // A target can vanish during a wait, so it is tested before each shot and again before the
    // effect.
    for (int i = 0; i < shots && target; ++i) {
        target->Fire(kPlainFireRate);
        co_await Seconds(kInterval);
    }
    if (!target) co_return;

    target->GetStatus().EffectSkillList.push_back(use);
    if (target->isAlly()) {
        target->BeginUpStatusEffect();
    } else {
        target->BeginDownStatusEffect();
    }
    co_await Seconds(kInterval);
}

}  // namespace hexfront
