/*
 * Draws one unit into a slot, and keeps the unit's table row and computed power score so that the
 * getters can answer later without the unit. The texts and the picture are written only when the
 * slot is set or reset, so a change to the unit shows after the next `SetData`.
 */
#include "units/platoon/PlatoonNodeScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/StatusUtil.h"
#include "data/UnitStatus.h"
#include "data/tables/Entity_UnitParam.h"

namespace hexfront {

void PlatoonNodeScript::Describe(Fields<PlatoonNodeScript>& fields) {
    fields.Add("charaNameText", &PlatoonNodeScript::m_CharaNameText)
        .Add("levelText", &PlatoonNodeScript::m_levelText)
        .Add("levelNameText", &PlatoonNodeScript::m_levelNameText)
        .Add("powerScoreText", &PlatoonNodeScript::m_powerScoreText)
        .Add("powerScoreNameText", &PlatoonNodeScript::m_powerScoreNameText)
        .Add("charaImage", &PlatoonNodeScript::m_charaImage);
}

void PlatoonNodeScript::SetData(const UnitData* data) {
    if (data == nullptr) return ResetData();
    m_row = data->GetUnitParam();
    m_powerScore = data->CalcStatus().PowerScore;

    m_CharaNameText->SetText(m_row->CharaName);
    m_levelNameText->SetText("Lv");
    m_levelText->SetNumber(StatusUtil::CalcLevel(data->exp));
    m_powerScoreNameText->SetText("Power");
    m_powerScoreText->SetNumber(m_powerScore);

    // A unit without a skin row still fills the slot, only with a null sprite.
    const UnitSkinRow* look = data->GetUnitSkin();
    m_charaImage->SetSprite(look != nullptr ? StreamingAssetManager::GetInstance()->LoadSpriteFlat(*look)
                                            : nullptr);
    // `ResetData` switches the picture off, so a slot that is filled again has to switch it on.
    m_charaImage->SetEnabled(true);
}

void PlatoonNodeScript::ResetData() {
    // With the row and the score cleared, the getters answer 0 and an emptied slot adds nothing to
    // the window's sums.
    m_row = nullptr;
    m_powerScore = 0;
    for (const Ref<Text>& text :
         {m_CharaNameText, m_levelText, m_levelNameText, m_powerScoreText, m_powerScoreNameText})
        text->SetText("");
    m_charaImage->SetSprite(nullptr);
    m_charaImage->SetEnabled(false);
}

int PlatoonNodeScript::GetFuelCost() const {
    return m_row != nullptr ? m_row->FuelCost : 0;
}

int PlatoonNodeScript::GetBulletCost() const {
    return m_row != nullptr ? m_row->BulletCost : 0;
}

}  // namespace hexfront
