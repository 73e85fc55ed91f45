#pragma once

namespace hexfront {

/// The story and tutorial scripts. Each value is the script's place among the save's seen-flags.
enum class ScenarioFlag {
    None = -1,
    Shop_First,
    Tutorial_First_Gacha_After,
    Tutorial_First_Gacha,
    Tutorial_First_Gacha2,
    Tutorial_First_Gacha3,
    Tutorial_1,
    Tutorial_2,
    Tutorial_3_0,
    Tutorial_3,
    Tutorial_4,
    Count,
};

}  // namespace hexfront
