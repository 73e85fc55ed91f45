/*
 * Shows a unit's level and face, and remembers which unit it was for the click callback.
 */
#include "units/roster/NodeScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/StatusUtil.h"
#include "data/tables/Entity_UnitParam.h"

namespace hexfront {

void NodeScript::Describe(Fields<NodeScript>& fields) {
    fields.Add("levelText", &NodeScript::m_levelText)
        .Add("charaIconImage", &NodeScript::m_charaIconImage)
        .Method("OnClick", &NodeScript::OnClick);
}

void NodeScript::SetData(const UnitData& data) {
    // Only the address is kept, so the unit has to stay alive and in place for as long as the icon
    // can be clicked.
    m_unitData = &data;
    m_levelText->SetText(fmt::format("Lv {}", StatusUtil::CalcLevel(data.exp)));
    m_charaIconImage->SetSprite(
        StreamingAssetManager::GetInstance()->LoadSprite(data.GetUnitParam()->DataName, SpriteType::Face));
}

}  // namespace hexfront
