#pragma once

namespace hexfront {

void RegisterGiftComponents();

}  // namespace hexfront
