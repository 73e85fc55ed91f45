/*
 * Looks rows up in the master tables and checks the texts that are built from them. The fixture
 * gives the tables through Tables() and the player's state through Service(), so a clear flag set
 * through the service changes what the next reward query returns. The text tests mostly hand
 * Extension_Entity rows made on the spot and compare whole strings, so a changed comma or sign
 * fails them.
 */
#include "data/Extension_Entity.h"
#include "support/RulesTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using MasterTables = RulesTest;

TEST_F(MasterTables, AnIdWithoutARowAnswersNull) {
    EXPECT_EQ(Tables().GetUnitParam(24)->id, 24);
    for (const int id : {-1, 25}) EXPECT_FALSE(Tables().GetUnitParam(id)) << id;
    for (const int id : {0, 3, 6}) EXPECT_FALSE(Tables().GetQuestData(id)) << id;
    for (const int id : {0, 4}) EXPECT_FALSE(Tables().GetSkillParam(id)) << id;
    // Enemy ids have gaps: 4 and 9 exist but 5 does not, so a row has to be found by its id and
    // not by its position.
    for (const int id : {1, 4, 9}) EXPECT_EQ(Tables().GetEnemyParam(id)->id, id);
    for (const int id : {0, 5, 10}) EXPECT_FALSE(Tables().GetEnemyParam(id)) << id;
    EXPECT_FALSE(Tables().GetUnitSkin(1, 2));
    EXPECT_EQ(Tables().FindUnitId("third"), 3);
    // The answer is a plain number, so 0 has to stand for a name that no unit has.
    EXPECT_EQ(Tables().FindUnitId("nobody"), 0);
    EXPECT_EQ(Tables().LoadUnitParamList().front()->id, 1);
    EXPECT_EQ(Tables().GetUnitListCount(), 24);
}

TEST_F(MasterTables, AreNotReadyWhileOneIsMissing) {
    EXPECT_FALSE(Tables().IsReady());
    // Lookups still answer with nothing in this state, so asking early does no harm.
    EXPECT_FALSE(Tables().GetEventTalk(0));
    EXPECT_FALSE(Tables().GetRandRougeLikeCard());
}

TEST_F(MasterTables, FirstClearRewardsLeaveTheSlotsOnceAQuestIsCleared) {
    const auto items = [](int questId, bool isWiki) {
        std::vector<std::vector<int>> ids;
        for (const RewardSlot& slot : Tables().GetQuestReward(*Tables().GetQuestData(questId), isWiki)) {
            ids.emplace_back();
            for (const QuestRewardRow* row : slot) ids.back().push_back(row->ItemId);
        }
        return ids;
    };
    using Slots = std::vector<std::vector<int>>;
    EXPECT_EQ(items(1, false), (Slots{{3}, {3}, {0}}));
    Service().AddQuestClearFlag();
    // Both slots with item 3 go and the slot with item 0 stays. The wiki view below ignores the
    // clear flag and lists all three again.
    EXPECT_EQ(items(1, false), (Slots{{0}}));
    EXPECT_EQ(items(1, true), (Slots{{3}, {3}, {0}}));
    EXPECT_EQ(items(2, false), (Slots{{11}, {12, 16}, {13}, {14}, {15}}));
}

TEST_F(MasterTables, TheSalvageTextListsEveryPoolWithItsOdds) {
    // The first percentage is the pool's share and the second that of one entry: for SR, 13 / 3 =
    // 4.333333.
    EXPECT_EQ(Tables().GetGachaTableText(),
              "\n\nR (80%) 各アイテム排出率(80%)\n・X5個\t"
              "\n\nSR (13%) 各アイテム排出率(4.333333%)\n・Y\t・X20個\t"
              "\n\nSSR (7%) 各アイテム排出率(7%)\n・\t");
}

TEST_F(MasterTables, ABreakThroughTellsEachOfItsEntries) {
    const auto text = [](std::vector<std::string> targets, std::vector<int> values) {
        return Extension_Entity::ToDescriptText(
            BreakThroughBonusRow{0, "", std::move(targets), std::move(values)});
    };
    // A target named null is skipped together with its value, and cost turns the sign, so 10 reads
    // as -10%.
    EXPECT_EQ(text({"atk", "null", "cost"}, {5, 0, 10}), "火力 +5%,出撃燃料、弾薬コスト -10%");
    // The name decides what is skipped, not the value: def with 0 is still told as +0%.
    EXPECT_EQ(text({"null", "agi", "def", "reload", "hp"}, {1, -3, 0, 2, 4}),
              "回避 -3%,装甲 +0%,装填 +2%,HP +4%");
    EXPECT_EQ(text({"luck", "hp"}, {1, 2}), ",HP +2%");
    EXPECT_THAT(TakeErrors(), ElementsAre("invaild target luck"));
}

TEST_F(MasterTables, ASkillIsToldByTheFirstRuleThatFits) {
    // Where a row sets several effects, one can hide the others: fastAttack beats killUnit,
    // killUnit beats supportFire, and supportFire beats criticalRezist. The connected skill's text
    // is added after isHate but not after criticalRezist.
    const struct {
        const char* row;
        const char* text;
    } cases[]{
        {"{Target: 2, IsPassive: true, ParamTargets: [atk, def], ParamValues: [10, -5]}",
         "常に味方全体にATK +10%,DEF -5%。"},
        {"{triggerCountry: 日本, ParamTargets: [hp, reload], ParamValues: [30, 5]}",
         "日本所属の自身にHP +30%回復,装填速度 +5%。"},
        {"{specialTrigger: 1, Target: 3, ParamTargets: [agi], ParamValues: [-20]}",
         "攻撃を回避する度、攻撃してきた相手のAGI -20%。"},
        {"{specialTrigger: 2, isStealth: true}",
         "シミュレート開始時、場に出ている味方が自分だけの場合、ステルスを付与。"},
        {"{Target: 4, dontMove: true, cantAttack: true, isTarget: true, isHate: true}",
         "指定座標に挑発を付与ターゲッティング攻撃不可を付与移動不可を付与。"},
        {"{Target: 1, fastAttack: 150, killUnit: true, isHate: true}",
         "指定の敵1体は150%の火力で即時砲撃を行う。"},
        {"{Target: 3, killUnit: true, supportFire: 80}", "敵全体を破壊する(BOSS、ELITEには無効)"},
        {"{supportFire: 80, criticalRezist: 2}", "80%の火力で支援砲撃を行う。"},
        {"{criticalRezist: 2, connectSkillId: 1}", "致命的な攻撃を2回まで無力化"},
        {"{isHate: true, connectSkillId: 1}", "自身に挑発を付与, 味方全体にATK +20%,DEF -50%。"},
    };
    for (const auto& c : cases) {
        // The rows name only the fields they need, so the two fields whose empty value is not zero
        // are set before reading.
        SkillRow skill{.triggerCountry = "null", .connectSkillId = -1};
        Reader reader;
        ReadValue(Yaml(c.row), skill, reader);
        EXPECT_EQ(Extension_Entity::ToDescriptText(skill), c.text);
    }
    // The call has to return at all, and with a finished sentence, even if connected skills lead
    // back to one already told.
    EXPECT_THAT(Extension_Entity::ToDescriptText(*Tables().GetSkillParam(3)), testing::EndsWith("。"))
        << "a loop";
}

TEST(Waves, AnEmptyEntryIsNoWave) {
    EXPECT_EQ(Extension_Entity::GetWaveCount({.Waves = {"2,3", "4", ""}}), 2);
}

}  // namespace
}  // namespace hexfront
