/*
 * Fills the popup for one unit. ShowData picks the ally or the enemy layout for what stays fixed,
 * such as name, type and skills, and remembers the unit in m_unit. ShowNumbers writes what can
 * change in a fight, and Update calls it again until the unit is dead or gone.
 */
#include "battle/hud/CharaStatusDescriptWindow.h"

#include "assets/StreamingAssetManager.h"
#include "battle/skills/BoardSkillButtonScript.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"

namespace hexfront {
namespace {

/// Firepower, armour and evasion, each with a name and a value.
constexpr int kParams = 3;

}  // namespace

void CharaStatusDescriptWindow::Describe(Fields<CharaStatusDescriptWindow>& fields) {
    using Self = CharaStatusDescriptWindow;
    fields.Add("typeNameText", &Self::m_typeNameText)
        .Add("nameText", &Self::m_nameText)
        .Add("flatFaceImage", &Self::m_flatFaceImage)
        .Add("vitalText", &Self::m_vitalText)
        .Add("vitalGaugeImage", &Self::m_vitalGaugeImage)
        .Add("paramsTextParent", &Self::m_paramsTextParent)
        .Add("upColor", &Self::m_upColor)
        .Add("defaultColor", &Self::m_defaultColor)
        .Add("downColor", &Self::m_downColor)
        .Add("skillButtons", &Self::m_skillButtons)
        .Checks(TakesWithin<Text>(From(&Self::m_paramsTextParent), 2 * kParams));
}

void CharaStatusDescriptWindow::ShowData(Ref<BoardGameUnitScript> unit) {
    const UnitStatus& status = unit->GetStatus();
    SetActive(!status.IsObject);
    // Returns before m_unit is replaced, so a tapped obstacle leaves the former unit remembered
    // behind the hidden popup.
    if (status.IsObject) return;

    // Has to be set before ShowNumbers, which reads the unit from here and not from the argument.
    m_unit = unit;
    // Only an ally has a face picture loaded. For an enemy the image is hidden, so the sprite of
    // the last ally does not show.
    m_flatFaceImage->SetActive(status.IsAlly);
    if (status.IsAlly) {
        ShowAlly(unit);
    } else {
        ShowEnemy(status.id);
    }
    ShowNumbers();
}

void CharaStatusDescriptWindow::Update() {
    // The empty check comes first, as it also covers a popup that is active before any unit was
    // shown.
    if (!m_unit || m_unit->IsDead()) return Hide();
    ShowNumbers();
}

void CharaStatusDescriptWindow::ShowNumbers() const {
    const UnitStatus& status = m_unit->GetStatus();
    // Both sides are cast, since a division of whole numbers would give 0 for any wound short of
    // full vital.
    m_vitalGaugeImage->SetFillAmount(static_cast<float>(status.Vital) / static_cast<float>(status.MaxVital));
    m_vitalText->SetText(fmt::format("{}/{}", status.Vital, status.MaxVital));
    ShowParam(0, "火力", status.GetAtk(), status.Atk);
    ShowParam(1, "装甲", status.GetDef(), status.Def);
    ShowParam(2, "回避", status.GetAgi(), status.Agi);
}

void CharaStatusDescriptWindow::ShowAlly(Ref<BoardGameUnitScript> unit) {
    const UnitStatus& status = unit->GetStatus();
    // The row is dereferenced unchecked, so the id must exist in the unit table.
    const UnitRow& row = *LocalDBAccesser::GetInstance()->GetUnitParam(status.id);
    m_nameText->SetText(row.CharaName);
    m_typeNameText->SetText(row.Types);
    m_flatFaceImage->SetSprite(
        StreamingAssetManager::GetInstance()->LoadSprite(status.DataName, SpriteType::Flat));
    for (int i = 0; i < std::ssize(m_skillButtons); ++i) {
        // The skill comes from the database row, but whether it has been used comes from the live
        // status, under the same index.
        m_skillButtons[i]->SetData(unit, ValueAt(row.Skills, i), 0, ValueAt(status.Skills, i).IsUsed);
    }
}

void CharaStatusDescriptWindow::ShowEnemy(int id) {
    constexpr int kNoSkill = -1;
    const EnemyRow& row = *LocalDBAccesser::GetInstance()->GetEnemyParam(id);
    m_nameText->SetText(row.CharaName);
    m_typeNameText->SetText(row.Types);
    // The buttons are shared by both layouts, so an ally's skills must be cleared here, or they
    // would stay on offer beside an enemy.
    for (const Ref<BoardSkillButtonScript>& button : m_skillButtons)
        button->SetData(nullptr, kNoSkill, 0, false);
}

void CharaStatusDescriptWindow::ShowParam(std::size_t row, std::string_view name, int value, int base) const {
    const std::vector<Ref<Text>> texts = m_paramsTextParent->GetAllInChildren<Text>();
    // Names sit at even places and values right after them: row 2 uses texts 4 and 5. Describe
    // asks for six texts, and at() throws if one is missing.
    texts.at(2 * row)->SetText(name);
    Text& text = *texts.at(2 * row + 1);
    // An unchanged value stands alone in the default colour. A raised one carries its gain: 12 on
    // a base of 10 reads "12(+2)".
    if (value == base) {
        text.SetNumber(value);
        text.SetColor(m_defaultColor);
    } else {
        text.SetText(fmt::format("{}({}{})", value, value > base ? "+" : "", std::abs(value - base)));
        text.SetColor(value > base ? m_upColor : m_downColor);
    }
}

}  // namespace hexfront
