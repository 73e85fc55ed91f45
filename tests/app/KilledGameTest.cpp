#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <map>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/Ids.h"
#include "engine/data/Json.h"
#include "platform/Process.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/FileSaveStore.h"
#include "platform/storage/LocalDisk.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"
#include "support/GameTest.h"

// The real game, killed at random moments of a day's play and inside its stores, must always start again on
// a save that loads and is no older than the last store that had finished. HEXFRONT_KILLS sets how many kills
// (20 unless it is set) and HEXFRONT_KILL_SEED the dice.
namespace hexfront {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kSaveFile = ConnectionManager::SAVE_PATH;
const std::string kSettingsFile = ConnectionManager::SAVE_PATH_FILE;
constexpr int kRouteTeam = 1;
/// What the settings hold once the player has chosen 60 frames a second.
const SystemSaveData kSettings{.FrameRate = 60};

/// A day of play that stores the save in every way there is: coming home, the settings, purchases, a
/// mission's reward, platoon changes, a salvage draw when it can be paid, and a quest begun and cleared.
std::string RouteFor(const SaveData& save) {
    std::string route = R"(accept
        tap StartButton
        until screen Home
        tap OptionButton
        tap CancelButton
        tap ShopButton
        until screen Shop
        tap ItemShopButton
        tap OfferButton
        tap r
        until text まいどー
        tap-text 取得
        until text 売り切れ
        tap HomeButton
        until screen Home
        tap MissionButton
        until screen MissionList
        tap-text 受取可
        tap EnterButton
        tap HomeButton
        until screen Home
        tap EditPlatoonButton
        until screen EditPlatoon
        tap-event UnitStick 1
        tap-event PlatoonUnit 1
        tap HomeButton
        until screen Home
)";
    if (save.items[item::kDiamond] >= SalvageCost(1, false).value) {
        route += R"(tap GachaButton
            until screen Gacha
            tap OneGachaButton
            tap r
            tap CloseResultButton
            tap HomeButton
            until screen Home
)";
    }
    return route + fmt::format(R"(tap QuestButton
        tap Story
        tap-text 1-1
        tap GoButton
        until screen Quest
        tap-event PlatoonIndex {}
        tap SortieButton
        until screen Battle
        talk
        tap AutoButton
        tap ResultBackButton
        talk
        until screen QuestList
        tap HomeButton
        until screen Home
)",
                               kRouteTeam);
}

/// What only grows as the player plays, each with its name.
std::vector<std::pair<std::string, std::int64_t>> Marks(const SaveData& save) {
    const DateTime lastConnect = DateTime::Parse(save.LastConnect_t).value_or(DateTime());
    std::vector<std::pair<std::string, std::int64_t>> marks{
        {"LastConnect", (lastConnect - DateTime()).count()},
        {"PlayerExp", save.PlayerExp},
        {"cleared quests", std::ranges::count_if(save.questFlags, [](int flag) { return flag > 0; })},
    };
    for (const int counter : {0, 1, 2, 3, 5}) {
        marks.emplace_back(fmt::format("FlagAllCounts[{}]", counter), save.FlagAllCounts.at(counter));
    }
    return marks;
}

/// Reads a record as the game does.
template <typename T>
std::optional<T> Stored(const fs::path& folder, const std::string& file) {
    platform::LocalDisk disk;
    const SaveStore::Loaded loaded = platform::FileSaveStore(disk, folder).Load(file, file);
    return loaded.status == SaveStore::Status::Found ? FromJson<T>(loaded.text) : std::nullopt;
}

/// Reads each record that the game has finished storing, while it runs.
class Witness {
public:
    explicit Witness(fs::path folder)
        : m_folder(std::move(folder)), m_events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(m_events.Number(), m_folder.c_str(), IN_MOVED_TO), 0);
    }

    /// Waits for a store at most that long.
    void Watch(std::chrono::milliseconds patience) {
        pollfd events{.fd = m_events.Number(), .events = POLLIN};
        if (poll(&events, 1, static_cast<int>(patience.count())) > 0) Take(true);
    }

    /// What was stored at the very end is what is being tested, and so no witness of it.
    void Forget() { Take(false); }

    std::optional<SaveData> save;
    int stores = 0;

private:
    void Take(bool isRead) {
        std::array<char, 1 << 16> buffer{};
        for (ssize_t size; (size = read(m_events.Number(), buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (!isRead || event->len == 0 || event->name != kSaveFile) continue;
                ++stores;
                // A rename cannot be seen half done, so what is read is this store or a later one.
                if (auto read = Stored<SaveData>(m_folder, kSaveFile)) save = std::move(read);
            }
        }
    }

    fs::path m_folder;
    platform::Descriptor m_events;
};

/// A program that runs beside the test, its output going to a file.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const fs::path& output, bool isTraced) {
        std::vector<std::string> environment;
        for (char** line = environ; *line != nullptr; ++line) {
            if (!std::string_view(*line).starts_with("ASAN_OPTIONS=")) environment.emplace_back(*line);
        }
        // The leak check cannot work in a process that is being traced.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        const std::string options = sanitizer != nullptr ? sanitizer : "";
        environment.push_back("ASAN_OPTIONS=" + options + (isTraced ? ":detect_leaks=0" : ""));
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        for (const std::string& line : environment) envp.push_back(const_cast<char*>(line.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawnp(&m_id, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(error, 0) << argv[0] << " could not be started";
        if (error != 0) m_status = kNotStarted;
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!m_status) Kill(), Wait();
    }

    bool HasEnded() {
        int status = 0;
        if (!m_status && waitpid(m_id, &status, WNOHANG) == m_id) m_status = status;
        return m_status.has_value();
    }

    void Kill() const { kill(m_id, SIGKILL); }

    void Wait() {
        int status = 0;
        while (!m_status && waitpid(m_id, &status, 0) == m_id) m_status = status;
    }

    bool WasKilled() const { return m_status && WIFSIGNALED(*m_status) && WTERMSIG(*m_status) == SIGKILL; }
    bool Succeeded() const { return m_status && WIFEXITED(*m_status) && WEXITSTATUS(*m_status) == 0; }

private:
    /// As a shell would tell it.
    static constexpr int kNotStarted = 127 << 8;

    pid_t m_id = 0;
    std::optional<int> m_status;
};

/// The calls with which the store writes, in the order in which a store makes them.
constexpr std::array<const char*, 4> kStoreCalls{"openat", "write", "fsync", "rename"};

class KilledGame : public testing::Test {
protected:
    std::string Drive() const { return fs::path(HEXFRONT_BIN_DIR) / "hexfront-drive"; }

    std::vector<std::string> DriveOn(DateTime clock, const fs::path& script) const {
        return {Drive(), "--data-dir", m_data.Path(), "--clock", clock.ToString(), script};
    }

    /// strace, which sees only the calls on the save's and the settings' files and the folder itself.
    std::vector<std::string> Traced(const std::string& call, std::vector<std::string> options) const {
        std::vector<std::string> line{"strace", "-y", "-o", m_work / "trace", "-e", "trace=" + call};
        line.insert(line.end(), options.begin(), options.end());
        line.insert(line.end(), {"-P", m_data.Path()});
        for (const std::string& file : {kSaveFile, kSettingsFile}) {
            for (const char* suffix : {"", ".tmp", ".previous", ".previous.tmp"}) {
                line.insert(line.end(), {"-P", m_data / (file + suffix)});
            }
        }
        return line;
    }

    /// Where in a store the tracer stopped the game.
    std::string PlaceOfKill() const {
        std::istringstream trace(m_work.Read("trace"));
        std::string last;
        for (std::string line; std::getline(trace, line);) {
            if (std::ranges::any_of(kStoreCalls, [&](const char* call) { return line.starts_with(call); }))
                last = line;
        }
        const auto has = [&](const std::string& part) { return last.find(part) != std::string::npos; };
        if (has('"' + m_data.Path().string() + '"') || has('<' + m_data.Path().string() + '>'))
            return "the folder's sync";
        const std::string file = has(kSettingsFile) ? "the settings' " : "the save's ";
        if (has(".previous.tmp"))
            return file + (last.starts_with("rename") ? "previous copy's rename" : "previous copy");
        if (last.starts_with("rename")) return file + "rename";
        if (has(".tmp"))
            return file + (last.starts_with("fsync") ? "temporary file's sync" : "temporary file");
        // Before it is copied, the old file is read.
        return file + "reading";
    }

    fs::path WriteRoute(const std::string& name, const std::string& script) const {
        std::ofstream(m_work / name) << script;
        return m_work / name;
    }

    std::string Output() const { return m_work.Read("output"); }

    /// A new player who has chosen 60 frames a second.
    void Begin() {
        const fs::path script = WriteRoute(
            "begin",
            fmt::format("accept\n{}tap OptionButton\ntap Fps60\ntap CancelButton\nwait 1", kNewPlayerToHome));
        ASSERT_EQ(platform::RunProcess(DriveOn(DateTime(2027, 3, 3, 12), script)).exitCode, 0);
    }

    /// Plays two days to their end, timing the first and counting the store's calls in the second.
    void Measure(DateTime& day) {
        const auto route = [&] {
            return WriteRoute("measure", RouteFor(*Stored<SaveData>(m_data.Path(), kSaveFile)));
        };
        const Steady::time_point start = Steady::now();
        ASSERT_EQ(platform::RunProcess(DriveOn(day, route())).exitCode, 0);
        m_dayLength = Steady::now() - start;

        day += 24h;
        std::vector<std::string> line = Traced(fmt::format("{}", fmt::join(kStoreCalls, ",")), {});
        const std::vector<std::string> game = DriveOn(day, route());
        line.insert(line.end(), game.begin(), game.end());
        Child run(line, m_work / "output", true);
        run.Wait();
        ASSERT_TRUE(run.Succeeded()) << Output();
        std::istringstream trace(m_work.Read("trace"));
        for (std::string traced; std::getline(trace, traced);) {
            for (const char* call : kStoreCalls) {
                if (traced.starts_with(std::string(call) + "(")) ++m_calls[call];
            }
        }
        ASSERT_GT(m_calls["write"], 0) << "the store was not seen";
        day += 24h;
    }

    /// The save and the settings as the game would read them.
    SaveData ExpectSound(const std::optional<SaveData>& witnessed, const std::string& when) {
        const std::optional<SaveData> save = Stored<SaveData>(m_data.Path(), kSaveFile);
        EXPECT_TRUE(save) << when << ": the save does not load";
        const std::optional<SystemSaveData> settings = Stored<SystemSaveData>(m_data.Path(), kSettingsFile);
        EXPECT_EQ(settings ? ToJson(*settings) : "(unreadable)", ToJson(kSettings)) << when;
        if (!save) return {};
        if (witnessed) {
            const auto now = Marks(*save);
            const auto then = Marks(*witnessed);
            for (std::size_t i = 0; i < now.size(); ++i) {
                EXPECT_GE(now[i].second, then[i].second)
                    << when << ": " << now[i].first << " is older than the last finished store";
            }
        }
        return *save;
    }

    /// Starts the game again on the folder, and plays as far as home.
    void ExpectHome(DateTime clock, const std::string& when) {
        const fs::path script = WriteRoute("home", "accept\ntap StartButton\nuntil screen Home\nwait 1");
        std::vector<std::string> line = DriveOn(clock, script);
        line.insert(line.end(), {"--log", m_work / "log"});
        const platform::ProcessResult result = platform::RunProcess(line);
        EXPECT_EQ(result.exitCode, 0) << when << ":\n" << result.output;
        EXPECT_THAT(m_work.Read("log"), testing::Not(testing::HasSubstr("onNull")))
            << when << ": a new player";
        for (const fs::directory_entry& file : fs::directory_iterator(m_data.Path())) {
            EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr(".unreadable")))
                << when;
        }
    }

    /// When a run is killed: after some time, or by the tracer at a call of the store.
    struct Moment {
        std::string name;
        std::optional<Steady::duration> after;
        std::vector<std::string> tracer;
    };

    Moment AtRandom(std::mt19937& dice) const {
        const auto after = std::uniform_int_distribution<Steady::rep>(0, m_dayLength.count())(dice);
        return {"a random moment", Steady::duration(after), {}};
    }

    Moment InTheStore(std::mt19937& dice) const {
        int total = 0;
        for (const auto& [call, count] : m_calls) total += count;
        int pick = std::uniform_int_distribution(1, total)(dice);
        auto call = m_calls.begin();
        while (pick > call->second) pick -= (call++)->second;
        const std::string injection = fmt::format("inject={}:signal=KILL:when={}", call->first, pick);
        return {fmt::format("{} number {} of the stores", call->first, pick), std::nullopt,
                Traced(call->first, {"-e", injection})};
    }

    TempFolder m_data;
    TempFolder m_work;
    Steady::duration m_dayLength{};
    std::map<std::string, int> m_calls;
};

TEST_F(KilledGame, AlwaysLeavesASaveThatLoads) {
    const int kills = NumberFromEnvironment("HEXFRONT_KILLS", 20);
    const int seed = NumberFromEnvironment("HEXFRONT_KILL_SEED", 1);
    std::mt19937 dice(static_cast<std::mt19937::result_type>(seed));
    Begin();
    // Each run is a day of its own, so that the shop, the missions and the fuel are there again.
    DateTime day(2027, 3, 4, 6);
    Measure(day);

    std::map<std::string, int> made;
    int runs = 0, stores = 0;
    for (int killed = 0; killed < kills && !HasFailure(); day += 24h) {
        // A moment that came after the end of the day is no kill, and is tried again.
        ASSERT_LT(++runs, 3 * kills + 10) << "too few runs were killed";
        const SaveData before = *Stored<SaveData>(m_data.Path(), kSaveFile);
        const Moment moment = dice() % 2 == 0 ? AtRandom(dice) : InTheStore(dice);
        Witness witness(m_data.Path());
        witness.save = before;
        std::vector<std::string> line = moment.tracer;
        const std::vector<std::string> game = DriveOn(day, WriteRoute("route", RouteFor(before)));
        line.insert(line.end(), game.begin(), game.end());

        const Steady::time_point killAt = Steady::now() + moment.after.value_or(Steady::duration::max() / 2);
        Child run(line, m_work / "output", !moment.tracer.empty());
        while (!run.HasEnded()) {
            if (Steady::now() >= killAt) run.Kill();
            witness.Watch(1ms);
        }
        witness.Forget();
        stores += witness.stores;
        if (run.WasKilled()) {
            ++killed;
            ++made[moment.tracer.empty() ? "random moments" : PlaceOfKill()];
        } else {
            EXPECT_TRUE(run.Succeeded()) << Output();
        }

        const std::string when =
            fmt::format("killed at {} on {} (seed {})", moment.name, day.ToString(), seed);
        const SaveData left = ExpectSound(witness.save, when);
        ExpectHome(day + 12h, when);
        ExpectSound(left, when + ", once home again");
    }
    std::cout << "In " << runs << " runs that finished " << stores << " stores, the game was killed at\n";
    for (const auto& [place, count] : made) std::cout << std::setw(5) << count << ' ' << place << '\n';
}

}  // namespace
}  // namespace hexfront
