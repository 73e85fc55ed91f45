/*
 * Turns button events into platoon edits. OnCallEvent picks a handler, the handler changes the
 * working copy m_platoon, and UpdatePlatoon stores it. ShowStored then reads the platoon back and
 * refreshes the panel and the unit grid, so the screen shows what is stored.
 */
#include "units/platoon/EditPlatoonScript.h"

#include "framework/sound/SeManager.h"
#include "player/ConnectionManager.h"
#include "units/platoon/PlatoonEdits.h"
#include "units/platoon/PlatoonListWindowManager.h"
#include "units/roster/UnitListScript.h"

namespace hexfront {

void EditPlatoonScript::Awake() {
    UnitListScript::GetInstance()->ResetItem();
    UpdatePlatoonIndex(0);
}

bool EditPlatoonScript::OnCallEvent(ButtonEventType type, int v1, int /*v2*/) {
    switch (type) {
        case ButtonEventType::PlatoonIndex: OnClickPlatoonIndexButton(v1); return true;
        case ButtonEventType::PlatoonUnit: OnClickPlatoonUnitButton(v1); return true;
        case ButtonEventType::UnitStick: OnClickNode(UnitListScript::GetInstance()->GetUnit(v1)); return true;
        default: return false;
    }
}

void EditPlatoonScript::OnClickPlatoonIndexButton(int index) {
    SeManager::GetInstance()->PlayDecide();
    UpdatePlatoonIndex(index);
}

void EditPlatoonScript::OnClickNode(const UnitData* data) {
    SeManager::GetInstance()->PlayDecide();
    // A unit that is already a member, or a full platoon, makes AddMember return false; the sound
    // has played, but nothing is stored.
    if (data != nullptr && AddMember(m_platoon, data->unit_id)) UpdatePlatoon();
}

void EditPlatoonScript::OnClickPlatoonUnitButton(int index) {
    SeManager::GetInstance()->PlayDecide();
    // The event counts slots from 1 and RemoveMember from 0, so a tap on slot 1 removes the entry
    // at 0.
    if (RemoveMember(m_platoon, index - 1)) UpdatePlatoon();
}

void EditPlatoonScript::UpdatePlatoonIndex(int index) {
    ShowStored(index);
    PlatoonListWindowManager::GetInstance()->SetIndex(index);
}

void EditPlatoonScript::UpdatePlatoon() {
    // Stored first, because ShowStored overwrites m_platoon and would otherwise discard the edit.
    ConnectionManager::GetInstance()->PlatoonSet(m_platoon);
    ShowStored(m_platoon.platoon_index);
}

void EditPlatoonScript::ShowStored(int index) {
    m_platoon = ConnectionManager::GetInstance()->PlatoonGet(index);
    PlatoonListWindowManager::GetInstance()->SetMembers(m_platoon.ids);
    UnitListScript::GetInstance()->UpdateItem();
}

}  // namespace hexfront
