#pragma once

namespace hexfront {

void RegisterMissionComponents();

}  // namespace hexfront
