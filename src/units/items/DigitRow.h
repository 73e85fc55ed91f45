#pragma once

#include <span>
#include <vector>

#include "engine/ui/Image.h"

namespace hexfront {

/// A number drawn with a picture for each digit. Image 0 is the units digit.
using DigitRow = std::vector<Ref<Image>>;

/// Shows `value` without leading zeros. One that is too long for the row shows as all nines, and one below
/// zero as 0.
void ShowDigits(std::span<const Ref<Image>> row, int value);
void HideDigits(std::span<const Ref<Image>> row);

}  // namespace hexfront
