/*
 * Gives the fuzz targets one small engine without screens, fed with made-up tables, plus helpers
 * to write an input to a file, run a task for a limited number of frames and stop on a broken
 * promise. The engine is built on first use and kept for the whole process, so whatever an input
 * changes in it is still there for the next. Components are registered first, then the tables are
 * stored, and only then is the object built that reads them.
 */
#include "FuzzEngine.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "assets/StreamingAssetManager.h"
#include "data/DataComponents.h"
#include "data/LocalDBAccesser.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Json.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldSystem.h"
#include "framework/FrameworkComponents.h"
#include "platform/storage/ScratchFolder.h"
#include "platform/storage/ZipArchive.h"
#include "player/PlayerComponents.h"

namespace hexfront::fuzz {
namespace {

/// `count` rows, numbered from 0, that hold `common` besides their id.
std::string Rows(int count, std::string_view common) {
    // `common` follows the id directly, so it must be empty or begin with a comma. Rows(2, "")
    // gives [{"id": 0}, {"id": 1}].
    std::string rows;
    for (int id = 0; id < count; ++id)
        rows += fmt::format(R"({}{{"id": {}{}}})", id > 0 ? ", " : "", id, common);
    return "[" + rows + "]";
}

}  // namespace

std::filesystem::path WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    // One folder serves the whole process, and a name used again overwrites its file.
    static const platform::ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

void Require(bool isKept, std::string_view promise) {
    if (isKept) return;
    std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    // Aborting is what makes the fuzzer report the input and keep it.
    std::abort();
}

FuzzEngine& FuzzEngine::Get() {
    static FuzzEngine engine;
    return engine;
}

FuzzEngine::FuzzEngine() {
    // The core's own components: the fuzzers stop short of the screens.
    RegisterAudioComponents();
    RegisterWorldComponents();
    RegisterUiComponents();
    RegisterFrameworkComponents();
    RegisterDataComponents();
    RegisterPlayerComponents();
    Log::SetEnabled(false);
    m_host.openArchive = &platform::ZipArchive::Open;

    // Every unit has a look, unit 1 two; the items and looks reach as far as those of the real gift list,
    // and there is a mission of each period.
    const std::pair<std::string, std::string> kTables[]{
        {"unitparam",
         R"([{"id": 0, "Enable": false, "Skins": [0]}, {"id": 1, "Enable": true, "Skins": [1, 2]},
                          {"id": 2, "Enable": true, "Skins": [3]}])"},
        {"unitskin", Rows(48, "")},
        {"itemparam", Rows(73, R"(, "IsEnable": true)")},
        {"mission", R"([{"id": 0, "MissoinType": 0}, {"id": 1, "MissoinType": 1}, {"id": 2, "MissoinType": 2},
                        {"id": 3, "MissoinType": 3}])"},
    };
    std::string tables;
    for (const auto& [name, rows] : kTables) {
        m_host.builtIn->Put(name + ".table", fmt::format(R"({{"sheets": [{{"list": {}}}]}})", rows));
        tables += fmt::format(R"({}"{}": "{}")", tables.empty() ? "" : ", ", name, name);
    }
    const std::optional<Value> root = ParseJson(fmt::format(R"({{"LocalDBAccesser": {{{}}}}})", tables));
    Template("Tables", root.value()).Instantiate();
    // Stops at once if the tables did not load; otherwise each input would run against empty data
    // and find little.
    Require(LocalDBAccesser::GetInstance()->GetUnitSkin(1, 1) != nullptr, "the fuzzers' tables are read");
    Object::Create("Assets")->Add<StreamingAssetManager>();
    RunFrames();
}

void FuzzEngine::RunFrames(int count) {
    constexpr float kFrameSeconds = 1.F / 30;
    for (int frame = 0; frame < count; ++frame) m_engine.Frame(kFrameSeconds);
}

bool FuzzEngine::Run(Task task, int frames) {
    const Ref<Object> owner = Object::Create("FuzzInput");
    // The task belongs to a fresh object, so destroying that object also ends a task that has used
    // up its frames.
    const TaskHandle running = owner->Add<Component>()->Run(std::move(task));
    for (int frame = 0; frame < frames && running.IsRunning(); ++frame) RunFrames();
    // Read before the object goes, since afterwards a task cut short could look like one that
    // ended by itself.
    const bool hasEnded = !running.IsRunning();
    owner->Destroy();
    RunFrames();
    return hasEnded;
}

}  // namespace hexfront::fuzz
