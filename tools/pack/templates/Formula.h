#pragma once

#include "engine/data/Value.h"

namespace hexfront::pack {

/// Works out the formulas in one copy of a repeated node. A formula stands in braces and is made of `i`,
/// numbers, parentheses and `+ - * / // %`, where `//` divides and rounds down. A bare formula becomes a
/// number, and in a text the result is written in its place. Other braces are left as they are.
void FillInIndex(Value& value, int index);

}  // namespace hexfront::pack
