#pragma once

namespace hexfront {

void RegisterEventComponents();

}  // namespace hexfront
