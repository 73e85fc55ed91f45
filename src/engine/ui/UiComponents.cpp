/*
 * Registers the UI component classes with ComponentType in one call, each under a name of its own;
 * a further class needs a line here to be known by name.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ui/InputField.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/FitToContent.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"

namespace hexfront {

// Each name is a literal separate from the C++ class, so renaming a class leaves it as it was,
// while editing the literal changes what a template has to say.
void RegisterUiComponents() {
    ComponentType::Register<Button>("Button");
    ComponentType::Register<Canvas>("Canvas");
    ComponentType::Register<FitToContent>("FitToContent");
    ComponentType::Register<GridLayout>("GridLayout");
    ComponentType::Register<HorizontalLayout>("HorizontalLayout");
    ComponentType::Register<Image>("Image");
    ComponentType::Register<InputField>("InputField");
    ComponentType::Register<OpacityGroup>("OpacityGroup");
    ComponentType::Register<Outline>("Outline");
    ComponentType::Register<RectClip>("RectClip");
    ComponentType::Register<Scrollbar>("Scrollbar");
    ComponentType::Register<ScrollView>("ScrollView");
    ComponentType::Register<Slider>("Slider");
    ComponentType::Register<Text>("Text");
    ComponentType::Register<VerticalLayout>("VerticalLayout");
}

}  // namespace hexfront
