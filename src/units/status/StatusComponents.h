#pragma once

namespace hexfront {

void RegisterStatusComponents();

}  // namespace hexfront
