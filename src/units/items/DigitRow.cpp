/*
 * Draws a number into a row of digit images and switches off those it does not reach.
 */
#include "units/items/DigitRow.h"

#include <algorithm>
#include <string>

#include "assets/StreamingAssetManager.h"

namespace hexfront {

void ShowDigits(std::span<const Ref<Image>> row, int value) {
    std::string digits = std::to_string(std::max(value, 0));
    // In a row of three, 1234 becomes 999.
    if (digits.size() > row.size()) digits.assign(row.size(), '9');
    // 42 turns into "24", which puts the 2 in image 0.
    std::ranges::reverse(digits);

    HideDigits(row.subspan(digits.size()));
    for (std::size_t place = 0; place < digits.size(); ++place) {
        row[place]->SetSprite(
            StreamingAssetManager::GetInstance()->LoadSprite(std::string("bitnum_") + digits[place]));
        row[place]->SetEnabled(true);
    }
}

void HideDigits(std::span<const Ref<Image>> row) {
    for (const Ref<Image>& digit : row) digit->SetEnabled(false);
}

}  // namespace hexfront
