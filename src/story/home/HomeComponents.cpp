#include "story/home/HomeComponents.h"

#include "outgame/event/EventButtonScript.h"

namespace hexfront {

void RegisterHomeComponents() {
    ComponentType::Register<EventButtonScript>("EventButtonScript");
}

}  // namespace hexfront
