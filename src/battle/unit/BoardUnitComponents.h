#pragma once

namespace hexfront {

/// The units of the board, their figures and the windows of their skills.
void RegisterBoardUnitComponents();

}  // namespace hexfront
