#include "framework/FrameworkComponents.h"

#include "framework/CoroutineManager.h"
#include "framework/StableAspect.h"
#include "framework/ui/InfiniteScroll.h"
#include "framework/ui/PhysicsShapeRaycastFilter.h"

namespace hexfront {

void RegisterFrameworkComponents() {
    ComponentType::Register<InfiniteScroll>("InfiniteScroll");
    ComponentType::Register<PhysicsShapeRaycastFilter>("PhysicsShapeRaycastFilter");
    ComponentType::Register<CoroutineManager>("CoroutineManager");
    ComponentType::Register<StableAspect>("StableAspect");
}

}  // namespace hexfront
