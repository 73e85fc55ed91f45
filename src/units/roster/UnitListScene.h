#pragma once

#include "units/roster/UnitBrowserScene.h"

namespace hexfront {

/// The list of the units that the player owns.
class UnitListScene : public UnitBrowserScene {
private:
    void Present(CharacterStatusViewScript& viewer, int position) override;
    void ShowUnit(CharacterStatusViewScript& viewer, int position) override;
};

}  // namespace hexfront
