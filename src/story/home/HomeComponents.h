#pragma once

namespace hexfront {

void RegisterHomeComponents();

}  // namespace hexfront
