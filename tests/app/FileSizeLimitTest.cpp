#include <gmock/gmock.h>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/storage/LocalDisk.h"
#include "support/GameTest.h"
#include "support/Publish.h"

// The real game under a limit on the size of a file: the write that would pass it must fail as on a full
// disk, and not end the game.
namespace hexfront {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Bytes(const fs::path& file) {
    return platform::LocalDisk().Read(file);
}

TEST(FileSizeLimit, FailsADownloadOrASaveAsAFullDiskDoes) {
    const fs::path server = platform::ServerFolder() / kPackageFolder;
    const struct {
        const char* name;
        bool isCached;
        int mostBytes;
        std::string route;
    } cases[]{
        // Far below the larger packages, so that one of them fails.
        {"a download", false, 64 << 10,
         "until text のダウンロードが必要です\ntap-text はい\n"
         "until text ダウンロードに失敗しました。再開しますか？\n"},
        // Far below the save of a new player, with every package in place.
        {"a save", true, 1000,
         "accept\ntap StartButton\ntap AgreeButton\ntap InputField\ntype テスト\ntap EnterButton\ntap r\n"
         "until text データの保存に失敗しました。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder work;
        const fs::path cache = work / "data/bundlecache";
        fs::create_directories(cache);
        if (c.isCached) {
            for (const fs::directory_entry& file : fs::directory_iterator(server)) {
                if (file.path().filename() != "assets.txt") fs::copy(file, cache);
            }
        }
        const fs::path route = work.Write("route", c.route);

        const platform::ProcessResult result = platform::RunProcess(
            {"prlimit", fmt::format("--fsize={}", c.mostBytes), "--",
             fs::path(HEXFRONT_BIN_DIR) / "hexfront-drive", "--data-dir", work / "data", route});
        EXPECT_EQ(result.exitCode, 0) << result.output;

        // Only whole packages are in the cache, and no save at all.
        for (const fs::directory_entry& file : fs::directory_iterator(cache)) {
            const std::string name = file.path().filename();
            EXPECT_TRUE(Bytes(file.path()) == Bytes(server / name)) << name;
        }
        EXPECT_FALSE(fs::exists(work / "data/playerdata"));
    }
}

}  // namespace
}  // namespace hexfront
