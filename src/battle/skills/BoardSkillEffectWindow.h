#pragma once

#include <vector>

#include "data/UnitStatus.h"
#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

class BoardGameUnitScript;

/// Names a board skill while it takes effect, on one target after another and for each skill of its chain.
class BoardSkillEffectWindow : public Component {
public:
    using Unit = Ref<BoardGameUnitScript>;

    static void Describe(Fields<BoardSkillEffectWindow>& fields) {
        fields.Add("skillNameText", &BoardSkillEffectWindow::m_skillNameText);
    }

    /// `use` says whose skill it is, and at which level.
    void Begin(const SkillRow& skill, EffectSkill use, std::vector<Unit> targets, Action onComplete);
    bool IsEnd() const { return !m_effect.IsRunning(); }
    /// A skill that is still playing ends here, and reports its completion.
    void Hide();

private:
    Task EffectCor(const SkillRow* skill, EffectSkill use, std::vector<Unit> targets);
    static Task VisitCor(const SkillRow* skill, EffectSkill use, Unit target);

    Ref<Text> m_skillNameText;
    TaskHandle m_effect;
    Action m_onComplete;
};

}  // namespace hexfront
