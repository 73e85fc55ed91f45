/*
 * Clamps stored volumes to 0 through 100 and turns an unlisted frame rate, such as 45, into 30.
 */
#include "player/SystemSaveData.h"

#include <algorithm>

namespace hexfront {

void SystemSaveData::Repair() {
    for (int* volume : {&Master, &Bgm, &Se}) *volume = std::clamp(*volume, 0, kMaxVolume);
    if (std::ranges::count(kFrameRates, FrameRate) == 0) FrameRate = SystemSaveData{}.FrameRate;
}

}  // namespace hexfront
