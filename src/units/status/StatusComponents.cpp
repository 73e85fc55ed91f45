/*
 * Registers the component classes of the unit status screens, each under a string equal to its
 * class name. One call to RegisterStatusComponents covers them all, and the function keeps no
 * state of its own.
 */
#include "units/status/StatusComponents.h"

#include "units/status/BreakThroughInspectorScript.h"
#include "units/status/CharacterStatusViewScript.h"
#include "units/status/CharacterTypeScript.h"
#include "units/status/FriendShipDescriptWindowScript.h"
#include "units/status/FriendShipGaugeScript.h"
#include "units/status/GiftInspectorScript.h"
#include "units/status/GiftItemButton.h"
#include "units/status/HexButton.h"
#include "units/status/HexManager.h"
#include "units/status/LibraryInspectorScript.h"
#include "units/status/SkillButtonScript.h"
#include "units/status/SkillDescriptView.h"
#include "units/status/SkillDescriptWindow.h"
#include "units/status/SkillPanelInspectorScript.h"
#include "units/status/SkillsViewScript.h"
#include "units/status/SkinModeViewScript.h"
#include "units/status/StatusInspectorScript.h"
#include "units/status/StatusParamText.h"
#include "units/status/UnitStatusDescriptScript.h"

namespace hexfront {

// Register is a template over the class, so a new component needs its header included above as
// well as a line here. Both lists are alphabetical, which makes a missing entry easy to spot.
void RegisterStatusComponents() {
    // The string is written by hand and nothing here compares it with the class, so renaming a
    // class does not change the name it is registered under.
    ComponentType::Register<BreakThroughInspectorScript>("BreakThroughInspectorScript");
    ComponentType::Register<CharacterStatusViewScript>("CharacterStatusViewScript");
    ComponentType::Register<CharacterTypeScript>("CharacterTypeScript");
    ComponentType::Register<FriendShipDescriptWindowScript>("FriendShipDescriptWindowScript");
    ComponentType::Register<FriendShipGaugeScript>("FriendShipGaugeScript");
    ComponentType::Register<GiftInspectorScript>("GiftInspectorScript");
    ComponentType::Register<GiftItemButton>("GiftItemButton");
    ComponentType::Register<HexButton>("HexButton");
    ComponentType::Register<HexManager>("HexManager");
    ComponentType::Register<LibraryInspectorScript>("LibraryInspectorScript");
    ComponentType::Register<SkillButtonScript>("SkillButtonScript");
    ComponentType::Register<SkillDescriptView>("SkillDescriptView");
    ComponentType::Register<SkillDescriptWindow>("SkillDescriptWindow");
    ComponentType::Register<SkillPanelInspectorScript>("SkillPanelInspectorScript");
    // Views and the parts they refer to are registered separately: this one holds
    // SkillButtonScript and SkillDescriptView, which have their own lines above.
    ComponentType::Register<SkillsViewScript>("SkillsViewScript");
    ComponentType::Register<SkinModeViewScript>("SkinModeViewScript");
    ComponentType::Register<StatusInspectorScript>("StatusInspectorScript");
    // StatusInspectorScript holds its rows as this type, so the table depends on both entries.
    ComponentType::Register<StatusParamText>("StatusParamText");
    ComponentType::Register<UnitStatusDescriptScript>("UnitStatusDescriptScript");
}

}  // namespace hexfront
