/*
 * Measures size: the peak memory of a process that has gone through the game's screens, a battle
 * and the stand pictures, and the disk space of the server folder. The peak is read once at the
 * end, because the system keeps the high-water mark itself.
 */
#include <fstream>

#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "bench/Viewer.h"
#include "data/LocalDBAccesser.h"
#include "story/chara/CharaImageScript.h"

namespace hexfront::bench {
namespace {

constexpr double kMegabyte = 1e6;

double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The value follows its label in units of 1,024 bytes, so 500,000 there becomes 512 of the
        // decimal megabytes reported.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes * 1024;
    }
    throw drive::Failure("the system does not tell the peak memory");
}

void ShowEveryStandPicture(Playthrough& playthrough, Viewer& viewer) {
    playthrough.Open(SceneLoader::Scene::Home);
    viewer.Watch(30);
    // Skin ids are taken to run from 1 without a gap, as the first id with no row ends the loop.
    for (int id = 1; const UnitSkinRow* skin = LocalDBAccesser::GetInstance()->GetUnitSkin(id); ++id) {
        Object::FindComponent<CharaImageScript>()->SetData(*skin);
        viewer.Watch(10);
    }
}

}  // namespace

Figures MeasurePeakMemory() {
    Playthrough playthrough;
    playthrough.Enrich();
    Viewer viewer(playthrough.GetGame());
    for (const SceneLoader::Scene screen : Playthrough::Screens()) {
        playthrough.Open(screen);
        viewer.Watch(30);
    }
    playthrough.BeginBattle(1);
    viewer.Watch(900);
    playthrough.FinishBattle();
    ShowEveryStandPicture(playthrough, viewer);
    playthrough.Open(SceneLoader::Scene::Title);
    viewer.Watch(30);
    return {{"peak_rss_mb", PeakResidentBytes() / kMegabyte}};
}

Figures MeasureServerFolder() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::ServerFolder())) {
        // Directories are walked through but add no size of their own.
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return {{"server_mb", static_cast<double>(bytes) / kMegabyte}};
}

}  // namespace hexfront::bench
