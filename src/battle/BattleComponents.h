#pragma once

namespace hexfront {

void RegisterBattleComponents();

}  // namespace hexfront
