#pragma once

namespace hexfront {

void RegisterTitleComponents();

}  // namespace hexfront
