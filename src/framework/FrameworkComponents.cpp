#include "framework/FrameworkComponents.h"

#include "framework/CoroutineManager.h"

namespace hexfront {

void RegisterFrameworkComponents() {
    ComponentType::Register<CoroutineManager>("CoroutineManager");
}

}  // namespace hexfront
