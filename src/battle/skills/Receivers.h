#pragma once

#include "battle/unit/BoardGameUnitScript.h"

namespace hexfront {

/// Who gets the effect of a unit's skill. `Other` is the one that she shot at, or that shot at her.
enum class Receivers { Nobody, Self, Other, Enemies, Allies, OtherAllies };

/// Gives each of them a record of its own.
void GiveEffect(Ref<BoardGameUnitScript> unit, Receivers receivers, const UnitStatusEffect& effect,
                Ref<BoardGameUnitScript> other = nullptr);

}  // namespace hexfront
