#pragma once

namespace hexfront {

void RegisterProfileComponents();

}  // namespace hexfront
