#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ItemData.h"

namespace hexfront {

class HexManager;
class ItemButtonScript;
struct SkillPanelRow;
struct UnitData;

/// The skill panel's tab: the cells, and a pane with the tapped cell's effect, its cost and the button that
/// takes it.
class SkillPanelInspectorScript : public Component {
public:
    static void Describe(Fields<SkillPanelInspectorScript>& fields);

    /// The pane and the selection stay for as long as the unit is the same.
    void SetData(const UnitData* unitData);

    /// Fills the pane for the cell `nodeIndex` at an offset from the centre, which holds the effect row
    /// `index`.
    void OnClickIndex(int x, int y, int index, int nodeIndex, bool isOpen);

    /// A line for each bonus.
    static std::string ToSkillPanelEffectText(const SkillPanelRow& skillParam);

    void HideItemButton();

private:
    void Awake() override;

    void ClearPane();
    void ShowCosts(const std::vector<ItemData>& costs);
    /// Sets the button by the cell's state, and answers whether the cell can be taken.
    bool OfferCell(int nodeIndex, bool isOpen, const std::vector<ItemData>& costs);
    void Take(int nodeIndex, const std::vector<ItemData>& costs);

    Ref<HexManager> m_hexManager;
    Ref<Text> m_descriptText;
    std::vector<Ref<ItemButtonScript>> m_itemButtons;
    Ref<Text> m_skillNameText;
    Ref<Button> m_button;
    /// Asks for a tap on a cell, while the pane is empty.
    Ref<Object> m_hint;
    const UnitData* m_unitData = nullptr;
};

}  // namespace hexfront
