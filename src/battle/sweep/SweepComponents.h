#pragma once

namespace hexfront {

void RegisterSweepComponents();

}  // namespace hexfront
