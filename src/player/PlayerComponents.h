#pragma once

namespace hexfront {

void RegisterPlayerComponents();

}  // namespace hexfront
