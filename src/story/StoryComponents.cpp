#include "story/StoryComponents.h"

#include "story/chara/CharaGetWindow.h"
#include "story/talk/CSVTalkScript.h"
#include "story/talk/MaskImageScript.h"

namespace hexfront {

void RegisterStoryComponents() {
    ComponentType::Register<CSVTalkScript>("CSVTalkScript");
    ComponentType::Register<MaskImageScript>("MaskImageScript");

    ComponentType::Register<CharaGetWindow>("CharaGetWindow");
    ComponentType::Register<CharaImageScript>("CharaImageScript");
    ComponentType::Register<CharaMessageWindow>("CharaMessageWindow");
}

}  // namespace hexfront
