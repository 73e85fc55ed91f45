/*
 * Draws a unit's level, stats, skills and experience items. SetData stores the unit and refills
 * every section from it, and Redraw repeats that for the same unit. Redraw runs after an
 * experience item is used and also serves as the callback for closing a skill's details, so a
 * changed unit is read afresh in both cases.
 */
#include "units/status/StatusInspectorScript.h"

#include "data/Bounded.h"
#include "data/StatusUtil.h"
#include "data/UnitStatus.h"
#include "player/ConnectionManager.h"
#include "units/items/ItemButtonScript.h"
#include "units/status/SkillsViewScript.h"
#include "units/status/StatusParamText.h"
#include "units/status/UnitStatusDescriptScript.h"

namespace hexfront {

void StatusInspectorScript::Describe(Fields<StatusInspectorScript>& fields) {
    using Self = StatusInspectorScript;
    fields.Add("levelText", &Self::m_levelText)
        .Add("expText", &Self::m_expText)
        .Add("totalExpText", &Self::m_totalExpText)
        .Add("statusParamTexts", &Self::m_statusParamTexts)
        .MayBeEmpty()
        .Add("expSlider", &Self::m_expSlider)
        .Add("skillView", &Self::m_skillView)
        .Add("powerScoreText", &Self::m_powerScoreText)
        .Add("expButtons", &Self::m_expButtons)
        .Add("descriptButton", &Self::m_descriptButton)
        .Add("descriptStatusObj", &Self::m_descriptStatusObj)
        .Add("statusDescript", &Self::m_statusDescript)
        .Add("closeButton", &Self::m_closeButton);
}

void StatusInspectorScript::Awake() {
    m_descriptButton->SetOnClick({this, [this] { m_descriptStatusObj->SetActive(true); }});
    m_closeButton->SetOnClick({this, [this] { m_descriptStatusObj->SetActive(false); }});
}

void StatusInspectorScript::SetData(const UnitData* unitData) {
    m_unitData = unitData;
    ShowLevel();
    ShowStats(unitData->CalcStatus());
    // SkillsViewScript closes its details view whenever it is filled, so each redraw of this tab
    // closes it too.
    m_skillView->SetData(unitData, {this, &StatusInspectorScript::Redraw});
    ShowExpItems();
}

void StatusInspectorScript::HideSkillDescript() {
    m_skillView->HideSkillDescript();
}

void StatusInspectorScript::ShowLevel() {
    const int exp = m_unitData->exp;
    const int has = StatusUtil::CalcHasExp(exp);
    const int need = StatusUtil::CalcNeedExp(exp);
    m_levelText->SetText(fmt::format("Lv{}", StatusUtil::CalcLevel(exp)));
    m_totalExpText->SetNumber(exp);
    m_expText->SetText(fmt::format("{}/{}", has, need));
    m_expSlider->SetRange(0, 1);
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. When
    // no more experience is needed the bar is full, which also avoids dividing by zero.
    m_expSlider->SetValue(need > 0 ? static_cast<float>(has) / static_cast<float>(need) : 1);
}

void StatusInspectorScript::ShowStats(const UnitStatus& status) {
    // Takes a value of any type that fmt can print, so numbers and ready-made texts share the one
    // path.
    const auto show = [this](StatRow row, std::string_view name, const auto& value) {
        // A row may be left out of the panel.
        if (const Ref<StatusParamText>& text = m_statusParamTexts[row])
            text->SetParam(name, fmt::format("{}", value));
    };
    const std::string weapon = ValueAt(m_unitData->GetUnitParam()->WeaponsViewName, 0);
    // Both an empty name and the text "null" count as no weapon. The row is then written with
    // blanks, so that the last unit's weapon does not stay.
    const bool isArmed = !weapon.empty() && weapon != "null";
    show(kVital, "HP", status.Vital);
    show(kAgi, "回避", status.Agi);
    show(kAtk, "火力", status.Atk);
    show(kWeapon, isArmed ? "武装1" : "", isArmed ? weapon : "");
    show(kDef, "装甲", status.Def);
    // Prints up to seven significant digits without trailing zeros, so 2.5 reads "2.5s".
    show(kReload, "装填時間", fmt::format("{:.7g}s", status.ReloadTime));
    m_powerScoreText->SetNumber(status.PowerScore);
    m_statusDescript->SetStatus(status);
}

void StatusInspectorScript::ShowExpItems() {
    const bool canGrow = m_unitData->exp < StatusUtil::GetMaxExp();
    // The buttons rely on the experience items having consecutive ids: the first stands for
    // kExpSmall and each later one for the next id.
    int itemId = item::kExpSmall;
    for (const Ref<ItemButtonScript>& chip : m_expButtons) {
        const int held = ConnectionManager::GetInstance()->LoadItemValue(itemId);
        chip->SetData(itemId, held);
        // Disabled at full experience as well as when none are held, so an item cannot be wasted
        // on a unit that cannot grow.
        chip->GetObject().Get<Button>()->SetInteractable(canGrow && held > 0);
        // The id is captured by value, so the increment below does not change what this button
        // uses.
        chip->SetOnClickFunc({this, [this, itemId] { UseExpItem(itemId); }});
        ++itemId;
    }
}

void StatusInspectorScript::UseExpItem(int itemId) {
    ConnectionManager::GetInstance()->LevelUpUnit(itemId, *m_unitData);
    Redraw();
}

}  // namespace hexfront
