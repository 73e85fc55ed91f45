#include "player/SystemSaveData.h"

#include <algorithm>
#include <array>

namespace hexfront {

void SystemSaveData::Repair() {
    constexpr std::array kFrameRates{15, 30, 60};
    for (int* volume : {&Master, &Bgm, &Se}) *volume = std::clamp(*volume, 0, kMaxVolume);
    if (std::ranges::count(kFrameRates, FrameRate) == 0) FrameRate = SystemSaveData{}.FrameRate;
}

}  // namespace hexfront
