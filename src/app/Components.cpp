/*
 * Makes component types known to templates, mostly by handing over to one register function per
 * area of the engine and the game. Game's constructor calls it once the engine is built and before
 * it loads the scene "Boot", so that templates can be built from then on. A new area needs its
 * call here as well as its include.
 */
#include "app/Components.h"

#include "app/WidgetGallery.h"
#include "battle/BattleComponents.h"
#include "battle/editor/EditorComponents.h"
#include "battle/sweep/SweepComponents.h"
#include "battle/unit/BoardUnitComponents.h"
#include "data/DataComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldSystem.h"
#include "framework/FrameworkComponents.h"
#include "outgame/adverts/AdvertComponents.h"
#include "outgame/event/EventComponents.h"
#include "outgame/gift/GiftComponents.h"
#include "outgame/mission/MissionComponents.h"
#include "outgame/profile/ProfileComponents.h"
#include "outgame/quest/QuestComponents.h"
#include "outgame/rougelike/RougeLikeComponents.h"
#include "outgame/salvage/SalvageComponents.h"
#include "outgame/shop/ShopComponents.h"
#include "outgame/title/TitleComponents.h"
#include "player/PlayerComponents.h"
#include "story/StoryComponents.h"
#include "story/home/HomeComponents.h"
#include "units/create/CreateComponents.h"
#include "units/items/ItemComponents.h"
#include "units/platoon/PlatoonComponents.h"
#include "units/roster/RosterComponents.h"
#include "units/status/StatusComponents.h"

namespace hexfront {

// The engine's own areas come first, then the framework, then those of the game. The whole list
// has to run before the first template is built.
void RegisterComponents() {
    RegisterAudioComponents();
    RegisterWorldComponents();
    RegisterUiComponents();
    RegisterFrameworkComponents();
    // The string is the name that stands for the type in templates, so the two must change
    // together. SceneShortcut needs no such line, as its Arm adds it by type in code.
    ComponentType::Register<WidgetGallery>("WidgetGallery");
    RegisterDataComponents();
    RegisterPlayerComponents();
    RegisterRougeLikeComponents();
    RegisterEditorComponents();
    RegisterGiftComponents();
    RegisterMissionComponents();
    RegisterProfileComponents();
    RegisterTitleComponents();
    RegisterBattleComponents();
    RegisterBoardUnitComponents();
    RegisterStoryComponents();
    RegisterHomeComponents();
    RegisterAdvertComponents();
    RegisterItemComponents();
    RegisterRosterComponents();
    RegisterPlatoonComponents();
    RegisterShopComponents();
    RegisterSalvageComponents();
    RegisterCreateComponents();
    RegisterQuestComponents();
    RegisterSweepComponents();
    RegisterEventComponents();
    RegisterStatusComponents();
}

}  // namespace hexfront
