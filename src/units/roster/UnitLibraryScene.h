#pragma once

#include "units/roster/UnitBrowserScene.h"

namespace hexfront {

/// The library of every unit that can be owned.
class UnitLibraryScene : public UnitBrowserScene {
private:
    void Present(CharacterStatusViewScript& viewer, int position) override;
    void ShowUnit(CharacterStatusViewScript& viewer, int position) override;
};

}  // namespace hexfront
