/*
 * Registers the story's component classes under text names, so that the engine's ComponentType
 * knows them by those names.
 */
#include "story/StoryComponents.h"

#include "story/chara/CharaGetWindow.h"
#include "story/effects/BackGroundScroller.h"
#include "story/effects/BonfireScript.h"
#include "story/effects/CannonFireEffectScript.h"
#include "story/effects/CharaAnimScript.h"
#include "story/effects/SeaScript.h"
#include "story/effects/SnowEffectScript.h"
#include "story/effects/SnowEffectScript2.h"
#include "story/effects/TouchEffectScript.h"
#include "story/effects/TrailEffect.h"
#include "story/effects/WashEffectScript.h"
#include "story/talk/CSVTalkScript.h"
#include "story/talk/MaskImageScript.h"

namespace hexfront {

// The compiler does not compare a name with its class, so a slip in the string still builds. A new
// story component needs its own entry here.
void RegisterStoryComponents() {
    ComponentType::Register<CSVTalkScript>("CSVTalkScript");
    ComponentType::Register<MaskImageScript>("MaskImageScript");

    ComponentType::Register<CharaGetWindow>("CharaGetWindow");
    // This class and CharaMessageWindow come in through the header of CharaGetWindow, which holds
    // references to both.
    ComponentType::Register<CharaImageScript>("CharaImageScript");
    ComponentType::Register<CharaMessageWindow>("CharaMessageWindow");

    ComponentType::Register<BackGroundScroller>("BackGroundScroller");
    ComponentType::Register<BonfireScript>("BonfireScript");
    ComponentType::Register<CannonFireEffectScript>("CannonFireEffectScript");
    ComponentType::Register<CharaAnimScript>("CharaAnimScript");
    ComponentType::Register<SeaScript>("SeaScript");
    // The two snow effects are separate classes, and each needs its own name.
    ComponentType::Register<SnowEffectScript>("SnowEffectScript");
    ComponentType::Register<SnowEffectScript2>("SnowEffectScript2");
    ComponentType::Register<TouchEffectScript>("TouchEffectScript");
    ComponentType::Register<TrailEffect>("TrailEffect");
    ComponentType::Register<WashEffectScript>("WashEffectScript");
}

}  // namespace hexfront
