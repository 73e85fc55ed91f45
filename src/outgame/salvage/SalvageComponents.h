#pragma once

namespace hexfront {

void RegisterSalvageComponents();

}  // namespace hexfront
