/*
 * Builds the skill panel from a fixed table of offsets and reports taps on its cells. SetNodeData
 * creates the cells on first use, then colours one cell and binds its click. The click moves the
 * selection mark and passes the cell's offset, effect id, index and open state to
 * OnClickSkillButtonFunc. One index serves the offset table, the button list and the unit's
 * SkillPanels, so their order must agree.
 */
#include "units/status/HexManager.h"

#include <array>

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/MapPos.h"
#include "data/tables/Entity_SkillPanelParam.h"
#include "framework/sound/SeManager.h"
#include "player/UnitData.h"

namespace hexfront {
namespace {

/// Where the panel lies on the hex grid: on an even row, and clear of the negative ones.
constexpr Vec2i kCentre{4, 4};
constexpr float kCellWidth = 120;
// Ring n holds 6n cells, so indices 0 to 5 form the first ring, 6 to 17 the second and 18 to 35
// the third.
constexpr int kFirstRingCount = 6;

// clang-format off
constexpr std::array<Vec2i, HexManager::kCellCount> kOffsets{{
    {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1},

    {2, 0}, {1, 1}, {1, 2}, {0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2}, {0, -2}, {1, -2}, {1, -1},

    {3, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 3}, {-2, 3}, {-2, 2}, {-3, 1},
    {-3, 0}, {-3, -1}, {-2, -2}, {-2, -3}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}, {2, -1},
}};
// clang-format on

Vec2 PositionOf(Vec2i cell) {
    return MapPos::To3DPos(cell.x, cell.y, kCellWidth);
}

}  // namespace

void HexManager::Describe(Fields<HexManager>& fields) {
    fields.Add("cellTemplate", &HexManager::m_cellTemplate)
        .Add("rectTransform", &HexManager::m_rectTransform)
        .Add("getColor", &HexManager::m_getColor)
        .Add("openColor", &HexManager::m_openColor)
        .Add("lockedColor", &HexManager::m_lockedColor);
}

Vec2i HexManager::OffsetOf(int index) {
    // The checked access throws for an index outside the table, and a negative one becomes a huge
    // value and throws too.
    return kOffsets.at(static_cast<std::size_t>(index));
}

bool HexManager::IsOpen(int index, const UnitData& unitData) {
    if (index < kFirstRingCount) return true;
    for (int other = 0; other < kCellCount; ++other) {
        // Both offsets are moved onto the grid before the distance is taken: {-3, 0} becomes {1,
        // 4}.
        const bool isNeighbour = MapPos::GetLength(kCentre + OffsetOf(index), kCentre + OffsetOf(other)) == 1;
        if (isNeighbour && ValueAt(unitData.SkillPanels, other)) return true;
    }
    return false;
}

void HexManager::Init() {
    if (!m_buttonList.empty()) return;
    for (const Vec2i offset : kOffsets) m_buttonList.push_back(Create(offset));
}

Ref<HexButton> HexManager::Create(Vec2i offset) {
    const Ref<Object> cell = m_cellTemplate->GetObject().Clone(m_rectTransform);
    // The new cell is not in the list yet, so the list's size is its index: the names run from
    // Cell0 to Cell35.
    cell->SetName(fmt::format("Cell{}", m_buttonList.size()));
    // Subtracting the centre's position makes the result relative to the parent, with the panel's
    // empty centre at its origin.
    cell->SetLocalPosition(PositionOf(kCentre + offset) - PositionOf(kCentre));
    cell->SetActive(true);

    const Ref<HexButton> button = cell->Get<HexButton>();
    button->SetIconImage(nullptr);
    button->UnSelect();
    return button;
}

void HexManager::SetNodeData(int v, const SkillPanelRow* data, const UnitData& unitData) {
    Init();
    if (v >= kCellCount) Log::Error("over skill node {}", v);
    const Ref<HexButton> button = ValueAt(m_buttonList, v);
    // An index without a button ends here, before IsOpen could pass it on to OffsetOf, which would
    // throw.
    if (!button) return;

    const bool isOpen = IsOpen(v, unitData);
    const Color openColor = ValueAt(unitData.SkillPanels, v) ? m_getColor : m_openColor;
    button->SetColor(isOpen ? openColor : m_lockedColor);

    const int id = data != nullptr ? data->id : 0;
    // The open state is fixed when the cell is drawn. After a cell is taken, its neighbours must
    // be drawn again, or their clicks would still report them as locked.
    button->SetOnClickListener({this, [=, this] { OnClickSkillButton(button, id, v, isOpen); }});
    button->SetIconImage(data != nullptr ? StreamingAssetManager::GetInstance()->LoadSkillPanelIcon(id)
                                         : nullptr);
}

void HexManager::ClearSelection() {
    // The exchange empties the member as it reads it, so a second call in a row does nothing.
    if (const Ref<HexButton> selected = std::exchange(m_oldSelectButton, nullptr)) selected->UnSelect();
}

void HexManager::OnClickSkillButton(Ref<HexButton> button, int skillPanelIndex, int nodeIndex, bool isOpen) {
    SeManager::GetInstance()->PlaySelect();
    ClearSelection();
    m_oldSelectButton = button;
    const Vec2i offset = OffsetOf(nodeIndex);
    OnClickSkillButtonFunc(offset.x, offset.y, skillPanelIndex, nodeIndex, isOpen);
    button->Select();
}

}  // namespace hexfront
