#pragma once

namespace hexfront {

void RegisterCreateComponents();

}  // namespace hexfront
