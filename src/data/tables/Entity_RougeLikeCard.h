#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// A card dealt between the endless mode's waves.
struct RougeLikeCardRow {
    static void Describe(Fields<RougeLikeCardRow>& fields);

    int id = 0;  ///< The row of the skill table that the card gives to the allies.
    std::string CardName;
    int Rarity = 0;
    std::string ImageName;
    std::string Descript;
};

using Entity_RougeLikeCard = Table<RougeLikeCardRow>;

}  // namespace hexfront
