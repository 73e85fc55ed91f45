#pragma once

namespace hexfront {

/// What an `ExButton` tells the current screen. The loader itself understands `BackScene` and `HomeScene`;
/// the rest mean what each screen makes of them.
// clang-format off
enum class ButtonEventType {
    None, BackScene, PlatoonIndex, PlatoonUnit, UnitStick, Option, Auto, TimeScale, GachaOnce, GachaTenth,
    ShowTable, ProfileScene, GiftBoxScene, MissionListScene, GachaScene, ShopScene, ItemListScene,
    LibraryScene, News, QuestScene, UnitListScene, EditPlatoonScene, Credit, ShareTwitter, ChangeHomeChara,
    Enter, UnitStatus, UnitSkillPanel, UnitBreakThrough, UnitGift, UnitLibrary, UnitViewMode, UnitSkinMode,
    Next, Prev, FriendShipGauge, SelectStage, HomeScene, SelectQuestTypeScene, Type_1, Type_2, Type_3, Type_4,
    Type_5, UnitCreate, Type_6, Type_7, ChangeName,
};
// clang-format on

}  // namespace hexfront
