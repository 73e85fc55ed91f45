#pragma once

#include <array>

#include "engine/data/Fields.h"

namespace hexfront {

/// The player's settings.
struct SystemSaveData {
    static constexpr int kMaxVolume = 100;
    /// The frame rates that the player can choose, from the lowest.
    static constexpr std::array kFrameRates{15, 30, 60};

    static void Describe(Fields<SystemSaveData>& fields) {
        fields.Add("Master", &SystemSaveData::Master)
            .Add("Bgm", &SystemSaveData::Bgm)
            .Add("Se", &SystemSaveData::Se)
            .Add("FrameRate", &SystemSaveData::FrameRate);
    }

    /// Brings stored values into their ranges.
    void Repair();

    int Master = 70;
    int Bgm = 70;
    int Se = 70;
    int FrameRate = 30;  ///< One of `kFrameRates`.
};

}  // namespace hexfront
