/*
 * Opens the viewer on the player's own units, with view mode set before the unit is shown.
 */
#include "units/roster/UnitListScene.h"

#include "units/roster/UnitListScript.h"
#include "units/status/CharacterStatusViewScript.h"

namespace hexfront {

void UnitListScene::Present(CharacterStatusViewScript& viewer, int position) {
    // Switching off first makes the next line a real change even if the viewer is already active.
    viewer.SetActive(false);
    viewer.SetActive(true);
    viewer.SetViewMode();
    ShowUnit(viewer, position);
}

void UnitListScene::ShowUnit(CharacterStatusViewScript& viewer, int position) {
    if (const UnitData* unit = UnitListScript::GetInstance()->GetUnit(position)) viewer.SetChara(unit);
}

}  // namespace hexfront
