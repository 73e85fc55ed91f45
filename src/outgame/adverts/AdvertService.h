#pragma once

#include <optional>
#include <string>

#include "engine/Prelude.h"

namespace hexfront {

/// Stands where an advertising network would. Its adverts are the game's own marked placeholders, and nothing
/// leaves the device.
class AdvertService {
public:
    enum class Step { Load, Show };

    /// The template of an advert, or null when it fails to load. The answer never comes in the same frame.
    static TaskOf<TemplatePtr> LoadCor(std::string adUnitId, std::string name);

    /// Whether an advert that has been loaded may go on screen.
    static bool MayShow() { return !TakeFailure(Step::Show); }

    /// Makes the next load, or the next show, fail as a network's sometimes does.
    static void FailNext(Step step) { s_failure = step; }

private:
    static bool TakeFailure(Step step);

    static inline std::optional<Step> s_failure;
};

}  // namespace hexfront
