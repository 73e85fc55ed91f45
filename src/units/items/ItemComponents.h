#pragma once

namespace hexfront {

void RegisterItemComponents();

}  // namespace hexfront
