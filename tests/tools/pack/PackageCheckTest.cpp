/*
 * Fills packages by hand with entries on and just over the limits that the game sets itself, then
 * runs CheckPackages on them. The limits are taken from the game's own constants, so the test
 * follows when they change. Entries on the limit must go unmentioned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShippedContent.h"
#include "engine/scene/Template.h"
#include "pack/checks/Checks.h"

namespace hexfront::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A template of a root and `children` empty objects.
std::string Crowd(int children) {
    std::string list;
    // The comma goes before each object but the first, so two children give {},{} and none gives
    // an empty list.
    for (int i = 0; i < children; ++i) list += i == 0 ? "{}" : ",{}";
    return R"({"name": "Crowd", "children": [)" + list + "]}";
}

TEST(PackageCheck, RefusesWhatTheGameWouldRefuseByTheGamesOwnBounds) {
    Content content;
    Bundle& prefabs = content.packages["prefabs"];
    // The root counts as an object too, so this many children make one object too many, and one
    // fewer fits exactly.
    prefabs.Put("Crowd.template", Crowd(Template::kMostObjects));
    prefabs.Put("Full.template", Crowd(Template::kMostObjects - 1));
    // The filler alone reaches the limit, and the JSON around it takes the entry over.
    prefabs.Put("Long.template", R"({"name": "Long", "children": [], "note": ")" +
                                     std::string(kMostJsonEntryBytes, 'a') + R"("})");
    // The bytes are no font, as the size is what counts here: one over the limit and one exactly
    // on it.
    content.packages["font"].Put("huge.ttf", std::string(kMostEntryBytes + 1, '\0'));
    content.packages["font"].Put("large.ttf", std::string(kMostEntryBytes, '\0'));

    Problems problems;
    CheckPackages(content, problems);
    const std::vector<std::string> lines = Lines(problems);
    EXPECT_THAT(lines,
                Contains(HasSubstr("prefabs/Crowd.template: the game would refuse it: does not read")));
    EXPECT_THAT(lines, Contains(HasSubstr("prefabs/Long.template: the game would refuse it: does not read")));
    EXPECT_THAT(lines, Contains(HasSubstr("font: huge.ttf is larger than the game reads")));
    EXPECT_THAT(lines,
                Contains(HasSubstr(R"(assets.txt: the game would refuse it: names no package "atlas")")));
    EXPECT_THAT(lines, Contains(HasSubstr(R"(names no package "data_scene")")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Full.template"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("large.ttf"))));
}

}  // namespace
}  // namespace hexfront::pack
