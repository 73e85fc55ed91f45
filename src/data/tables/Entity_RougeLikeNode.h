#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// A kind of node on the endless mode's route map. The kind is the row's index.
struct RougeLikeNodeRow {
    static void Describe(Fields<RougeLikeNodeRow>& fields);

    int id = 0;
    std::string NodeViewName;
    std::string NodeDataName;  ///< Names its icon, its picture and its talk script.
    std::string DescriptionText;
};

using Entity_RougeLikeNode = Table<RougeLikeNodeRow>;

}  // namespace hexfront
