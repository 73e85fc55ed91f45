#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "units/status/GiftItemButton.h"

namespace hexfront {

/// The tab in which gifts are picked, the friendship that they would reach is previewed, and they are given.
class GiftInspectorScript : public Component {
public:
    static void Describe(Fields<GiftInspectorScript>& fields);

    /// With nothing picked.
    void SetData(const UnitData* unit, const Action& onCharaParamChanged);

    bool IsAnySelectItem() const;

private:
    void FillSlots();
    /// An entry for every slot that holds an item.
    std::vector<ItemData> Picks() const;
    int PointsWithPicks() const;
    void _UpdateStatus();
    void ResetPicks();
    void Confirm();
    void Give();

    std::vector<Ref<GiftItemButton>> m_items;
    Ref<Button> m_enterButton;
    Ref<Button> m_resetButton;
    Ref<Image> m_gaugeImage;
    Ref<Text> m_levelText;
    Ref<Text> m_progressText;
    const UnitData* m_unit = nullptr;
    Action m_onCharaParamChanged;
};

}  // namespace hexfront
