#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShippedContent.h"
#include "engine/host/Http.h"
#include "engine/scene/Template.h"
#include "pack/checks/Checks.h"
#include "player/ServerTexts.h"

namespace hexfront::pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A template of a root and `children` empty objects.
std::string Crowd(int children) {
    std::string list;
    for (int i = 0; i < children; ++i) list += i == 0 ? "{}" : ",{}";
    return R"({"name": "Crowd", "children": [)" + list + "]}";
}

TEST(PackageCheck, RefusesWhatTheGameWouldRefuseByTheGamesOwnBounds) {
    Content content;
    Bundle& prefabs = content.packages["prefabs"];
    prefabs.Put("Crowd.template", Crowd(Template::kMostObjects));
    prefabs.Put("Full.template", Crowd(Template::kMostObjects - 1));
    prefabs.Put("Long.template", R"({"name": "Long", "children": [], "note": ")" +
                                     std::string(kMostJsonEntryBytes, 'a') + R"("})");
    // The builder makes the objects of every member named "children", and so does the count.
    const std::string half = Crowd(Template::kMostObjects / 2);
    prefabs.Put("Twice.template",
                half.substr(0, half.size() - 1) + ", " + half.substr(half.find("\"children\"")));
    content.packages["font"].Put("huge.ttf", std::string(kMostEntryBytes + 1, '\0'));
    content.packages["Not a name"];
    content.packages["font"].Put("large.ttf", std::string(kMostEntryBytes, '\0'));

    Problems problems;
    CheckPackages(content, problems);
    const std::vector<std::string> lines = Lines(problems);
    EXPECT_THAT(lines,
                Contains(HasSubstr("prefabs/Crowd.template: the game would refuse it: does not read")));
    EXPECT_THAT(lines, Contains(HasSubstr("prefabs/Long.template: the game would refuse it: does not read")));
    EXPECT_THAT(lines,
                Contains(HasSubstr("prefabs/Twice.template: the game would refuse it: does not read")));
    EXPECT_THAT(lines, Contains(HasSubstr("font: huge.ttf is larger than the game reads")));
    EXPECT_THAT(lines, Contains(HasSubstr("Not a name: is not a name that the game takes")));
    EXPECT_THAT(lines,
                Contains(HasSubstr(R"(assets.txt: the game would refuse it: names no package "atlas")")));
    EXPECT_THAT(lines, Contains(HasSubstr(R"(names no package "data_scene")")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Full.template"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("large.ttf"))));
}

TEST(PackageCheck, RefusesTemplatesThatBuildFarMoreInAllThanOursDo) {
    Content content;
    Bundle& prefabs = content.packages["prefabs"];
    for (int i = 0; i < 16; ++i)
        prefabs.Put(fmt::format("Crowd{}.template", i), Crowd(Template::kMostObjects - 1));
    const auto lines = [&content] {
        Problems problems;
        CheckPackages(content, problems);
        return Lines(problems);
    };
    EXPECT_THAT(lines(), Not(Contains(HasSubstr("in all"))));
    prefabs.Put("Crowd16.template", Crowd(1));
    EXPECT_THAT(
        lines(),
        Contains(HasSubstr("prefabs: the game would refuse it: builds more than 32768 objects in all")));
}

TEST(ServerTextCheck, HoldsOurServerFilesToTheBoundsOfTheGame) {
    ASSERT_THAT(Lines([] {
                    Problems problems;
                    CheckServerTexts(Shipped(), problems);
                    return problems;
                }()),
                testing::IsEmpty());

    std::string page;
    for (int i = 0; i <= server_text::kLongestPage; ++i) page += "字";
    std::string hashes = R"("a")";
    std::string gifts = R"({"Title": "a", "Items": []})";
    for (std::size_t i = 1; i <= server_text::kMostGifts; ++i) {
        hashes += fmt::format(R"(, "g{}")", i);
        gifts += R"(, {"Title": "g", "Items": []})";
    }
    const struct {
        const char* file;
        std::string bytes;
        const char* reason;
    } cases[]{
        {"news_txt.txt", page, "is longer than the 4000 characters"},
        {"response.txt", std::string(Http::kMaxTextBytes + 1, 'a'), "is larger than the game reads"},
        {"response.txt", R"({"msg": ")" + page + R"("})", "msg is longer than the 4000 characters"},
        {"giftitems_txt.txt", R"({"Hashes": [)" + hashes + R"(], "Items": [)" + gifts + "]}",
         "lists more than 100 gifts"},
        {"giftitems_txt.txt",
         R"({"Hashes": [")" + std::string(257, 'k') + R"("], "Items": [{"Title": "t"}]})",
         "is longer than 256 bytes"},
        {"giftitems_txt.txt",
         R"({"Hashes": ["k"], "Items": [{"Title": "二十五文字の題名はこのように長すぎて箱の行からはみ出すもの"}]})",
         "is longer than 24 characters"},
        {"giftitems_txt.txt",
         R"({"Hashes": ["k"], "Items": [{"Title": "t", "Descript": ")" + page.substr(0, 65 * 3) + R"("}]})",
         "is longer than 64 characters"},
    };
    for (const auto& c : cases) {
        Content content;
        content.serverFiles[c.file] = {c.file, c.bytes};
        Problems problems;
        CheckServerTexts(content, problems);
        EXPECT_THAT(Lines(problems), ElementsAre(HasSubstr(c.reason))) << c.file;
    }
}

}  // namespace
}  // namespace hexfront::pack
