#pragma once

#include <array>

#include "data/Ids.h"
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
    /// The panel's rows of stats, one of them unused.
    enum StatRow : std::size_t { kVital, kAgi, kAtk, kWeapon, kDef, kUnused, kReload, kStatRowCount };
    /// A button for each experience item, from the smallest on.
    static constexpr std::size_t kExpItemCount = item::kExpHuge - item::kExpSmall + 1;

    void Awake() override;

    void Redraw() { SetData(m_unitData); }
    void ShowLevel();
    void ShowStats(const UnitStatus& status);
    void ShowExpItems();
    void UseExpItem(int itemId);

    Ref<Text> m_levelText;
    Ref<Text> m_expText;
    Ref<Text> m_totalExpText;
    std::array<Ref<StatusParamText>, kStatRowCount> m_statusParamTexts;
    Ref<Slider> m_expSlider;
    Ref<SkillsViewScript> m_skillView;
    Ref<Text> m_powerScoreText;
    std::array<Ref<ItemButtonScript>, kExpItemCount> m_expButtons;
    const UnitData* m_unitData = nullptr;
    Ref<Button> m_descriptButton;
    Ref<Object> m_descriptStatusObj;
    Ref<UnitStatusDescriptScript> m_statusDescript;
    Ref<Button> m_closeButton;
};

}  // namespace hexfront
