#pragma once

namespace hexfront {

void RegisterPlatoonComponents();

}  // namespace hexfront
