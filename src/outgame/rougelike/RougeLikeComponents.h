#pragma once

namespace hexfront {

void RegisterRougeLikeComponents();

}  // namespace hexfront
