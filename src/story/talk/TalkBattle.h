#pragma once

#include <string>

#include "story/talk/TalkScript.h"

namespace hexfront {

/// Carries out one of the words that act on the running battle. Answers why it could not, or else nothing.
std::string SteerBattle(TalkWord word, int unitId = 0);

}  // namespace hexfront
