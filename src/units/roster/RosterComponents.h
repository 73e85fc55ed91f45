#pragma once

namespace hexfront {

void RegisterRosterComponents();

}  // namespace hexfront
