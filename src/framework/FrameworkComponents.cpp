/*
 * Ties each of the framework's component classes to a text name, in one function that holds
 * nothing but these registrations. The class and the string are written separately, so renaming a
 * class does not change the name under which it is known. StreamingAssetManager is registered here
 * too, though its header lies with the assets.
 */
#include "framework/FrameworkComponents.h"

#include "assets/StreamingAssetManager.h"
#include "framework/CoroutineManager.h"
#include "framework/StableAspect.h"
#include "framework/boot/SceneBootScript.h"
#include "framework/debug/DebugLog.h"
#include "framework/debug/DebugWindow.h"
#include "framework/debug/HogeUncaughtExceptionHundler.h"
#include "framework/debug/InputModule.h"
#include "framework/debug/TestScript.h"
#include "framework/dialogs/KeepOnScreen.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/SelectWindowScript.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/frame/BackGroundImageScript.h"
#include "framework/frame/DontDestroyScript.h"
#include "framework/frame/LoadingSceneScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/layout/UIJsonEditor.h"
#include "framework/screens/ExButton.h"
#include "framework/screens/SceneBaseScript.h"
#include "framework/screens/UIResourcePack.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/InfiniteScroll.h"
#include "framework/ui/PhysicsShapeRaycastFilter.h"

namespace hexfront {

// The entries stand in alphabetical order, and each string repeats its class name letter for
// letter, odd spellings such as HogeUncaughtExceptionHundler included. A new component needs both
// its line here and an include that declares it. DontDestroyAddScript and NoticeWindow have no
// include under their own names, so they depend on one of the other headers to declare them, and
// removing a header that looks unused can break them. GameRun is not in the list: its own Get adds
// it from code.
void RegisterFrameworkComponents() {
    ComponentType::Register<BackButtonScript>("BackButtonScript");
    ComponentType::Register<BackGroundImageScript>("BackGroundImageScript");
    ComponentType::Register<BgmManager>("BgmManager");
    ComponentType::Register<CoroutineManager>("CoroutineManager");
    ComponentType::Register<DebugLog>("DebugLog");
    ComponentType::Register<DebugWindow>("DebugWindow");
    ComponentType::Register<DontDestroyAddScript>("DontDestroyAddScript");
    ComponentType::Register<DontDestroyScript>("DontDestroyScript");
    ComponentType::Register<ExButton>("ExButton");
    ComponentType::Register<HogeUncaughtExceptionHundler>("HogeUncaughtExceptionHundler");
    ComponentType::Register<InfiniteScroll>("InfiniteScroll");
    ComponentType::Register<InputModule>("InputModule");
    ComponentType::Register<KeepOnScreen>("KeepOnScreen");
    ComponentType::Register<LoadingSceneScript>("LoadingSceneScript");
    ComponentType::Register<NoticeWindow>("NoticeWindow");
    ComponentType::Register<NoticeWindowManager>("NoticeWindowManager");
    ComponentType::Register<PhysicsShapeRaycastFilter>("PhysicsShapeRaycastFilter");
    ComponentType::Register<SceneBaseScript>("SceneBaseScript");
    ComponentType::Register<SceneBootScript>("SceneBootScript");
    ComponentType::Register<SceneTitleScript>("SceneTitleScript");
    ComponentType::Register<SeManager>("SeManager");
    ComponentType::Register<SelectWindowScript>("SelectWindowScript");
    ComponentType::Register<StableAspect>("StableAspect");
    ComponentType::Register<StreamingAssetManager>("StreamingAssetManager");
    ComponentType::Register<TestScript>("TestScript");
    ComponentType::Register<UIJsonEditor>("UIJsonEditor");
    ComponentType::Register<UIResourcePack>("UIResourcePack");
    ComponentType::Register<WindowManager>("WindowManager");
}

}  // namespace hexfront
