#pragma once

#include <span>

#include "assets/PackageSet.h"
#include "engine/core/Service.h"
#include "player/ScenarioFlag.h"

namespace hexfront {

/// What the screen loader needs of the panels that the screens' folders own. The app supplies it.
class SharedPanels : public Service<SharedPanels> {
public:
    virtual ~SharedPanels() = default;

    virtual void HideHighlight() = 0;
    virtual void BlackOut() = 0;
    virtual void PlayTalkUnlessSeen(ScenarioFlag flag) = 0;

    virtual void SetPlatoonVisible(bool isVisible) = 0;
    virtual void ShowUnitGrid(int size, bool isLibrary) = 0;
    virtual void HideUnitGrid() = 0;

    /// Which quests the quest list is to show.
    virtual void ListNormalQuests() = 0;
    virtual void ListResourceQuests() = 0;

    /// Every template that the game builds by its name, with what it takes from it.
    virtual std::span<const NamedTemplate> TemplatesBuiltByName() const = 0;
};

}  // namespace hexfront
