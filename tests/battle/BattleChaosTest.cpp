/*
 * Plays battles with random quests, platoons and presses, and checks after each frame run between
 * presses that the cells of the board and the units agree. Fight draws everything from one seeded
 * generator and hands it to Press, which makes one move of the player. The record that Fight
 * returns lets the last test compare whole battles. An added or moved draw changes what a given
 * seed plays from there on.
 */
#include <random>

#include "BattleTest.h"
#include "data/LocalDBAccesser.h"
#include "engine/ui/Button.h"

namespace hexfront {
namespace {

/// Seeded battles in which a restless player presses whatever can be pressed.
class BattleChaos : public BattleTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kBattles = 4;

    /// Fights one battle to its result, and answers a record of all that happened on the board.
    std::string Fight(unsigned seed) {
        // A running game is kept, so the battles of one parameter follow each other in it.
        if (!m_game) LogIn();
        std::mt19937 dice(seed);
        const int quest = 1 + static_cast<int>(dice() % kLastQuest);
        SCOPED_TRACE(fmt::format("seed {}, quest {}", seed, quest));
        PlatoonData::Members members{};
        // Steps of 5 through 42 ids meet no id twice within 42 members, as 5 and 42 share no
        // divisor. A draw of 40 gives 45 % 42 + 1 = 4, then 9, then 14.
        for (unsigned id = dice() % 42; int& member : members) member = 1 + static_cast<int>((id += 5) % 42);
        Sortie(quest, members, 15 + LocalDBAccesser::GetInstance()->GetQuestData(quest)->baseLevel);
        const int fuel = Service().LoadItemValue(item::kFuel);
        m_log.clear();

        std::string record;
        constexpr int kPatience = 250;
        // An ASSERT in CheckCells leaves only that function, so the loop itself has to ask for
        // failures. Press 250 concedes, which lets a battle that nobody wins come to its result.
        for (int press = 0; !IsShown("ResultView") && !HasFailure(); ++press) {
            if (press == kPatience) Battle().Conceed();
            Press(dice);
            for (unsigned frames = dice() % 24; frames > 0; --frames) {
                m_driver->RunFrames();
                CheckCells();
            }
            for (const Unit& unit : Roster().m_list) {
                record +=
                    fmt::format("{},{},{} ", unit->GetPos().x, unit->GetPos().y, unit->GetStatus().Vital);
            }
        }

        // Settling twice would also write the error line "no quest".
        Drive("wait 8");
        // A victory costs the fuel of the whole platoon, also of members that were never placed.
        // Any other ending costs nothing.
        int cost = 0;
        for (const int id : members) cost += Service().LoadUnit(id)->GetUnitParam()->FuelCost;
        const int spent = fuel - Service().LoadItemValue(item::kFuel);
        EXPECT_EQ(spent, drive::IsTextVisible("VICTORY") ? cost : 0);
        EXPECT_EQ(Time::Scale(), 1);
        return record;
    }

private:
    void Press(std::mt19937& dice) {
        const struct {
            const char* button;
            unsigned percent;
        } kHabits[]{
            {"ConceedButton", 25},
            {"ConcedeButton", 15},
            {"CancelButton", 90},
            {"r", 35},
            {"l", 90},
            {"EnterButton", 30},
            {"ResetButton", 3},
            {"OptionButton", 3},
            {"AutoButton", 8},
            {"SpeedButton", 5},
            {"MainSkill0", 10},
            {"MainSkill3", 10},
            {"MainSkill5", 10},
            {"MainSkill7", 10},
        };
        // The habits are tried in order, and the first that wins its roll and has a point on the
        // screen ends the press. One that wins its roll without such a point passes the turn on,
        // so the percentages are chances at each try, not shares of all presses.
        for (const auto& habit : kHabits) {
            if (dice() % 100 >= habit.percent) continue;
            if (const std::optional<Vec2> point = drive::PointOfObject(habit.button))
                return m_driver->TapAt(*point);
        }
        const std::vector<Unit> allies = Roster().GetAllyList();
        // Braces evaluate from left to right, so x is drawn before y everywhere. As plain function
        // arguments the two draws could swap, and a seed would no longer name one battle.
        const Vec2i cell{dice() % MapManager::width, dice() % MapManager::height};
        if (allies.empty() || !Map().GetMapNode(cell) || IsShown("ResultView") || dice() % 2 == 0) return;
        DragUnit(allies[dice() % allies.size()]->GetPos(), cell);
    }

    /// Every ground unit holds one cell, or a boss seven. Outside the fight it also stands on it.
    static void CheckCells() {
        // One entry for each cell that exists, so counting a unit here tells how many cells claim
        // it. A cell that a unit left without giving it up shows as one too many.
        std::vector<Unit> holders;
        for (int x = 0; x < MapManager::width; ++x) {
            for (int y = 0; y < MapManager::height; ++y) {
                if (const Ref<MapNode> node = Map().GetMapNode({x, y}))
                    holders.push_back(node->GetGroundUnit());
            }
        }
        for (const Unit& unit : Roster().m_list) {
            const UnitStatus& status = unit->GetStatus();
            const bool holdsNone = unit->IsBench() || unit->IsFlying() || status.isChild;
            ASSERT_EQ(std::ranges::count(holders, unit), holdsNone         ? 0
                                                         : status.IsBoss() ? 7
                                                                           : 1)
                << status.DataName;
            if (holdsNone || Battle().AreUnitsLoose()) continue;
            ASSERT_EQ(Map().GetMapNode(unit->GetPos())->GetGroundUnit(), unit) << status.DataName;
        }
    }
};

TEST_P(BattleChaos, KeepsTheBoardSoundAndSettlesOnce) {
    // The seeds of the parameters do not overlap: parameter 2 fights 8 to 11, and all eight
    // together cover 0 to 31.
    m_setup.seed = GetParam();
    for (int battle = 0; battle < kBattles && !HasFailure(); ++battle) Fight(GetParam() * kBattles + battle);
}

INSTANTIATE_TEST_SUITE_P(, BattleChaos, testing::Range(0, 8));

TEST_F(BattleChaos, TheSameSeedGivesTheSameBattle) {
    // The player's seed stays 7 and only the game's own seed changes, so a difference between the
    // records comes from the game. Each run has a new data folder, which keeps the progress of one
    // out of the next, and Quit comes while that folder is still in scope.
    const auto play = [this](std::uint64_t seed) {
        const TempFolder data;
        m_setup.options.dataFolder = data.Path();
        m_setup.seed = seed;
        const std::string record = Fight(7);
        Quit();
        return record;
    };
    const std::string first = play(1);
    EXPECT_EQ(play(1), first);
    EXPECT_NE(play(2), first);
}

}  // namespace
}  // namespace hexfront
