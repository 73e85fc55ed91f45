/*
 * Takes the shipped content, plants a mistake in it and expects the table checks to report it at
 * the right place and for the right reason. The common path is that Rows() finds a table, Edit()
 * overwrites fields of one row, and Check() runs CheckTables and returns the problems as lines of
 * text, which are matched by substring. The tests of screens and talk texts build Tables
 * themselves and call single checks on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShippedContent.h"
#include "pack/checks/Checks.h"
#include "pack/checks/tables/TableCheck.h"

namespace hexfront::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kGifts = "giftitems_txt.txt";

// Looks in the content's own tables first, then in the built-in ones, so a case names either kind
// alike. The list is a reference into `content`, so changes made through it are seen by a later
// Check().
Value::List& Rows(Content& content, const std::string& table) {
    return *(content.tables.contains(table) ? content.tables : content.builtInTables)
                .at(table)
                .As<Value::List>();
}

/// Replaces fields of a row as if `yaml` were the only line of "edit.yaml".
void Edit(Value& row, const std::string& yaml) {
    Problems problems;
    // The braces make the text one YAML mapping, so a single line can replace several fields, as
    // "Rarity: 1, BreakThroughs: [0]" does. The new values carry the position edit.yaml:1, which
    // lets a test tell them from fields of the shipped files.
    const Value fields = ParseYaml("{" + yaml + "}", "edit.yaml", problems).value();
    for (const auto& [key, value] : *fields.As<Value::Map>()) row.Set(key, value);
}

std::vector<std::string> Check(const Content& content) {
    Problems problems;
    CheckTables(content, problems);
    return Lines(problems);
}

// Builds a MapData edit with seven nodes in a row, (0,0) to (6,0), plus the given cell lists. The
// single quotes keep the JSON a plain YAML string, and each doubled brace is fmt's way to write
// one. With "Es" on (0,0) and "Br2" on (1,0), five nodes are left, one short of the 6 allies that
// need room.
std::string Board(std::string_view lists) {
    return fmt::format(R"(MapData: '{{"Nodes": [[0,0],[1,0],[2,0],[3,0],[4,0],[5,0],[6,0]], {}}}')", lists);
}

// The other tests rest on this: unchanged content yields no line, so a line found after an edit is
// due to the edit.
TEST(TableCheck, TheShippedTablesPass) {
    EXPECT_THAT(Check(Shipped()), IsEmpty());
}

// Waves lists the waves, and commas inside one separate its enemies. So '101,101' sends two at
// once, and a board whose "Es" has one cell must be told that it needs 2.
TEST(TableCheck, NamesTheFileLineAndReasonOfAMistake) {
    const struct {
        const char* table;
        std::size_t row;
        std::string edit;
        const char* reason;
        // The default fits a problem laid at the edited field. A case names a table's file where
        // the edit puts a shipped line in the wrong: TriggerId 0 in row 31 of quests is reported
        // in questgroup.yaml.
        const char* file = "edit.yaml:1: ";
    } cases[]{
        {"unitparam", 1, "attack: 5", "attack: unknown field"},
        {"unitparam", 1, "hp: lots", "hp: expected a whole number"},
        {"itemparam", 5, "id: 6", "out of order"},
        {"enemyparam", 2, "id: 1", "out of order"},
        {"scene", 1, "id: Shop", "the row of \"Profile\""},
        {"scene", 1, "BackGround: home", "no background"},
        {"itemparam", 44, "IsEnable: false", "the rules need item 44", "itemparam.yaml:"},
        {"unitparam", 3, "Enable: false", "unit 3 to be ownable", "unitparam.yaml:"},

        {"unitparam", 1, "Types: 戦車", "no vehicle class"},
        {"unitparam", 2, "DataName: m24chaffee", "another unit"},
        {"unitparam", 1, "Skins: [1, 2]", "look 2 is none of this unit's"},
        {"unitparam", 1, "Skins: [47, 1]", "comes first"},
        {"unitparam", 1, "SubSkillV1: [1, 2, 3, 4]", "too short"},
        {"unitparam", 1, "NormalSkillTrigger: Move", "never happens"},
        {"unitparam", 1, "Skills: [0]", "no skill 0"},
        {"unitparam", 1, "PanelSkills: [1, 2]", "36 cells"},
        {"unitparam", 1, "Rarity: 1, BreakThroughs: [0]", "leaves 4 steps"},
        {"unitparam", 1, "LikeGifts: [sweet]", "no gift"},
        {"unitparam", 1, "WeaponsCaliber: [0]", "never fires"},
        {"unitskin", 1, "UnitId: 2", "does not list"},
        {"skill", 1, "connectSkillId: 1", "the chain loops"},
        {"skill", 1, "connectSkillId: 0", "no skill 0"},
        {"skill", 1, "killUnit: true", "does not carry it out"},
        {"skill", 1, "Target: 5", "not from 0 to 3"},
        {"breakthroughbonus", 0, "ParamTargets: [reload]", "change nothing"},
        {"rougelikecard", 0, "id: 999", "no skill 999"},
        {"enemyparam", 1, "reload: 0", "above 0"},

        {"quests", 3, "MapData: '{'", "not JSON"},
        {"quests", 3, Board(R"("ES": [[0,1]])"), "ES: unknown field"},
        {"quests", 3, Board(R"("Es": [])"), "no spawn cell"},
        {"quests", 3, Board(R"("Es": [[10,7]])"), "(10, 7) is outside"},
        {"quests", 3, Board(R"("Es": [[9,8]])"), "(9, 8) is outside"},
        {"quests", 3, Board(R"("Es": [[0,1]], "Br": [[0,1]])"), "needs an ordinary cell"},
        {"quests", 3, Board(R"("Es": [[0,0]], "Br2": [[1,0]])"), "no room for 6 allies"},
        {"quests", 3, Board(R"("Es": [[0,1]])") + ", Waves: ['101,101']", "needs 2 spawn cells"},
        {"quests", 3, Board(R"("Es": [[0,1],[1,1],[2,1],[3,1],[4,1],[5,1],[6,1]])") + ", Waves: ['151']",
         "ringed"},
        {"quests", 0, "Waves: ['101,151']", "must come first"},
        {"quests", 3, "Waves: []", "first wave is empty"},
        {"quests", 3, "Waves: ['101', '', '101']", "follows an empty wave"},
        {"quests", 3, "Waves: ['101,']", "no enemy"},
        {"quests", 3, "Waves: ['99']", "no enemy \"99\""},
        {"quests", 3, "bgm: 3", "no battle music 3"},
        {"quests", 3, "beginTalkId: 0", "seen-flag"},
        {"quests", 3, "TriggerId: 4", "never be unlocked"},
        {"quests", 3, "IsLock: true", "never be unlocked", "quests.yaml:"},
        {"quests", 31, "TriggerId: 0", "that tab never shows", "questgroup.yaml:"},
        {"questgroup", 0, "QuestIds: [1, 3, 2, 4, 5]", "quest 3 hides"},
        {"questgroup", 0, "QuestIds: [1, 2, 3, 4]", "no quest list shows", "quests.yaml:"},
        {"eventtalk", 5, "Name: Chapter1_Open", "that of \"Tutorial_1\""},
        {"eventquest", 0, "LimitDay: 1999/01/01", "after OpenDay"},
        {"eventquest", 0, "EventShopId: 1", "no event shop"},

        {"questrewards", 1, "ItemId: 60", "no item 60"},
        {"questrewards", 1, "MinValue: 9, MaxValue: 8", "not from 1 to 8"},
        {"questrewards", 1, "Index: 0", "is row 0's"},
        {"questrewards", 0, "MinValue: 149", "its draw costs 300", "questrewards.yaml:"},
        {"mission", 0, "RewardIDs: [0], RewardTypes: [1], RewardValues: [9]", "not granted"},
        {"mission", 0, "RewardIDs: [5], RewardTypes: [2], RewardValues: [1]", "not granted"},
        {"mission", 0, "RewardIDs: [1, 2, 3, 4]", "1 to 3 rewards"},
        {"mission", 0, "TriggerItem: 4", "nothing counts 4"},
        {"mission", 0, "MissoinType: 4, TriggerCount: 1", "never gets there"},
        {"mission", 1, "OpenTrigger: 1", "an earlier mission"},
        {"gachassr", 0, "rewardType: 2, rewardId: 43", "no ownable unit 43"},
        {"gachassr", 0, "rewardType: 1, rewardId: 3", "no salvage pool holds", "unitparam.yaml:"},
        {"shopskin", 0, "SkinId: 47", "nothing gives or sells", "unitskin.yaml:"},
        {"shopitem", 0, "ItemId: 60, CostItemId: 60", "item 60 cannot be earned"},
        {"shopitem", 0, "Type: 9", "no screen shows shop 9"},

        {"itemparam", 0, "dataName: gold", "no picture \"gold_itemicon\""},
        {"unitskin", 47, "SkinDataName: fall", "\"m24chaffee_fall_standimage\"", "unitskin.yaml:"},
        {"enemyparam", 1, "DataName: en_ghost", "\"en_ghost_head0005\""},
        {"enemyparam", 1, "DataName: ghost", "\"ghost/ghost_body\""},
        {"rougelikenode", 0, "NodeDataName: cave", "\"descript/cave\""},
        {"eventquest", 0, "BGMName: silence", "no tune \"silence\""},
    };
    for (const auto& c : cases) {
        Content content = Shipped();
        Edit(Rows(content, c.table).at(c.row), c.edit);
        // Contains, because one edit may break several rules; AllOf, because place and reason must
        // stand in the same line.
        EXPECT_THAT(Check(content), testing::Contains(AllOf(HasSubstr(c.file), HasSubstr(c.reason))))
            << c.edit;
    }
}

TEST(TableCheck, RefusesMoreRowsThanASaveOrAWidgetHolds) {
    const struct {
        const char* table;
        const char* counted;
        const char* reason;
    } cases[]{
        {"itemparam", "id", "holds ids below 256"},     {"unitskin", "id", "holds ids below 128"},
        {"shopitem", "id", "only 12 offers"},           {"questrewards", "Index", "shows 5 rewards"},
        {"questrewards", "MaxValue", "shows 12 items"},
    };
    for (const auto& c : cases) {
        Content content = Shipped();
        Value::List& rows = Rows(content, c.table);
        // Above the highest limit among the cases, 256.
        while (rows.size() < 400) {
            // Copied out first, since push_back may move the storage and leave a reference to row
            // 1 dangling.
            Value copy = rows[1];
            // Before the push, the size is the index of the new row: 50 rows give the first copy
            // the number 50.
            copy.Set(c.counted, static_cast<int>(rows.size()));
            rows.push_back(std::move(copy));
        }
        EXPECT_THAT(Check(content), testing::Contains(HasSubstr(c.reason))) << c.table;
    }
}

// The room is counted in the templates and is no fixed number, so the message must state what the
// cut left: `items: [A, B]` gives 2, a single child gives 1. The shipped rows then ask for more.
TEST(TableCheck, CountsTheRoomForRewardsInTheTemplates) {
    const struct {
        const char* name;
        const char* shrunk;
        const char* reason;
    } cases[]{
        {"QuestNode", "QuestNodeScript: {rewardButtons: [A, B]}", "a quest's row shows 2 rewards"},
        {"ResultView", "children: [{QuestRewardItemButton: }]", "a quest's row shows 1 rewards"},
        {"RewardListView2", "children: [{ItemButtonScript: }]", "a slot's dialog shows 1 items"},
        {"SkipBattleWindow", "SkipResultWindow: {items: [A, B]}", "a sweep's result shows 2 kinds"},
        {"MissionList", "MissionNodeScript: {itemButtons: [A]}", "shows 1 to 1 rewards"},
        {"GiftBox", "GiftBoxNodeScript: {itemButtons: [A, B]}", "a gift's row shows 2 rewards"},
        {"RewardListView", "children: [{ItemButtonScript: }]", "a gift's row shows 1 rewards"},
    };
    for (const auto& c : cases) {
        Content content = Shipped();
        Edit(content.templates.at(c.name), c.shrunk);
        EXPECT_THAT(Check(content), testing::Contains(HasSubstr(c.reason))) << c.name;
    }
}

// `{Items: []}` would do as YAML and lacks only the quotes, so the last case shows that the list
// is read as strict JSON.
TEST(TableCheck, RefusesAGiftThatCouldNotBeTaken) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"Items": [{"Items": [{"rewardtype": 2, "itemid": 5}]}], "Hashes": ["a"]})",
         "txt:1: Items: a reward of type 2"},
        {R"({"Items": [{}, {}], "Hashes": ["a", "a"]})", "a key of its own"},
        {R"({Items: []})", "not JSON"},
    };
    for (const auto& [json, reason] : cases) {
        Content content = Shipped();
        content.serverFiles[kGifts].bytes = json;
        EXPECT_THAT(Check(content), testing::Contains(HasSubstr(reason))) << json;
    }
}

// With `texts` cut down to one empty script, t49_talk.txt is absent too, yet it must go
// unmentioned, because only what is needed may be asked for.
TEST(TableCheck, AsksForTheTemplatesAndTextsThatAreMissingOnly) {
    Content content = Shipped();
    content.templates.erase("Home");
    content.scenes.erase("Battle");
    content.texts = {{"Tutorial_1.csv", {}}};
    Problems problems;
    const Tables tables(content, problems);
    CheckTableScreens(tables, content);
    CheckTableScripts(tables, content);
    for (const char* name :
         {"template \"Home\"", "scene \"Battle\"", "Tutorial_2.csv", "rougelike_camp.csv", "maus_talk.txt"}) {
        EXPECT_THAT(Lines(problems), testing::Contains(HasSubstr(name)));
    }
    for (const char* name : {"\"Title\"", "Tutorial_1.csv", "t49_talk.txt"}) {
        EXPECT_THAT(Lines(problems), Not(testing::Contains(HasSubstr(name))));
    }
}

TEST(TableCheck, NamesWhatIsWrongWithAScriptOrACharactersLines) {
    const struct {
        const char* file;
        const char* text;
        const char* problem;
    } cases[]{
        {"a.csv", "Set,0,maus\nWait,1", "a.csv:1: a script must begin with a command that waits"},
        {"a.csv", "TransitionIn,0", "a.csv:1: a script must begin with a command that waits"},
        {"a.csv", "Wait,0\nwait,1", "a.csv:2: this line never runs"},
        {"a.csv", "Wait,0\n\nWait,1", "a.csv:3: this line never runs"},
        {"a.csv", "Wait,0\nShake,1", "a.csv:2: field 2 is missing"},
        {"a.csv", "Wait,0\nSet,0,is3\nTalk,0,x", "a.csv:3: the speaker \"is3\" has no label"},
        {"a.csv", "Wait,0\nSet,0,is9\nStandImage,0,0", "a.csv:3: there is no unit \"is9\""},
        {"a.csv", "Wait,0\nStill,still_camp\nStill,moon", "a.csv:3: there is no still"},
        {"a.csv", "Wait,0\nBGM,\nBGM,waltz", "a.csv:3: there is no music"},
        {"a.csv", "Wait,0\nSE,moo", "a.csv:2: there is no sound"},
        {"a.csv", "Wait,0\nAddUnit,46", "a.csv:2: there is no unit 46"},
        {"a.csv", "Wait,0\nGoBattle,999,,", "a.csv:2: there is no quest"},
        {"a.csv", "Wait,0\nGoScene,Hom,", "a.csv:2: there is no screen"},
        {"a.csv", "Wait,0\nScenarioFlag,Tutorial_9", "a.csv:2: there is no story script"},
        {"a_talk.txt", "home,a\ntouch,b\nfirst,c\nvictory,d,e\ndefeat,f",
         "a_talk.txt:4: a line is an occasion"},
        {"a_talk.txt", "home,a\ntouch,b\nfirst,c\nvictory,d\n", "she has no line for \"defeat\""},
    };
    Content content = Shipped();
    Problems problems;
    const Tables tables(content, problems);
    for (const auto& c : cases) {
        // For the first case this drops whatever building `tables` has reported.
        problems.clear();
        content.texts = {{c.file, {c.file, c.text}}};
        CheckTalkTexts(tables, content, problems);
        // Exactly one line is allowed, so the correct parts must stay silent: `BGM,` without a
        // name passes while `waltz` does not, and a malformed "victory" line is not reported again
        // as a missing occasion.
        EXPECT_THAT(Lines(problems), testing::ElementsAre(HasSubstr(c.problem))) << c.text;
    }
}

TEST(TableCheck, AMisnamedFileIsBothUnknownAndMissing) {
    Content content = Shipped();
    // A key can be changed only while its node is outside the map. "mission" has to be in
    // content.tables, as key() needs a node that is not empty.
    auto table = content.tables.extract("mission");
    table.key() = "missions";
    content.tables.insert(std::move(table));
    EXPECT_THAT(Check(content), testing::ElementsAre(HasSubstr("mission.yaml: this table is missing"),
                                                     HasSubstr("no such table")));
}

}  // namespace
}  // namespace hexfront::pack
