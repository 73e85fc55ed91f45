#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hexfront {

class ItemButtonScript;
class SkillsViewScript;
class StatusParamText;
class UnitStatus;
class UnitStatusDescriptScript;
struct UnitData;

/// The first tab: a unit's level with the items that raise it, her stats and her skills.
class StatusInspectorScript : public Component {
public:
    static void Describe(Fields<StatusInspectorScript>& fields);

    void SetData(const UnitData* unitData);
    void HideSkillDescript();

private:
    void Awake() override;

    void Redraw() { SetData(m_unitData); }
    void ShowLevel();
    void ShowStats(const UnitStatus& status);
    void ShowExpItems();
    void UseExpItem(int itemId);

    Ref<Text> m_levelText;
    Ref<Text> m_expText;
    Ref<Text> m_totalExpText;
    std::vector<Ref<StatusParamText>> m_statusParamTexts;
    Ref<Slider> m_expSlider;
    Ref<SkillsViewScript> m_skillView;
    Ref<Text> m_powerScoreText;
    /// For the experience items, the smallest first.
    std::vector<Ref<ItemButtonScript>> m_expButtons;
    const UnitData* m_unitData = nullptr;
    Ref<Button> m_descriptButton;
    Ref<Object> m_descriptStatusObj;
    Ref<UnitStatusDescriptScript> m_statusDescript;
    Ref<Button> m_closeButton;
};

}  // namespace hexfront
