/*
 * Answers who stands on which side, and hands status effects to the units chosen that way. The
 * lists are new vectors filtered from the board's roster, so a caller may loop over one while
 * units leave the board. GiveEffect turns a kind of receiver into such a list and adds the effect
 * to each unit in it.
 */
#include <algorithm>
#include <iterator>

#include "battle/board/BoardUnitManager.h"
#include "battle/skills/Receivers.h"

namespace hexfront {
namespace {

using Unit = BoardGameUnitScript::Unit;
using Units = BoardGameUnitScript::Units;

template <class Test>
Units FromRoster(Test test) {
    Units found;
    std::ranges::copy_if(BoardUnitManager::GetInstance()->m_list, std::back_inserter(found), test);
    return found;
}

Units FightersOf(bool isAllySide) {
    return FromRoster([isAllySide](const Unit& unit) {
        // Benched units, obstacles and child units are left out, so skills neither aim at them nor
        // count them.
        return !unit->IsBench() && !unit->isObject() && !unit->GetStatus().isChild &&
               unit->isAlly() == isAllySide;
    });
}

Units ListOf(Receivers receivers, Unit unit, Unit other) {
    switch (receivers) {
        case Receivers::Self: return {unit};
        // Without another unit, the effect goes to nobody.
        case Receivers::Other: return other ? Units{other} : Units{};
        case Receivers::Enemies: return BoardGameUnitScript::GetEnemyList(unit);
        case Receivers::Allies: return BoardGameUnitScript::GetAllyList(unit);
        case Receivers::OtherAllies: return BoardGameUnitScript::GetAllyIgnoreMineList(unit);
        case Receivers::Nobody: break;
    }
    return {};
}

}  // namespace

Units BoardGameUnitScript::GetEnemyList(Unit unitData) {
    // The side is relative to the given unit: for one of the enemy's, this returns the player's
    // fighters.
    return FightersOf(!unitData->isAlly());
}

Units BoardGameUnitScript::GetAllyList(Unit unitData) {
    return FightersOf(unitData->isAlly());
}

Units BoardGameUnitScript::GetAllyIgnoreMineList(Unit unitData) {
    Units allies = GetAllyList(unitData);
    std::erase(allies, unitData);
    return allies;
}

Units BoardGameUnitScript::GetObjList() {
    return FromRoster([](const Unit& unit) { return unit->isObject(); });
}

void GiveEffect(Unit unit, Receivers receivers, const UnitStatusEffect& effect, Unit other) {
    for (const Unit& receiver : ListOf(receivers, unit, other)) receiver->AddStatusEffect(effect);
}

}  // namespace hexfront
