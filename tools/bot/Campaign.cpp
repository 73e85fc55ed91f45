/*
 * Plays the game's quests unattended and records how each class fares. Run plays the tutorial,
 * then has NextQuest pick an open quest and ClearQuest send a platoon out, grow it and let days
 * pass until the quest is won or patience runs out. One nested Game holds the running game and its
 * driver, and its BoardWatch writes into the same m_outcome that Fight and ClearQuest fill and
 * Summarise prints. The sorties counted there also steer ChoosePlatoon, so earlier battles decide
 * who goes out later.
 */
#include "bot/Campaign.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ostream.h>

#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "bot/BoardWatch.h"
#include "data/LocalDBAccesser.h"
#include "data/PlayerUtil.h"
#include "data/StatusUtil.h"
#include "data/tables/Entity_QuestData.h"
#include "data/tables/Entity_QuestGroup.h"
#include "data/tables/Entity_UnitParam.h"
#include "drive/Script.h"
#include "drive/Sight.h"
#include "framework/screens/SceneLoader.h"
#include "platform/storage/ScratchFolder.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"
#include "player/QuestDataReceiver.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront::bot {
namespace {

using Scene = SceneLoader::Scene;

/// Where the source tree keeps it, as the build names it.
constexpr const char* kTutorialRoute = HEXFRONT_TUTORIAL_ROUTE;

// The tutorial's route clears the quests from this one to kTutorialQuests, and a default campaign
// leaves out lower ids.
constexpr int kFirstStoryQuest = 1;
constexpr int kTutorialQuests = 2;
/// A platoon puts six on the board.
constexpr std::size_t kPlatoonSize = 6;
/// Waves lost in one battle before the platoon retreats to grow.
constexpr int kLostWaves = 2;
constexpr float kBattlePatienceSeconds = 900;
/// Half a second: how often the battle's buttons are looked at.
constexpr int kFramesBetweenChecks = 15;
/// The levels that a platoon grows by after each loss.
constexpr int kGrowthStep = 3;

/// Back home from the platoon editor, where the tutorial's route ends.
constexpr const char* kHome = "tap-event HomeScene\nuntil screen Home";

// Settle and PassDay recognise the new day by exactly this text, so it must match what the game
// shows.
constexpr const char* kDayChange = "日付がかわりましたので再起動を行います。";
constexpr const char* kLoginAgain = R"(tap button
accept
tap StartButton
until screen Home
wait 1)";

ConnectionManager& Service() {
    return *ConnectionManager::GetInstance();
}
const LocalDBAccesser& Tables() {
    return *LocalDBAccesser::GetInstance();
}

UnitType TypeOf(int unitId) {
    const UnitRow* row = Tables().GetUnitParam(unitId);
    return row != nullptr ? ToUnitType(row->Types) : UnitType::None;
}

// Indexed by the value of UnitType, so the names must stand in the order of the enumeration.
constexpr std::array<std::string_view, static_cast<std::size_t>(UnitType::Count)> kShortNames{
    "CT", "LT", "MT", "HT", "TD", "ARTY", "FIGHTER", "BOMBER"};

std::string_view ShortName(UnitType type) {
    return type == UnitType::None ? "?" : kShortNames.at(static_cast<std::size_t>(type));
}

int LevelOf(int unitId) {
    const UnitData* unit = Service().LoadUnit(unitId);
    return unit != nullptr ? StatusUtil::CalcLevel(unit->exp) : 0;
}

// Leaves out empty slots and units that are not owned, so callers can use what LoadUnit returns
// for these ids without a null check.
std::vector<int> Members(const PlatoonData::Members& members) {
    std::vector<int> ids;
    for (const int id : members) {
        if (id != PlatoonData::kEmpty && Service().LoadUnit(id) != nullptr) ids.push_back(id);
    }
    return ids;
}

/// What the quest clear takes from the platoon for one run.
SupplyCost CostOf(const PlatoonData::Members& members) {
    std::vector<const UnitData*> team;
    for (const int id : Members(members)) team.push_back(Service().LoadUnit(id));
    return RunCost(team);
}

std::string QuestName(int questId) {
    const QuestRow* row = Tables().GetQuestData(questId);
    return row != nullptr ? row->QuestName : fmt::format("#{}", questId);
}

/// The tab of the quest lists that holds it, or -1.
int GroupOf(int questId) {
    // The first group without a row ends the search, and a quest listed in two groups counts for
    // the lower one.
    for (int group = 0; const QuestGroupRow* row = Tables().GetQuestGroup(group); ++group) {
        if (std::ranges::find(row->QuestIds, questId) != row->QuestIds.end()) return group;
    }
    return -1;
}

}  // namespace

/// The game, its driver and what watches the battles.
struct Campaign::Game {
    Game(std::uint64_t seed, Outcome& outcome)
        : game(
              {.options = {.dataFolder = data.Path()}, .seed = seed, .clock = drive::Driver::DefaultClock()}),
          driver(game, seed),
          start(game.Clock().Now()),
          watch(outcome) {}

    void Play(const std::string& script) { drive::RunScriptText(driver, script); }

    /// Taps through a talk that waits for the player, and answers whether there was one.
    bool Talk() {
        const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
        if (!talk || !talk->IsBusy() || talk->IsWaitingForTrigger()) return false;
        driver.TapThroughTalk();
        return true;
    }

    /// Runs until a screen other than the battle stands, through closing talks and a new day's restart.
    void Settle() {
        // The order of the checks matters. The new day comes first, as it interrupts whatever else
        // is shown, and the screen comes last, so that a talk standing over it is tapped away
        // before the caller goes on.
        for (;;) {
            driver.Wait(0.2F);
            if (drive::IsTextVisible(kDayChange)) {
                Play(kLoginAgain);
                continue;
            }
            if (Talk()) continue;
            const Scene shown = SceneLoader::ShownScene();
            if (shown != Scene::None && shown != Scene::Battle && shown != Scene::Title) return;
        }
    }

    // Members are built from the top down, so the game finds its folder and the driver its game.
    // They are destroyed in reverse, so the folder goes last.
    platform::ScratchFolder data;
    hexfront::Game game;
    drive::Driver driver;
    DateTime start;
    BoardWatch watch;
};

Campaign::Campaign(const Settings& settings, std::ostream& log)
    : m_settings(settings), m_log(log), m_game(std::make_unique<Game>(settings.seed, m_outcome)) {}

// Defined here because the header only declares Game, and unique_ptr needs the complete type to
// delete it.
Campaign::~Campaign() = default;

drive::Driver& Campaign::GetDriver() {
    return m_game->driver;
}

Outcome Campaign::Run() {
    PlayTutorial();
    // An empty list stands for the whole story: the quests from the first story id on that some
    // group holds.
    if (m_settings.quests.empty()) {
        for (const QuestRow& row : Tables().GetQuestList()) {
            if (row.id >= kFirstStoryQuest && GroupOf(row.id) >= 0) m_settings.quests.push_back(row.id);
        }
    }
    while (const int questId = NextQuest()) {
        if (!ClearQuest(questId)) break;
    }
    // A quest that was given up still lacks its clear flag, so NextQuest names it again and the
    // campaign does not count as complete.
    m_outcome.isComplete = NextQuest() == 0;
    m_outcome.days = Day();
    Summarise(m_outcome);
    return m_outcome;
}

void Campaign::PlayTutorial() {
    // The tutorial as a new player plays it, by the route that the tests walk: the first two quests, the
    // first draw and the first unit built.
    std::ifstream route(kTutorialRoute);
    std::ostringstream script;
    script << route.rdbuf();
    if (!route || script.str().empty())
        throw std::runtime_error(fmt::format("the tutorial's route {} cannot be read", kTutorialRoute));
    m_game->Play(script.str());
    m_game->Play(kHome);
    // The units owned at this moment are the starters that ChoosePlatoon can be held to, so this
    // must run before anything else is drawn or built.
    for (const UnitData* unit : Service().LoadUnits()) m_starters.push_back(unit->unit_id);
    for (int questId = kFirstStoryQuest; questId <= kTutorialQuests; ++questId) {
        m_outcome.quests.push_back({.questId = questId, .battles = 1});
        Log(questId, m_outcome.quests.back(), true, PlatoonData::Of({}));
    }
}

// Picks the open quest with the lowest base level, or 0 when there is none. A quest is open when
// it is not yet cleared and its trigger quest, if it has one, is. On a tie the earlier in the list
// wins: with levels 5, 3 and 3 the second replaces the first, and the third does not replace the
// second.
int Campaign::NextQuest() const {
    int best = 0;
    int bestLevel = 0;
    for (const int questId : m_settings.quests) {
        const QuestRow* row = Tables().GetQuestData(questId);
        if (row == nullptr || Service().GetQuestFlag(questId)) continue;
        if (row->TriggerId != 0 && !Service().GetQuestFlag(row->TriggerId)) continue;
        if (best == 0 || row->baseLevel < bestLevel) {
            best = questId;
            bestLevel = row->baseLevel;
        }
    }
    return best;
}

// Fights one quest with the same platoon until it is won, and answers whether it was. Two limits
// end the attempt: patienceBattles caps the battles, and patienceDays caps the days spent waiting
// for supplies or for growth. The days are only checked when the platoon would have to wait, so a
// quest that can still be fought goes on past them. The record is stored on both ways out.
bool Campaign::ClearQuest(int questId) {
    QuestRecord record{.questId = questId, .firstDay = Day()};
    const int group = GroupOf(questId);
    // With starterChapters 2 and grownStarterChapters 4, groups 0 and 1 are fought by starters
    // that do not grow after a loss, groups 2 and 3 by starters that do, and later groups by any
    // unit owned. A quest in no group, at -1, falls under neither rule.
    const bool isStarter = group >= 0 && group < m_settings.starterChapters;
    const bool isStartersOnly =
        group >= 0 && group < std::max(m_settings.starterChapters, m_settings.grownStarterChapters);
    // The platoon that first goes out is the one that grows for the quest.
    Routine();
    const PlatoonData::Members members = ChoosePlatoon(isStartersOnly);
    for (;;) {
        Routine();
        // Waiting for supplies does not count as a battle, and the next round starts with Routine
        // again before the stock is looked at.
        if (!CanSortie(members, 1)) {
            if (Day() - record.firstDay >= m_settings.patienceDays) break;
            PassDay();
            continue;
        }
        if (record.battles >= m_settings.patienceBattles) break;
        ++record.battles;
        const bool isWon = Fight(questId, members);
        record.clearDay = Day();
        Log(questId, record, isWon, members);
        if (isWon) {
            m_outcome.quests.push_back(record);
            return true;
        }
        // These chapters are tried again at the same strength, so only supplies and the two limits
        // hold them back.
        if (isStarter) continue;
        // A player who lost raises the platoon a few levels: with items, then by sweeps, and else waits for
        // the next day.
        int lowest = StatusUtil::limitLevel;
        for (const int id : Members(members)) lowest = std::min(lowest, LevelOf(id));
        // The weakest member sets the goal: with levels 12, 15 and 20 it is 15, and near the top
        // it stops at limitLevel.
        const int level = std::min(StatusUtil::limitLevel, lowest + kGrowthStep);
        // Both are called before either answer is looked at, so sweeps still run when items have
        // already raised someone.
        const bool grew = Grow(members, level);
        const bool farmed = Farm(members, level);
        record.grew = record.grew || grew || farmed;
        if (!grew && !farmed) {
            if (Day() - record.firstDay >= m_settings.patienceDays) break;
            PassDay();
        }
    }
    fmt::print(m_log, "{}: given up after {} battles and {} days\n", QuestName(questId), record.battles,
               Day() - record.firstDay);
    m_outcome.quests.push_back(record);
    return false;
}

// Plays one battle from the stored platoon to the screen after the result, and answers whether the
// quest is now cleared. The quest must not be cleared beforehand, because the clear flag is all
// that tells a win from a loss here; NextQuest sees to that by skipping cleared quests.
bool Campaign::Fight(int questId, const PlatoonData::Members& members) {
    // The platoon editor stores it, and the sortie screen hands it over.
    Service().PlatoonSet({0, members});
    for (std::size_t slot = 0; slot < members.size(); ++slot)
        QuestDataReceiver::PlatoonUnitDatum.at(slot) = Service().LoadUnit(members.at(slot));
    QuestDataReceiver::QuestId = questId;
    QuestDataReceiver::teamIndex = 0;
    QuestDataReceiver::IsRougeLike = false;
    Service().BeginQuest(questId, 0);
    SceneLoader::LoadScene(Scene::Battle);
    m_game->driver.RunUntil([] { return SceneLoader::ShownScene() == Scene::Battle; });

    // Counted per unit, not per battle: two units of one class add two sorties here and, after a
    // win, two wins below.
    for (const int id : Members(members)) {
        if (const UnitType type = TypeOf(id); type != UnitType::None)
            ++m_outcome.classes.at(static_cast<std::size_t>(type)).sorties;
    }

    const DateTime begun = m_game->game.Clock().Now();
    bool isAuto = false;
    bool wasRestarting = false;
    int lostWaves = 0;
    m_game->watch.Begin();
    // Each round stands for the half second that kFramesBetweenChecks frames take, so the step and
    // that constant must change together. The 900 seconds thus allow 1800 rounds, or 27000 checks
    // of the board.
    for (float seconds = 0; seconds < kBattlePatienceSeconds; seconds += 0.5F) {
        for (int frame = 0; frame < kFramesBetweenChecks; ++frame) {
            m_game->driver.RunFrames();
            // The watch compares each look with the one before, so looking less often would merge
            // hits and miss guns that fired in between.
            m_game->watch.Look();
        }
        // While a talk is up the buttons are left alone, but the round still counts towards the
        // patience.
        if (m_game->Talk()) continue;
        if (drive::PointOfObject("ResultBackButton")) break;
        if (!isAuto && drive::PointOfObject("AutoButton") && Object::Find("PlacementHint")) {
            m_game->Play("tap AutoButton");
            isAuto = true;
        }
        const bool isRestarting = static_cast<bool>(Object::Find("AutoRestart"));
        // Only the appearance of the restart counts, not each round in which it stands. Seen as
        // absent, present, present, absent, present, it makes one lost wave at the second round
        // and two at the fifth, where the platoon concedes.
        if (isRestarting && !wasRestarting && ++lostWaves >= kLostWaves) {
            m_game->Play("tap OptionButton\ntap ConcedeButton\ntap ConceedButton");
        }
        wasRestarting = isRestarting;
    }
    // Holds only when the patience ran out, as the loop otherwise leaves at this very button.
    // Conceding brings the result up, so both cases go on alike.
    if (!drive::PointOfObject("ResultBackButton")) {
        // A battle that would not end: who was left, and where.
        std::string board;
        for (const Ref<BoardGameUnitScript>& unit : BoardUnitManager::GetInstance()->m_list) {
            if (!unit || unit->isObject() || unit->IsDead() || unit->IsBench()) continue;
            const UnitStatus& status = unit->GetStatus();
            board += fmt::format(" {}@{},{}:{}", status.DataName, status.pos.x, status.pos.y, status.Vital);
        }
        fmt::print(m_log, "{}: no end after {:.0f} s; on the board{}\n", QuestName(questId),
                   kBattlePatienceSeconds, board);
        m_game->Play("tap OptionButton\ntap ConcedeButton\ntap ConceedButton");
    }
    m_game->Play("tap ResultBackButton");
    m_game->Settle();
    const bool isWon = Service().GetQuestFlag(questId);
    // Taken after Settle, so it includes the result screen and any talks after it. Log prints it
    // for the battle just fought.
    m_battleSeconds = std::chrono::duration<float>(m_game->game.Clock().Now() - begun).count();
    for (const int id : Members(members)) {
        if (const UnitType type = TypeOf(id); type != UnitType::None && isWon)
            ++m_outcome.classes.at(static_cast<std::size_t>(type)).wins;
    }
    return isWon;
}

// Takes the strongest unit of each class, the classes with the fewest sorties first, and fills
// what is left of the six by strength. If all eight classes are owned and the first six have 4
// sorties each and the last two none, those two go first, then the first four, and the fifth and
// sixth stay behind. This way each class gets figures of its own. With isStarter set, only the
// tutorial's units are considered.
PlatoonData::Members Campaign::ChoosePlatoon(bool isStarter) const {
    std::vector<std::pair<int, int>> ranked;  // Strength, unit id.
    for (const UnitData* unit : Service().LoadUnits()) {
        if (isStarter && std::ranges::find(m_starters, unit->unit_id) == m_starters.end()) continue;
        ranked.emplace_back(unit->CalcStatus().PowerScore, unit->unit_id);
    }
    std::ranges::sort(ranked, std::greater{});
    std::vector<int> chosen;
    std::map<UnitType, int> leaders;
    // The list runs from strong to weak and try_emplace keeps the first entry, so each class is
    // led by its strongest unit.
    for (const auto& [score, id] : ranked) leaders.try_emplace(TypeOf(id), id);
    std::vector<std::pair<int, int>> classes;  // Sorties so far, unit id.
    for (const auto& [type, id] : leaders) {
        if (type != UnitType::None)
            classes.emplace_back(m_outcome.classes.at(static_cast<std::size_t>(type)).sorties, id);
    }
    // Stable, so that classes with equal sorties keep the order of the enumeration and a seed
    // gives the same choice again.
    std::ranges::stable_sort(classes, {}, &std::pair<int, int>::first);
    for (const auto& [sorties, id] : classes) {
        if (chosen.size() < kPlatoonSize) chosen.push_back(id);
    }
    for (const auto& [score, id] : ranked) {
        if (chosen.size() < kPlatoonSize && std::ranges::find(chosen, id) == chosen.end())
            chosen.push_back(id);
    }
    // The strongest stand first, and auto places in that order.
    std::ranges::sort(chosen, std::greater{},
                      [](int id) { return Service().LoadUnit(id)->CalcStatus().PowerScore; });
    // With fewer than six units the remaining slots keep what an empty platoon holds.
    PlatoonData::Members members = PlatoonData::Of({});
    std::ranges::copy(chosen, members.begin());
    return members;
}

// Asks whether the stock covers that many runs in a row; having exactly the cost is enough.
bool Campaign::CanSortie(const PlatoonData::Members& members, int runs) const {
    const SupplyCost cost = Times(CostOf(members), runs);
    return Service().LoadItemValue(item::kFuel) >= cost.fuel &&
           Service().LoadItemValue(item::kAmmo) >= cost.ammo;
}

// Counts the day changes since the start, not spans of 24 hours. From a start at 23:00 on the 3rd,
// 04:59 on the 4th still belongs to the 3rd and gives 0, while 05:00 gives 1.
int Campaign::Day() const {
    // A game day begins at five in the morning.
    const auto dayOf = [](DateTime time) { return (time - std::chrono::hours(5)).Date(); };
    const auto days =
        std::chrono::floor<std::chrono::days>(dayOf(m_game->game.Clock().Now()) - dayOf(m_game->start));
    return static_cast<int>(days.count());
}

void Campaign::PassDay() {
    const DateTime now = m_game->game.Clock().Now();
    // One minute past the next five o'clock. At 02:00 on the 4th the game day is still the 3rd, so
    // this is 05:01 on the 4th; at 06:00 on the 4th it is 05:01 on the 5th.
    const DateTime next =
        (now - std::chrono::hours(5)).Date() + std::chrono::hours(24 + 5) + std::chrono::minutes(1);
    m_game->driver.MoveClock(std::chrono::duration<float, std::chrono::hours::period>(next - now).count());
    // The clock has to move first, since the script then waits on the home screen for the notice
    // of the new day before it logs in again.
    SceneLoader::LoadScene(Scene::Home);
    m_game->Play(fmt::format("until text {}\n{}", kDayChange, kLoginAgain));
}

void Campaign::Log(int questId, const QuestRecord& record, bool isWon, const PlatoonData::Members& members) {
    std::string platoon;
    for (const int id : Members(members))
        platoon += fmt::format(" {}:{}", ShortName(TypeOf(id)), LevelOf(id));
    fmt::print(m_log,
               "{:<6} {:<4} battle {:>2} ({:>3.0f} s)  day {:>2}  player {:>2}  fuel {:>5} ammo {:>5} "
               "diamonds {:>5} money {:>7} {}\n",
               QuestName(questId), isWon ? "won" : "lost", record.battles, m_battleSeconds, Day(),
               PlayerUtil::CalcLevel(Service().GetPlayerExp()), Service().LoadItemValue(item::kFuel),
               Service().LoadItemValue(item::kAmmo), Service().LoadItemValue(item::kDiamond),
               Service().LoadItemValue(item::kMoney), platoon);
}

void Campaign::Summarise(const Outcome& outcome) {
    const auto hours =
        std::chrono::duration<double, std::chrono::hours::period>(m_game->game.Clock().Now() - m_game->start);
    fmt::print(m_log, "\n{} after {} day changes and {:.1f} hours on the clock\n",
               outcome.isComplete ? "Every quest cleared" : "Stopped", outcome.days, hours.count());
    struct Chapter {
        int firstDay = 0;
        int lastDay = 0;
        int quests = 0;
        int battles = 0;
        int grown = 0;
    };
    std::map<int, Chapter> chapters;
    for (const QuestRecord& record : outcome.quests) {
        // A new chapter starts from the days of its first quest. Starting from zero instead would
        // hold firstDay at 0 for every chapter, as the minimum below could never rise.
        auto [found, isNew] = chapters.try_emplace(GroupOf(record.questId), record.firstDay, record.clearDay);
        Chapter& chapter = found->second;
        chapter.firstDay = std::min(chapter.firstDay, record.firstDay);
        chapter.lastDay = std::max(chapter.lastDay, record.clearDay);
        ++chapter.quests;
        chapter.battles += record.battles;
        chapter.grown += record.grew ? 1 : 0;
    }
    std::string owned;
    for (const UnitData* unit : Service().LoadUnits())
        owned += fmt::format(" {}:{}", ShortName(TypeOf(unit->unit_id)), StatusUtil::CalcLevel(unit->exp));
    fmt::print(m_log, "{} draws; {} units:{}\n", Service().GetGachaCount(), Service().LoadUnits().size(),
               owned);
    fmt::print(m_log, "{:<16} {:>9} {:>6} {:>7} {:>11}\n", "group", "days", "quests", "battles", "grew for");
    for (const auto& [group, chapter] : chapters) {
        // Quests in no group gather under -1, which sorts first and prints as a question mark if
        // it has no row.
        const QuestGroupRow* row = Tables().GetQuestGroup(group);
        fmt::print(m_log, "{:<16} {:>3} to {:<2} {:>6} {:>7} {:>11}\n", row != nullptr ? row->ViewName : "?",
                   chapter.firstDay, chapter.lastDay, chapter.quests, chapter.battles, chapter.grown);
    }
    fmt::print(m_log, "\n{:<8} {:>7} {:>5} {:>9} {:>6} {:>9} {:>13} {:>12} {:>12}\n", "class", "sorties",
               "wins", "damage", "kills", "taken", "damage/sortie", "kills/sortie", "taken/sortie");
    for (std::size_t type = 0; type < outcome.classes.size(); ++type) {
        const ClassRecord& record = outcome.classes.at(type);
        // At least one, so that a class that never went out shows zeros instead of a division by
        // zero. With 4 sorties and 10 kills the column reads 2.50.
        const double sorties = std::max(1, record.sorties);
        fmt::print(m_log, "{:<8} {:>7} {:>5} {:>9} {:>6} {:>9} {:>13.0f} {:>12.2f} {:>12.0f}\n",
                   kShortNames.at(type), record.sorties, record.wins, record.damage, record.kills,
                   record.taken, static_cast<double>(record.damage) / sorties, record.kills / sorties,
                   static_cast<double>(record.taken) / sorties);
    }
    fmt::print(m_log, "{} health taken from enemies while no shot of the platoon was in flight\n",
               outcome.untraced);
}

}  // namespace hexfront::bot
