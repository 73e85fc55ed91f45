#pragma once

#include "framework/screens/SharedPanels.h"

namespace hexfront {

/// Joins the screen loader to the panels of the story, unit and quest screens.
class GamePanels final : public SharedPanels {
public:
    void HideHighlight() override;
    void BlackOut() override;
    void PlayTalkUnlessSeen(ScenarioFlag flag) override;

    void SetPlatoonVisible(bool isVisible) override;
    void ShowUnitGrid(int size, bool isLibrary) override;
    void HideUnitGrid() override;

    void ListNormalQuests() override;
    void ListResourceQuests() override;

    std::span<const NamedTemplate> TemplatesBuiltByName() const override;
};

}  // namespace hexfront
