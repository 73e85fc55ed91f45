#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "engine/scene/Stage.h"
#include "engine/task/Scheduler.h"

namespace hexfront::bench {
namespace {

struct Census {
    double objects = 0;
    double tasks = 0;
};

/// Changes screens and fights the story's first quests, and then counts what lives on a quiet home screen.
Census CountAfter(Playthrough& playthrough, std::size_t screenChanges, int battles) {
    const std::vector<SceneLoader::Scene> screens = Playthrough::Screens();
    for (std::size_t change = 0; change < screenChanges; ++change) {
        playthrough.Open(screens[change % screens.size()]);
        playthrough.Play("wait 0.5");
    }
    for (int quest = 1; quest <= battles; ++quest) {
        playthrough.BeginBattle(quest);
        playthrough.FinishBattle();
    }
    playthrough.Open(SceneLoader::Scene::Home);
    playthrough.Play("wait 15");
    return {static_cast<double>(Stage::Get().ObjectCount()),
            static_cast<double>(Scheduler::Get().TaskCount())};
}

}  // namespace

Figures MeasureLeaks() {
    Playthrough playthrough;
    playthrough.Enrich();
    // The shared panels fill on first use and stay, so the count begins after one round.
    const Census before = CountAfter(playthrough, Playthrough::Screens().size(), 1);
    const Census after = CountAfter(playthrough, 200, 20);
    return {{"leaked_objects", after.objects - before.objects}, {"leaked_tasks", after.tasks - before.tasks}};
}

}  // namespace hexfront::bench
