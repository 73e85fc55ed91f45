/*
 * Lets the player page through a unit's looks and choose one to wear. SetData gathers the looks
 * and picks the starting page; Leaf and OnClickEnter change the page or the worn look, and each
 * change is drawn through _Update. _Update hands the look to the stand picture if there is one,
 * and OnPictureLoaded then writes the words and marks. A unit that the player does not own can be
 * paged through, but its texts are masked and it cannot be dressed.
 */
#include "units/status/SkinModeViewScript.h"

#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Strings.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaImageScript.h"
#include "units/status/StatusMessages.h"

namespace hexfront {

void SkinModeViewScript::Describe(Fields<SkinModeViewScript>& fields) {
    using Self = SkinModeViewScript;
    fields.Add("standImage", &Self::m_standImage)
        .MayBeEmpty()
        .Add("skinNameText", &Self::m_skinNameText)
        .Add("skinDescriptText", &Self::m_skinDescriptText)
        .Add("selectImageObj", &Self::m_selectImageObj)
        .Add("pageText", &Self::m_pageText)
        .Add("enterButton", &Self::m_enterButton)
        .Method("OnClickNext", &Self::OnClickNext)
        .Method("OnClickPrev", &Self::OnClickPrev);
}

void SkinModeViewScript::SetData(const UnitData& unitData) {
    SetData(unitData.GetUnitParam(), unitData.unitSkinIndex);
}

void SkinModeViewScript::SetData(const UnitRow* unitParam, int skinIndex) {
    m_unitParam = unitParam;
    m_skinList.clear();
    for (const int id : unitParam->Skins) {
        const UnitSkinRow* skin = LocalDBAccesser::GetInstance()->GetUnitSkin(id);
        // Skips id 0 and ids without a table row. The page number and the index saved by
        // OnClickEnter both count in this filtered list.
        if (id != 0 && skin != nullptr) m_skinList.push_back(skin);
    }
    // An index outside the list falls back to the base look at 0, which is also the value for an
    // empty list.
    m_currentIndex = skinIndex >= 0 && skinIndex < SkinCount() ? skinIndex : 0;
    _Update();
}

const UnitSkinRow* SkinModeViewScript::CurrentSkin() const {
    return ValueAt(m_skinList, m_currentIndex);
}

bool SkinModeViewScript::IsEnableSkin() const {
    // Index 0 is answered before CurrentSkin is read, so an empty list, whose index is 0, never
    // leads to a null pointer here.
    return m_currentIndex == 0 || ConnectionManager::GetInstance()->HasSkin(CurrentSkin()->id);
}

void SkinModeViewScript::Leaf(int by) {
    SeManager::GetInstance()->PlayDecide();
    // The remainder below would divide by zero for an empty list.
    if (m_skinList.empty()) return;
    // Adding the count keeps the sum from going negative. With three looks, a step back from 0
    // gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 6 % 3 = 0.
    m_currentIndex = (m_currentIndex + by + SkinCount()) % SkinCount();
    _Update();
}

void SkinModeViewScript::OnClickEnter() {
    if (!IsEnableSkin()) return RefuseGrowth("未所持のスキンです");
    SeManager::GetInstance()->PlayDecide();
    ConnectionManager::GetInstance()->SetUnitSkin(m_unitParam->id, m_currentIndex);
    // Redraws so that the worn mark moves to this page.
    _Update();
}

void SkinModeViewScript::_Update() {
    const UnitSkinRow* skin = CurrentSkin();
    if (skin == nullptr) return;
    // The screen that shows the browser lends it the stand picture; without one there are only the words.
    if (!m_standImage) return OnPictureLoaded();
    m_standImage->SetData(*skin, Action{this, &SkinModeViewScript::OnPictureLoaded});
}

void SkinModeViewScript::OnPictureLoaded() {
    // The look is read again rather than handed over, so the words match the page that is current
    // when the callback runs.
    const UnitSkinRow* skin = CurrentSkin();
    if (skin == nullptr) return;
    const UnitData* unit = ConnectionManager::GetInstance()->LoadUnit(m_unitParam->id);
    const bool isOwned = unit != nullptr;
    // White leaves the picture's colours as they are, while black turns a look that cannot be worn
    // into a silhouette.
    if (m_standImage) m_standImage->SetColor(isOwned && IsEnableSkin() ? kWhite : DISABLE_COLOR);
    m_enterButton->SetActive(isOwned);
    m_skinNameText->SetText(isOwned ? skin->SkinViewName : kUnknownText);
    m_skinDescriptText->SetText(isOwned ? ReplaceAll(skin->Descript, "<br>", "") : kUnknownText);
    m_pageText->SetText(fmt::format("{} / {}", m_currentIndex + 1, SkinCount()));
    // Ownership is tested first because the unit pointer is null for a unit that is not owned.
    m_selectImageObj->SetActive(isOwned && unit->unitSkinIndex == m_currentIndex);
}

}  // namespace hexfront
