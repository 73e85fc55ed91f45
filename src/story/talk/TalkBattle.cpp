#include "story/talk/TalkBattle.h"

namespace hexfront {

std::string SteerBattle(TalkWord /*word*/, int /*unitId*/) {
    return "there is no battle";
}

}  // namespace hexfront
