#pragma once

#include <vector>

#include "units/status/HexButton.h"

namespace hexfront {

struct SkillPanelRow;
struct UnitData;

/// Builds and colours the skill panel: three rings of cells around an empty centre. A cell's index counts
/// ring by ring, anticlockwise from the right, and is its index in the unit's `PanelSkills` and
/// `SkillPanels`.
class HexManager : public Component {
public:
    static constexpr int kCellCount = 36;

    static void Describe(Fields<HexManager>& fields);

    /// The first ring always is; any other cell once a neighbour has been taken. `index` must be a cell's.
    static bool IsOpen(int index, const UnitData& unitData);
    /// Where cell `index` lies from the centre.
    static Vec2i OffsetOf(int index);

    /// Builds the cells, unless they exist.
    void Init();

    /// Draws cell `v` with the effect `data`, which may be null.
    void SetNodeData(int v, const SkillPanelRow* data, const UnitData& unitData);

    void ClearSelection();

    /// A tapped cell's offset x and y from the centre, its effect's row id, its index and whether it is open.
    Callback<int, int, int, int, bool> OnClickSkillButtonFunc;

private:
    Ref<HexButton> Create(Vec2i offset);
    void OnClickSkillButton(Ref<HexButton> button, int skillPanelIndex, int nodeIndex, bool isOpen);

    /// The hidden original that the cells are copies of.
    Ref<HexButton> m_cellTemplate;
    Ref<Object> m_rectTransform;
    /// By cell index.
    std::vector<Ref<HexButton>> m_buttonList;
    Color m_getColor{0.5F, 0.5F, 1, 1};
    Color m_openColor{0.1F, 0.1F, 0.1F, 1};
    Color m_lockedColor{0.5F, 0.5F, 0.5F, 1};
    Ref<HexButton> m_oldSelectButton;
};

}  // namespace hexfront
