#pragma once

#include <cstddef>

#include "pack/Content.h"

namespace hexfront::pack {

/// How many rewards the screens can show, counted in their templates. A widget that is missing shows none.
struct RewardRoom {
    explicit RewardRoom(const Content& content);

    /// A quest's slots, on its row and in its result.
    std::size_t questSlots;
    /// What one slot may pay, in the dialog that its chip opens.
    std::size_t slotItems;
    std::size_t sweptItems;
    /// On their rows, and in the dialog that hands them over.
    std::size_t missionRewards;
    std::size_t giftRewards;
};

}  // namespace hexfront::pack
