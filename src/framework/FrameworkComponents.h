#pragma once

namespace hexfront {

void RegisterFrameworkComponents();

}  // namespace hexfront
