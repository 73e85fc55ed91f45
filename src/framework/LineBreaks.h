#pragma once

#include "engine/core/Strings.h"

namespace hexfront {

/// Tables and scripts write a line break as "<br>".
inline std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "<br>", "\n");
}

}  // namespace hexfront
