#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// A find of the endless mode's item library.
struct RougeLikeItemRow {
    static void Describe(Fields<RougeLikeItemRow>& fields) {
        fields.Add("id", &RougeLikeItemRow::id)
            .Add("ViewNameText", &RougeLikeItemRow::ViewNameText)
            .Add("DataName", &RougeLikeItemRow::DataName)
            .Add("DescriptText", &RougeLikeItemRow::DescriptText)
            .Add("Atk", &RougeLikeItemRow::Atk)
            .Add("Def", &RougeLikeItemRow::Def)
            .Add("Health", &RougeLikeItemRow::Health);
    }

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
