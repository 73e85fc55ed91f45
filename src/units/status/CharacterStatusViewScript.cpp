/*
 * Shows one unit from either of two sources, an owned unit or a row of the unit table, and routes
 * the screen's button events. Both SetChara overloads store their source, redraw the header and
 * then refresh the open tab through _UpdateStatusView. The break-through and gift tabs get
 * _UpdateCharaView as a callback, which loads the unit again and sends it through SetChara. Two
 * mode flags hold back the filling of tabs while the picture or the looks are browsed, and GoBack
 * clears them before it refreshes the tab.
 */
#include "units/status/CharacterStatusViewScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/FieldChecks.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaImageScript.h"
#include "story/chara/FigurePicture.h"
#include "units/status/BreakThroughInspectorScript.h"
#include "units/status/CharacterTypeScript.h"
#include "units/status/FriendShipDescriptWindowScript.h"
#include "units/status/FriendShipGaugeScript.h"
#include "units/status/FriendShipProgress.h"
#include "units/status/GiftInspectorScript.h"
#include "units/status/LibraryInspectorScript.h"
#include "units/status/SkillPanelInspectorScript.h"
#include "units/status/SkinModeViewScript.h"
#include "units/status/StatusInspectorScript.h"

namespace hexfront {
namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool isActive) {
    for (const Ref<Object>& object : objects) object->SetActive(isActive);
}

}  // namespace

void CharacterStatusViewScript::Describe(Fields<CharacterStatusViewScript>& fields) {
    using Self = CharacterStatusViewScript;
    fields.Add("charaTypeScript", &Self::m_charaTypeScript)
        .Add("statusButtons", &Self::m_statusButtons)
        .Add("inspectors", &Self::m_inspectors)
        .Add("charaNameText", &Self::m_charaNameText)
        .Add("viewObjs", &Self::m_viewObjs)
        .Add("skinModeObjs", &Self::m_skinModeObjs)
        .Add("charaImage", &Self::m_charaImage)
        .Add("skinView", &Self::m_skinView)
        .Add("sdImage", &Self::m_sdImage)
        .Add("friendShipDescriptWindow", &Self::m_friendShipDescriptWindow)
        .Add("friendShipGauge", &Self::m_friendShipGauge)
        .Add("starImages", &Self::m_starImages)
        .Add("exText", &Self::m_exText)
        .Checks(TakesWithin<Text>(From(&Self::m_statusButtons)))
        .Checks([](const Value& written, const Self& self, Reader& reader) {
            // These pairs of tab and type must match the ones that InspectorOf is called with
            // below, so a new tab needs an entry here as well as a case in _UpdateStatusView.
            self.CheckInspector<StatusInspectorScript>(Tab::Status, written, reader);
            self.CheckInspector<SkillPanelInspectorScript>(Tab::SkillPanel, written, reader);
            self.CheckInspector<BreakThroughInspectorScript>(Tab::BreakThrough, written, reader);
            self.CheckInspector<GiftInspectorScript>(Tab::Gift, written, reader);
            self.CheckInspector<LibraryInspectorScript>(Tab::Library, written, reader);
        });
}

template <class Inspector>
void CharacterStatusViewScript::CheckInspector(Tab tab, const Value& written, Reader& reader) const {
    if (const Ref<Object>& inspector = m_inspectors[static_cast<std::size_t>(tab)])
        Carries<Inspector>(written, "inspectors", *inspector, reader);
}

// The tab's number is the index into m_inspectors, and the result of the lookup is dereferenced at
// once. The caller must therefore name the type that the tab's object really carries.
template <class Inspector>
Inspector& CharacterStatusViewScript::InspectorOf(Tab tab) const {
    return *m_inspectors[static_cast<std::size_t>(tab)]->Get<Inspector>();
}

void CharacterStatusViewScript::SetViewMode() {
    SetAllActive(m_viewObjs, true);
}

void CharacterStatusViewScript::SetLibraryMode() {
    // The last button belongs to Tab::Library because that is the last enumerator. A tab added
    // after it would become the one that stays visible here.
    for (const Ref<Button>& button : m_statusButtons) button->SetActive(button == m_statusButtons.back());
    m_isLibraryMode = true;
    InspectorOf<StatusInspectorScript>(Tab::Status).HideSkillDescript();
}

// ---- The unit that is shown

void CharacterStatusViewScript::SetChara(const UnitData* unit) {
    if (!m_isReady || unit == nullptr) return;
    // The pointer is stored, not a copy, so the unit must stay alive while it is shown. It has to
    // be set before ShowHeader, which finds the name, picture and classes through ShownRow.
    m_unitData = unit;
    ShowHeader(unit->GetUnitParam()->Rarity);
    m_exText->SetText(fmt::format("EX+{}", unit->breakthroughCount));
    const FriendShipProgress friendShip(unit->friendShipPoint);
    m_friendShipGauge->SetData(friendShip.level, friendShip.Rate());
    _UpdateStatusView();
}

void CharacterStatusViewScript::SetChara(const UnitRow* row) {
    if (!m_isReady || row == nullptr) return;
    m_libraryCurrentUnitData = row;
    ShowHeader(1);
    m_friendShipGauge->Hide();
    OpenTab(Tab::Library);
}

// An owned unit takes precedence, and the library row counts only while no unit has been set.
// IsOwned, ShowHeader and ResetStandPicture dereference the result, so one of the two sources must
// be set before they run.
const UnitRow* CharacterStatusViewScript::ShownRow() const {
    return m_unitData != nullptr ? m_unitData->GetUnitParam() : m_libraryCurrentUnitData;
}

bool CharacterStatusViewScript::IsOwned() const {
    return ConnectionManager::GetInstance()->LoadUnit(ShownRow()->id) != nullptr;
}

// Black turns the pictures into a silhouette. Outside library mode the tint is white whether or
// not the unit is owned.
Color CharacterStatusViewScript::Tint() const {
    return m_isLibraryMode && !IsOwned() ? kBlack : kWhite;
}

void CharacterStatusViewScript::ShowHeader(int stars) {
    const UnitRow& row = *ShownRow();
    m_charaNameText->SetText(IsOwned() ? row.CharaName : kUnknownText);
    ResetStandPicture();
    m_charaTypeScript->SetData(row);
    // The old value of i is compared, so with 3 stars and 5 images, images 0 to 2 turn white and
    // images 3 and 4 turn black.
    for (int i = 0; const Ref<Image>& star : m_starImages) star->SetColor(i++ < stars ? kWhite : kBlack);

    SetFigurePicture(*m_sdImage, StreamingAssetManager::GetInstance()->LoadCharaAnimSprites(row.DataName));
    m_sdImage->SetColor(Tint());
}

void CharacterStatusViewScript::ResetStandPicture() {
    // A library row has no chosen skin, so it uses index 0. If no skin row is found for the index,
    // the picture keeps what it showed before.
    const int skinIndex = m_unitData != nullptr ? m_unitData->unitSkinIndex : 0;
    if (const UnitSkinRow* look = LocalDBAccesser::GetInstance()->GetUnitSkin(ShownRow()->id, skinIndex))
        m_charaImage->SetData(*look, Tint());
}

// The unit is looked up again by id, so that the header, the gauge and the open tab all show the
// values after a break-through or a gift. It needs m_unitData, which holds because
// _UpdateStatusView hands this callback out only after its null check.
void CharacterStatusViewScript::_UpdateCharaView() {
    SetChara(ConnectionManager::GetInstance()->LoadUnit(m_unitData->unit_id));
}

// ---- The tabs

void CharacterStatusViewScript::ClickStatusButton(int index) {
    SeManager::GetInstance()->PlayDecide();
    m_currentStatusIndex = static_cast<Tab>(index);
    HighlightTab();
}

void CharacterStatusViewScript::OpenTab(Tab tab) {
    m_currentStatusIndex = tab;
    _UpdateStatusView();
}

// Buttons and inspectors share the tab's number as their index. The open tab's button is made
// non-interactable, so it can't be pressed again until another tab opens.
void CharacterStatusViewScript::HighlightTab() {
    for (std::size_t i = 0; i < m_statusButtons.size(); ++i) {
        const bool isOpen = static_cast<Tab>(i) == m_currentStatusIndex;
        m_statusButtons[i]->SetInteractable(!isOpen);
        m_statusButtons[i]->GetObject().GetInChildren<Text>()->SetColor(isOpen ? kWhite : kBlack);
        m_inspectors[i]->SetActive(isOpen);
    }
}

void CharacterStatusViewScript::_UpdateStatusView() {
    HighlightTab();
    // While browsing, only the highlight is kept up to date. The inspector is filled later, when
    // GoBack has cleared the flag and calls this method again.
    if (m_isViewMode || m_isSkinViewMode) return;

    const Tab tab = m_currentStatusIndex;
    // This tab comes before the null check because it works from a table row alone. The other tabs
    // need the data of an owned unit.
    if (tab == Tab::Library) return InspectorOf<LibraryInspectorScript>(tab).SetData(*ShownRow(), IsOwned());
    if (m_unitData == nullptr) return;

    const Action onChanged{this, &CharacterStatusViewScript::_UpdateCharaView};
    switch (tab) {
        case Tab::Status: return InspectorOf<StatusInspectorScript>(tab).SetData(m_unitData);
        case Tab::SkillPanel: return InspectorOf<SkillPanelInspectorScript>(tab).SetData(m_unitData);
        case Tab::BreakThrough:
            return InspectorOf<BreakThroughInspectorScript>(tab).SetData(m_unitData, onChanged);
        case Tab::Gift: return InspectorOf<GiftInspectorScript>(tab).SetData(m_unitData, onChanged);
        case Tab::Library: return;
    }
}

// ---- Buttons and modes

bool CharacterStatusViewScript::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    // Going back is handled before the check for a shown unit, so the screen can be left even if
    // SetChara never took effect. The events below it all need a unit or a row.
    if (type == ButtonEventType::BackScene) return GoBack();
    if (ShownRow() == nullptr) return false;

    const auto choose = [this](Tab tab) {
        SeManager::GetInstance()->PlayDecide();
        OpenTab(tab);
    };
    switch (type) {
        case ButtonEventType::UnitStatus: choose(Tab::Status); break;
        case ButtonEventType::UnitSkillPanel: choose(Tab::SkillPanel); break;
        case ButtonEventType::UnitBreakThrough: choose(Tab::BreakThrough); break;
        case ButtonEventType::UnitGift: choose(Tab::Gift); break;
        case ButtonEventType::UnitLibrary: OpenTab(Tab::Library); break;
        case ButtonEventType::UnitViewMode: EnterViewMode(); break;
        case ButtonEventType::UnitSkinMode: EnterSkinMode(); break;
        case ButtonEventType::Next: Step(OnNextClickAction); break;
        case ButtonEventType::Prev: Step(OnPrevClickAction); break;
        case ButtonEventType::FriendShipGauge:
            if (m_unitData != nullptr) m_friendShipDescriptWindow->Show(*m_unitData);
            break;
        default: return false;
    }
    return true;
}

bool CharacterStatusViewScript::GoBack() {
    if (!m_isViewMode && !m_isSkinViewMode) {
        GetObject().Destroy();
        return false;
    }
    SeManager::GetInstance()->PlayCancel();
    // The exchange clears the view flag and tells whether it was set. Leaving the free view gives
    // true and skips the block; leaving the skin browser gives false, so the skin flag and its
    // objects are switched off instead.
    if (!std::exchange(m_isViewMode, false)) {
        m_isSkinViewMode = false;
        SetAllActive(m_skinModeObjs, false);
    }
    SetBrowsing(false);
    // This puts the unit's own skin back on the picture once browsing ends. The refresh after it
    // fills the tab only because both flags are already down.
    ResetStandPicture();
    _UpdateStatusView();
    return true;
}

void CharacterStatusViewScript::EnterViewMode() {
    SeManager::GetInstance()->PlayDecide();
    m_isViewMode = true;
    SetBrowsing(true);
}

void CharacterStatusViewScript::EnterSkinMode() {
    SeManager::GetInstance()->PlayDecide();
    m_isSkinViewMode = true;
    SetAllActive(m_skinModeObjs, true);
    FillSkinView();
    SetBrowsing(true);
}

// The normal view and dragging are opposites: browsing hides the view objects and lets the picture
// be dragged, and leaving it reverses both.
void CharacterStatusViewScript::SetBrowsing(bool isBrowsing) {
    SetAllActive(m_viewObjs, !isBrowsing);
    m_charaImage->ChangeDragMode(isBrowsing);
}

void CharacterStatusViewScript::FillSkinView() {
    if (m_unitData != nullptr) return m_skinView->SetData(*m_unitData);
    m_skinView->SetData(m_libraryCurrentUnitData, 0);
}

void CharacterStatusViewScript::Step(const Action& step) {
    SeManager::GetInstance()->PlayDecide();
    step();
    // The step is expected to call SetChara, which doesn't touch the skin browser, so the browser
    // is refilled here. This must follow the step, or it would get the previous unit.
    if (m_isViewMode || m_isSkinViewMode) FillSkinView();
}

}  // namespace hexfront
