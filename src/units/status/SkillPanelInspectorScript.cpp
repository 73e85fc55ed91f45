/*
 * Runs the tab where cells of a unit's skill panel are inspected and taken. SetData hands the
 * cells to the HexManager, which reports a tap through OnClickIndex; that fills the pane and gives
 * the button a handler for the tapped cell. The button leads to Take, which checks the cell again,
 * pays, marks it and redraws. OfferCell decides the button's caption and state both at the tap and
 * at the purchase, so the two cannot follow different rules.
 */
#include "units/status/SkillPanelInspectorScript.h"

#include <algorithm>
#include <array>

#include "data/Bounded.h"
#include "framework/sound/SeManager.h"
#include "player/ConnectionManager.h"
#include "units/items/ItemButtonScript.h"
#include "units/items/ItemValueViewerListScript.h"
#include "units/status/HexManager.h"

namespace hexfront {
namespace {

// Describes how one column of a panel row is worded. The pointer to member lets a single loop read
// each column in turn.
struct EffectLine {
    int SkillPanelRow::*value;
    const char* before;
    const char* after = "";
    /// A cost is a bonus when it falls.
    bool isCost = false;
};

// The order here is the order of the lines in the pane. The two cost entries have no sign in their
// text, because a falling cost prints its own minus.
constexpr std::array<EffectLine, 8> kEffectLines{{
    {&SkillPanelRow::Atk, "火力 + "},
    {&SkillPanelRow::Def, "装甲 + "},
    {&SkillPanelRow::Health, "HP + "},
    {&SkillPanelRow::Agi, "回避 + "},
    {&SkillPanelRow::Bullet, "消費弾薬 ", "", true},
    {&SkillPanelRow::Fuel, "消費燃料 ", "", true},
    {&SkillPanelRow::ReloadSpeed, "装填速度 - ", "%"},
    {&SkillPanelRow::IgnoreArmor, "装甲無視 + ", "%"},
}};

constexpr std::string_view kTake = "取得";

/// Why the cell cannot be taken, or nothing when it can.
std::string_view Obstacle(bool isOpen, bool isTaken, const std::vector<ItemData>& costs) {
    // The first reason that applies wins: a locked cell is called locked even if the materials are
    // short too, and the player's items are looked up only for a cell that is open and not taken.
    if (!isOpen) return "ロックされています";
    if (isTaken) return "取得済み";
    return ConnectionManager::GetInstance()->CheckHasItems(costs) ? "" : "素材が足りません";
}

void SetTakeButton(Button& button, std::string_view caption, bool isOn) {
    button.GetObject().GetInChildren<Text>()->SetText(caption);
    button.SetInteractable(isOn);
}

}  // namespace

void SkillPanelInspectorScript::Describe(Fields<SkillPanelInspectorScript>& fields) {
    using Self = SkillPanelInspectorScript;
    // The check asks for a Text beneath the button, which SetTakeButton needs for its caption.
    fields.Add("hexManager", &Self::m_hexManager)
        .Add("descriptText", &Self::m_descriptText)
        .Add("itemButtons", &Self::m_itemButtons)
        .Add("skillNameText", &Self::m_skillNameText)
        .Add("button", &Self::m_button)
        .Add("hint", &Self::m_hint)
        .Checks(TakesWithin<Text>(From(&Self::m_button)));
}

void SkillPanelInspectorScript::Awake() {
    m_hexManager->OnClickSkillButtonFunc = {this, &SkillPanelInspectorScript::OnClickIndex};
}

// Also serves as the redraw after a purchase. The unit is then the same, so the selected cell and
// its texts are kept.
void SkillPanelInspectorScript::SetData(const UnitData* unitData) {
    // The pane's button would otherwise buy the last unit's cell for this one.
    if (std::exchange(m_unitData, unitData) != unitData) {
        m_hexManager->ClearSelection();
        ClearPane();
    }
    const std::vector<int>& effects = unitData->GetUnitParam()->PanelSkills;
    // Runs to the longer of the two lengths, so cells beyond the end of a short effect list are
    // set as well and do not keep the last unit's content.
    const int count = std::max(HexManager::kCellCount, static_cast<int>(effects.size()));
    for (int i = 0; i < count; ++i)
        m_hexManager->SetNodeData(i, LocalDBAccesser::GetInstance()->GetSkillPanelParam(ValueAt(effects, i)),
                                  *unitData);
    HideItemButton();
}

void SkillPanelInspectorScript::OnClickIndex(int x, int y, int index, int nodeIndex, bool isOpen) {
    // Clearing first means that a cell without an effect row leaves the hint showing and the
    // button disabled, not the previous cell's offer.
    ClearPane();
    const SkillPanelRow* row = LocalDBAccesser::GetInstance()->GetSkillPanelParam(index);
    if (row == nullptr) return;

    m_hint->SetActive(false);
    m_skillNameText->SetText(row->SkillName);
    m_descriptText->SetText(ToSkillPanelEffectText(*row));
    const std::vector<ItemData> costs = ConnectionManager::GetSkillNeedItems(x, y, index);
    ShowCosts(costs);
    OfferCell(nodeIndex, isOpen, costs);
    // The handler keeps its own copy of the costs, since the local list is gone by the time the
    // button is pressed. Each tap on a cell with an effect replaces the handler.
    m_button->SetOnClick({this, [=, this] { Take(nodeIndex, costs); }});
}

std::string SkillPanelInspectorScript::ToSkillPanelEffectText(const SkillPanelRow& skillParam) {
    std::string text;
    for (const EffectLine& line : kEffectLines) {
        const int value = skillParam.*line.value;
        // A plain bonus is listed when it is above 0, a cost when it is below 0. With Atk 5 and
        // Bullet -10 the text is "火力 + 5", a line break and "消費弾薬 -10".
        if (line.isCost ? value >= 0 : value <= 0) continue;
        text += fmt::format("{}{}{}{}", text.empty() ? "" : "\n", line.before, value, line.after);
    }
    return text;
}

void SkillPanelInspectorScript::HideItemButton() {
    for (const Ref<ItemButtonScript>& chip : m_itemButtons) chip->Hide();
}

void SkillPanelInspectorScript::ClearPane() {
    m_hint->SetActive(true);
    m_skillNameText->SetText("");
    m_descriptText->SetText("");
    HideItemButton();
    SetTakeButton(*m_button, kTake, false);
}

void SkillPanelInspectorScript::ShowCosts(const std::vector<ItemData>& costs) {
    // Stops at the shorter of the two lists. Chips past the last cost are not touched, so they
    // have to be hidden beforehand.
    for (std::size_t i = 0; i < std::min(costs.size(), m_itemButtons.size()); ++i)
        m_itemButtons[i]->SetCostData(costs[i].item_id, costs[i].value);
}

bool SkillPanelInspectorScript::OfferCell(int nodeIndex, bool isOpen, const std::vector<ItemData>& costs) {
    // SkillPanels is indexed by the cell's place on the panel, not by the id of its effect row.
    const std::string_view obstacle = Obstacle(isOpen, ValueAt(m_unitData->SkillPanels, nodeIndex), costs);
    SetTakeButton(*m_button, obstacle.empty() ? kTake : obstacle, obstacle.empty());
    return obstacle.empty();
}

void SkillPanelInspectorScript::Take(int nodeIndex, const std::vector<ItemData>& costs) {
    // Another tab may have spent the money since the cell was tapped.
    if (!OfferCell(nodeIndex, HexManager::IsOpen(nodeIndex, *m_unitData), costs)) {
        SeManager::GetInstance()->PlayCancel();
        return ShowCosts(costs);
    }
    // Nothing is spent before OfferCell has agreed. The later steps show the result, so they have
    // to follow both the payment and the marking of the cell.
    ConnectionManager::GetInstance()->UseItems(costs);
    ConnectionManager::GetInstance()->UseSkillPanel(*m_unitData, nodeIndex);
    SeManager::GetInstance()->PlayDecide();
    ItemValueViewerListScript::GetInstance()->UpdateValue();
    SetData(m_unitData);
    // SetData does not touch the button while the unit stays the same. The cell now counts as
    // taken, so this call changes the caption to "取得済み" and disables the button.
    OfferCell(nodeIndex, true, costs);
}

}  // namespace hexfront
