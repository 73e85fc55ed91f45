#include "framework/FrameworkComponents.h"

#include "framework/CoroutineManager.h"
#include "framework/StableAspect.h"

namespace hexfront {

void RegisterFrameworkComponents() {
    ComponentType::Register<CoroutineManager>("CoroutineManager");
    ComponentType::Register<StableAspect>("StableAspect");
}

}  // namespace hexfront
