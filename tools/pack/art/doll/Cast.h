#pragma once

#include <string>
#include <vector>

#include "engine/data/Problem.h"
#include "pack/art/doll/Values.h"

namespace hexfront::pack::doll {

struct Look {
    /// A unit's data name, followed by "_" and the skin's for any look but her first.
    std::string name;
    Values values;
    Origin origin;
};

/// The looks of a cast file, each with what it takes from the defaults and from those it is `like`.
std::vector<Look> ReadCast(const Value& cast, Problems& problems);

}  // namespace hexfront::pack::doll
