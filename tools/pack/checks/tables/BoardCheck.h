#pragma once

#include "pack/checks/tables/Tables.h"

namespace hexfront::pack {

/// That a quest's board can be built, and that every enemy of its waves exists and finds room on it.
void CheckBoardAndWaves(const Tables& tables, const SourceRow<QuestRow>& quest);

}  // namespace hexfront::pack
