#pragma once

namespace hexfront {

void RegisterDataComponents();

}  // namespace hexfront
