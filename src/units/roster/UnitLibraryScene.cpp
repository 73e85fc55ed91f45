/*
 * Opens the viewer on table rows, with library mode set before the unit is shown and view mode
 * after it.
 */
#include "units/roster/UnitLibraryScene.h"

#include "units/roster/UnitListScript.h"
#include "units/status/CharacterStatusViewScript.h"

namespace hexfront {

void UnitLibraryScene::Present(CharacterStatusViewScript& viewer, int position) {
    viewer.SetActive(true);
    viewer.SetLibraryMode();
    ShowUnit(viewer, position);
    viewer.SetViewMode();
}

void UnitLibraryScene::ShowUnit(CharacterStatusViewScript& viewer, int position) {
    // A position without a row leaves the viewer on the unit it had.
    if (const UnitRow* row = UnitListScript::GetInstance()->GetLibraryUnit(position)) viewer.SetChara(row);
}

}  // namespace hexfront
