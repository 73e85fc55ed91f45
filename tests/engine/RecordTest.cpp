/*
 * Turns small records into JSON text and back, pinning down the exact output, the gaps and extras
 * that are tolerated, and the input that is refused. Each record lists its fields in Describe, and
 * that one list serves both directions. In JSON an enumerator travels as its number, while
 * EnumName and ParseEnum deal in names.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"

namespace hexfront {
namespace {

enum class Side { None = -1, Ally, Enemy };

struct Crew {
    static void Describe(Fields<Crew>& fields) { fields.Add("name", &Crew::name).Add("side", &Crew::side); }

    std::string name;
    Side side = Side::None;
};

struct Tank : Crew {
    // Include puts the base's fields first, so name and side lead the text. An empty hits is left
    // out altogether, which is why a default Tank has no such key.
    static void Describe(Fields<Tank>& fields) {
        fields.Include<Crew>()
            .Add("reload", &Tank::reload)
            .Add("ammo", &Tank::ammo)
            .Add("seats", &Tank::seats)
            .Add("at", &Tank::at)
            .Add("hits", &Tank::hits, Stored::UnlessEmpty);
    }

    float reload = 0.1F;
    std::array<int, 2> ammo{5, 6};
    std::vector<std::optional<Crew>> seats;
    Vec2i at{0};
    std::map<int, bool> hits;
};

TEST(Records, AreWrittenInTheirOwnOrderAndReadBackTheSame) {
    EXPECT_EQ(ToJson(Tank{}),
              R"({"name":"","side":-1,"reload":0.1,"ammo":[5,6],"seats":[],"at":{"x":0,"y":0}})");
    const std::string full =
        R"({"name":"虎\n\"","side":1,"reload":2.5,"ammo":[-1,2147483647],)"
        R"("seats":[null,{"name":"a","side":0}],"at":{"x":3,"y":-100},"hits":{"7":true}})";
    EXPECT_EQ(ToJson(FromJson<Tank>(full).value()), full);
}

TEST(Records, ForgiveWhatAnotherVersionMayHaveWritten) {
    // The defaults 5 and 6 show what was left untouched: [1] replaces the first element and keeps
    // the 6. The last text starts with a UTF-8 byte order mark.
    const struct {
        const char* text;
        std::array<int, 2> ammo;
    } cases[]{
        {R"({})", {5, 6}},
        {R"({"ammo":null,"future":[1]})", {5, 6}},
        {R"({"ammo":[1]})", {1, 6}},
        {R"({"ammo":[1,2,3,4]})", {1, 2}},
        {"\xef\xbb\xbf{\"ammo\":[1,2]}", {1, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(FromJson<Tank>(c.text).value().ammo, c.ammo) << c.text;
}

TEST(Records, RefuseWhatIsNotOne) {
    // 2147483648 is one more than an int holds and 1e99 is beyond a float. The last text nests
    // 100,000 arrays under an unknown key, so skipping a value must not recurse without limit.
    const std::string texts[]{"",
                              "null",
                              "[]",
                              R"({"name":"cut)",
                              R"({"name":3})",
                              R"({"ammo":[2147483648]})",
                              R"({"ammo":[1.5]})",
                              R"({"reload":1e99})",
                              R"({"hits":{"x":true}})",
                              R"({"deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : texts) EXPECT_FALSE(FromJson<Tank>(text)) << text.substr(0, 40);
}

TEST(Records, EnumeratorsKnowTheirNames) {
    EXPECT_EQ(EnumName(Side::None), "None");
    EXPECT_EQ(EnumName(static_cast<Side>(7)), "");
    EXPECT_EQ(EnumName(static_cast<Side>(-900)), "");
    EXPECT_EQ(ParseEnum<Side>("Enemy"), Side::Enemy);
    EXPECT_FALSE(ParseEnum<Side>("enemy") || ParseEnum<Side>(""));
}

}  // namespace
}  // namespace hexfront
