#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"

namespace hexfront {

class ItemButtonScript;
class SkillDescriptWindow;
struct UnitData;

/// A skill at its level and at the next, with the cost of raising it and the button that pays it.
class SkillDescriptView : public Component {
public:
    static void Describe(Fields<SkillDescriptView>& fields);

    /// Opens the view. `onUpdate` runs when it is closed; an empty one keeps the last.
    void SetData(const UnitData* unitData, int index, const Action& onUpdate);
    void OnClickHide();

private:
    void Awake() override { m_levelUpButton->SetOnClick({this, &SkillDescriptView::LevelUp}); }

    int Level() const;
    void ShowCost();
    void LevelUp();

    std::vector<Ref<ItemButtonScript>> m_itemButtons;
    /// The present level, then the next.
    std::vector<Ref<SkillDescriptWindow>> m_views;
    Ref<Button> m_levelUpButton;
    /// Shown while the skill can still rise.
    Ref<Object> m_levelUpObj;
    const UnitData* m_unitData = nullptr;
    int m_index = 0;
    Action m_onUpdate;
};

}  // namespace hexfront
