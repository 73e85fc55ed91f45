/*
 * Answers advert loads from the game's own templates, with failures that can be ordered in
 * advance.
 */
#include "outgame/adverts/AdvertService.h"

#include "framework/screens/SceneLoader.h"

namespace hexfront {

TaskOf<TemplatePtr> AdvertService::LoadCor(std::string adUnitId, std::string name) {
    Log::Info("advert requested for unit \"{}\"", adUnitId);
    // Waiting before the failure test delays a failed answer too.
    co_await NextFrame();
    if (TakeFailure(Step::Load)) co_return nullptr;
    co_return co_await SceneLoader::LoadTemplateCor(std::move(name));
}

bool AdvertService::TakeFailure(Step step) {
    if (s_failure != step) return false;
    // Cleared once matched, so one order fails one step.
    s_failure.reset();
    return true;
}

}  // namespace hexfront
