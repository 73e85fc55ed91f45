/*
 * Publishes the shared panel, hidden at first, and turns member ids into unit data slot by slot,
 * from 0.
 */
#include "units/platoon/PlatoonListWindowManager.h"

#include "player/ConnectionManager.h"

namespace hexfront {

void PlatoonListWindowManager::Init() {
    s_instance = this;
    Hide();
}

void PlatoonListWindowManager::SetMembers(const PlatoonData::Members& unitIds) {
    for (int slot = 0; const int id : unitIds)
        SetData(slot++, ConnectionManager::GetInstance()->LoadUnit(id));
}

}  // namespace hexfront
