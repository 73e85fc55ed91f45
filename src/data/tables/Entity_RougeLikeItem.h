#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// A find of the endless mode's item library.
struct RougeLikeItemRow {
    static void Describe(Fields<RougeLikeItemRow>& fields);

    int id = 0;
    std::string ViewNameText;
    std::string DataName;
    std::string DescriptText;
    int Atk = 0;
    int Def = 0;
    int Health = 0;
};

using Entity_RougeLikeItem = Table<RougeLikeItemRow>;

}  // namespace hexfront
