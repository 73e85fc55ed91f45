/*
 * Sets up the game's service without its screens or packages, on small tables written here. The
 * constructor puts the tables into the built-in archive as JSON, builds the component that names
 * them, adds the managers and logs in. From then on a test changes the player's record by way of
 * the stored text and a new login, as LogIn and Edit do. The server and the store are plain maps
 * in memory.
 */
#include "support/RulesTest.h"

#include "assets/StreamingAssetManager.h"
#include "engine/data/Json.h"

namespace hexfront {
namespace {

// Ids run from 0 to one less than the count. An addition below for an id outside that range would
// never be read.
constexpr int kUnitRows = 25;
constexpr int kItemRows = 73;

// Every unit has the same numbers, and every item is plain, but for what these add.
constexpr const char* kEveryUnit = R"(
    Enable: true, Rarity: 1, Skins: [0, 1], hp: 100, atk: 50, def: 30, agi: 20, reload: 4.0, FuelCost: 10,
    BulletCost: 5, WeaponsCaliber: [75, 0, 37], Ammos: [40, 1, 90], BreakThroughs: [0, 1], PanelSkills: [1, 2],
    SubSkillV1: [5, 10, 15, 20, 25], LikeGifts: [none])";

// Keys given here replace those that every unit has; the rest stay. Unit 6 has a different number
// in each skill value, so a description filled from the wrong field shows it.
const std::map<int, std::string> kUnits{
    {0, "{Enable: false}"},
    {1, "{SubSkillTrigger: passive}"},
    {2, "{SubSkillTrigger: passive}"},
    {3, "{CharaName: Y, DataName: third, Rarity: 3, LikeGifts: [none, sweets]}"},
    {4, "{SubSkillTrigger: passive}"},
    {5, "{SubSkillTrigger: passive}"},
    {6, R"({SkillName: main, SkillDescript: "<T> <V1> <V2> <V3> <V1>", SkillT: [1, 1.5], SkillValue1: [0, 11],
            SkillValue2: [0, 12], SkillValue3: [0, 13],
            NormalSkillName: normal, NormalSkillDescript: "<T> <V1> <V2> <V3>", NormalSkillT: [1, 0.1],
            NormalSkillValue1: [0, 21], NormalSkillValue2: [0, 22],
            SubSkillName: sub, SubSkillDescript: "<T> <V1> <V2> <V3>", SubSkillT: [1, 2.5]})"},
    {7, "{SubSkillTrigger: result}"},
    {8, "{SubSkillTrigger: passive}"},
    {9, "{SubSkillTrigger: passive}"},
    {12, "{SubSkillTrigger: passive}"},
    {23, "{SubSkillTrigger: passive, reload: 25.0}"},
};

// The gifts of item 30 include the sweets that unit 3 likes; those of item 31 do not.
const std::map<int, std::string> kItems{
    {10, "{ItenName: X}"},
    {30, "{type: 2, GiftType: [flowers, sweets]}"},
    {31, "{type: 2, GiftType: [none, books]}"},
    {60, "{IsEnable: false}"},
};

// Several rows are edge cases. Skill 3 connects to itself, quest 2 has two rewards with index 2,
// and one row of gachasr is empty. Quest 5 gives 2,000,000,000 experience, which fits a 32-bit int
// once but not twice. The quoted "null" is a piece of text, not an empty value.
const std::map<std::string, std::string> kTables{
    {"unitskin", "[{id: 0}, {id: 1}, {id: 2}]"},
    {"skill", R"([{id: 0},
        {id: 1, SkillName: rally, Target: 2, triggerCountry: "null", connectSkillId: -1,
         ParamTargets: [atk, def], ParamValues: [20, -50]},
        {id: 2, ParamTargets: ["null", atk], ParamValues: [5, -150]},
        {id: 3, triggerCountry: "null", connectSkillId: 3}])"},
    {"skillpanel", R"([{id: 0},
        {id: 1, SkillType: 1, Atk: 1, Def: 2, Health: 3, Agi: 4, Fuel: -5, Bullet: -1, IgnoreArmor: 7, ReloadSpeed: 6},
        {id: 2, SkillType: 2, Atk: 100}, {id: 3, SkillType: 3}, {id: 4, SkillType: 4}])"},
    {"breakthroughbonus", R"([
        {id: 0, ParamTargets: [cost, "null", reload], ParamValues: [20, 50, 50]},
        {id: 1, ParamTargets: [hp, atk, def, agi], ParamValues: [10, 15, 10, 10]}])"},
    {"enemyparam", "[{id: 1}, {id: 4}, {id: 9}]"},
    {"quests",
     R"([{id: 0}, {id: 1, BaseUnitExp: 105, BasePlayerExp: 40}, {id: 2}, {id: 3, IsLock: true}, {id: 4},
        {id: 5, BaseUnitExp: 2000000000, BasePlayerExp: 2000000000}])"},
    {"questrewards", R"([
        {QuestID: 0, Index: 99, IsFirstClear: true, Rarity: 1, ItemId: 3, MinValue: 50, MaxValue: 50},
        {QuestID: 1, Index: 1, IsFirstClear: true, Rarity: 4, ItemId: 3, MinValue: 100, MaxValue: 100},
        {QuestID: 1, Index: 2, Rarity: 1, ItemId: 0, MinValue: 7, MaxValue: 7},
        {QuestID: 2, Index: 1, Rarity: 1, ItemId: 11, MinValue: 1, MaxValue: 3},
        {QuestID: 2, Index: 2, Rarity: 2, ItemId: 12, MinValue: 1, MaxValue: 1},
        {QuestID: 2, Index: 3, Rarity: 3, ItemId: 13, MinValue: 1, MaxValue: 1},
        {QuestID: 2, Index: 4, Rarity: 4, ItemId: 14, MinValue: 1, MaxValue: 1},
        {QuestID: 2, Index: 5, Rarity: 5, ItemId: 15, MinValue: 1, MaxValue: 1},
        {QuestID: 2, Index: 2, Rarity: 1, ItemId: 16, MinValue: 1, MaxValue: 1}])"},
    {"gachar", "[{rewardType: 1, rewardId: 10, value: 5}]"},
    {"gachasr", "[{rewardType: 2, rewardId: 3, value: 9}, {rewardType: 1, rewardId: 10, value: 20}, {}]"},
    {"gachassr", "[{rewardType: 2, rewardId: 20, value: 1}]"},
    {"shopitem", R"([
        {id: 0, Type: 0, ItemId: 10, Value: 2, LimitBuyCount: 3, CostItemId: 0, Price: 150, Discount: 10},
        {id: 1, Type: 1, ItemId: 11, Value: 1, CostItemId: -1, Price: 500},
        {id: 2, Type: 0, ItemId: 12, Value: 1, CostItemId: 3, Price: 1, Discount: 50},
        {id: 3, Type: 0, ItemId: 0, Value: 100, CostItemId: 0, Price: 30},
        {id: 4, Type: 5, ItemType: 1, ItemId: 2, CostItemId: -1}])"},
    {"mission", R"([
        {id: 0, MissoinType: 0, TriggerItem: 2, TriggerCount: 3,
         RewardIDs: [3, 2, 4, 0], RewardTypes: [1, 3, 2, 1], RewardValues: [30, 1, 1, 999]},
        {id: 1, MissoinType: 1, TriggerItem: 2, TriggerCount: 50},
        {id: 2, MissoinType: 2, TriggerItem: 2, TriggerCount: 50},
        {id: 3, MissoinType: 3, TriggerItem: 2, TriggerCount: 50},
        {id: 4, MissoinType: 4, TriggerItem: 2, TriggerCount: 1}])"},
};

/// `count` rows that hold `common` and their id, with what `additions` gives for some of them on top.
Value NumberedRows(int count, const std::string& common, const std::map<int, std::string>& additions) {
    // The common fields come without braces, which are added here to make them a YAML map.
    const Value plain = Yaml("{" + common + "}");
    Value::List rows;
    for (int id = 0; id < count; ++id) {
        Value row = plain;
        row.Set("id", id);
        // A row with no additions gets an empty map, so the loop below has a map to walk in either
        // case.
        const Value added = Yaml(additions.contains(id) ? additions.at(id) : "{}");
        // Comes after the common fields, so that an addition wins: unit 23 reloads in 25.0 instead
        // of 4.0.
        for (const auto& [key, value] : *added.As<Value::Map>()) row.Set(key, value);
        rows.push_back(std::move(row));
    }
    return rows;
}

// A reply whose text is known from the start but which, like a real one, is not there at once.
class Reply final : public HttpRequest {
public:
    explicit Reply(std::string text) : m_text(std::move(text)) {}

    HttpResult Result() const override {
        // Asked for in frame 10, it is in progress for the rest of that frame and succeeds from
        // frame 11. Code that waits for it must let frames run.
        return Time::FrameCount() > m_askedAt ? HttpResult::Success : HttpResult::InProgress;
    }
    int ResponseCode() const override { return 200; }
    HttpFailure Failure() const override { return HttpFailure::None; }
    std::string Error() const override { return {}; }
    float Progress() const override { return 0; }
    const std::string& Text() const override { return m_text; }

private:
    std::string m_text;
    std::uint64_t m_askedAt = Time::FrameCount();
};

}  // namespace

// The text must be a date that parses, since there is no fallback.
DateTime Date(std::string_view text) {
    return DateTime::Parse(text).value();
}

RulesTest::RulesTest() {
    // The host ends the run when asked for a network or a store that it lacks, so both are plugged
    // in before anything is built.
    m_host.http = &m_server;
    m_host.saveStore = &m_store;

    std::string fields;
    const auto hold = [&](const std::string& name, const Value& rows) {
        // Wraps the rows as the list of a single sheet, under an entry such as "unitparam.table".
        m_host.builtIn->Put(name + ".table", R"({"sheets": [{"list": )" + WriteJson(rows) + "}]}");
        // Gathers the component's fields as it goes, each named after its table: "unitparam:
        // unitparam, ". The comma left at the end is allowed in a YAML map.
        fields += fmt::format("{0}: {0}, ", name);
    };
    hold("unitparam", NumberedRows(kUnitRows, kEveryUnit, kUnits));
    hold("itemparam", NumberedRows(kItemRows, "IsEnable: true", kItems));
    for (const auto& [name, rows] : kTables) hold(name, Yaml(rows));

    // Every table is in the archive by now, so the component can find each one that its fields
    // name.
    Build("{LocalDBAccesser: {" + fields + "}}");
    Object::Create("Assets")->Add<StreamingAssetManager>();
    Object::Create("Service")->Add<ConnectionManager>();
    m_screen = Object::Create("Screen")->Add<Component>();
    // Comes last, as the login needs the tables and the managers. Nothing here has put a record in
    // the store yet.
    Await(Service().LoginSend());
}

std::string RulesTest::StoredText() {
    // Frames run first, so that a save made during them is part of the answer.
    RunFrames(2);
    return m_store.Load(ConnectionManager::SAVE_PATH, ConnectionManager::SAVE_PATH).text;
}

LoginResult RulesTest::LogIn(const std::string& text) {
    // Frames run before the text goes in, so that a save made during them cannot overwrite it.
    RunFrames(2);
    m_store.texts[ConnectionManager::SAVE_PATH] = text;
    return Await(Service().LoginSend());
}

// Changes the record the long way round: the edited record is written out as JSON, stored and read
// back by a login. What a test sets therefore has to survive being saved and loaded.
void RulesTest::Edit(const std::function<void(SaveData&)>& change) {
    SaveData record = Record();
    change(record);
    // Must follow the change and precede ToJson, or the stored text would hold mirrors of the old
    // values.
    record.WriteMirrors();
    LogIn(ToJson(record));
}

std::unique_ptr<HttpRequest> RulesTest::Server::Get(const std::string& url, std::size_t /*maxBytes*/) {
    const std::string name = url.substr(url.rfind('/') + 1);
    // The server's date is the host's clock, so a test that moves the clock moves both together.
    // Any other name must be in `files`, or `at` throws.
    return std::make_unique<Reply>(name == "date.php" ? Host::Get().Now().ToString() : files.at(name));
}

std::unique_ptr<HttpRequest> RulesTest::Server::Download(const std::string& /*url*/,
                                                         const std::filesystem::path& /*file*/,
                                                         std::size_t /*maxBytes*/) {
    Fatal("the rules download no package");
}

SaveStore::Loaded RulesTest::Store::Load(const std::string& file, const std::string& /*key*/) {
    // A file that was never saved gives a default result, not an exception. The key plays no part
    // in this store.
    return Exists(file) ? Loaded{Status::Found, texts.at(file)} : Loaded{};
}

SaveStore::Written RulesTest::Store::Save(const std::string& file, const std::string& /*key*/,
                                          const std::string& text) {
    // Replaces the whole text and reports success every time, so a test reads back exactly what
    // was last saved.
    texts[file] = text;
    return Written::Stored;
}

}  // namespace hexfront
