/*
 * Holds the list of names that the game's code asks for against both of its neighbours. One test
 * edits the shipped content and expects CheckNames to refuse a name that the content lacks; the
 * other cuts the quoted texts out of the game's sources and expects those that are names to be on
 * the list. Both start from Shipped(), which is shared and must be copied before it is changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShippedContent.h"
#include "engine/core/Strings.h"
#include "pack/Files.h"
#include "pack/Yaml.h"
#include "pack/checks/Checks.h"
#include "pack/checks/Components.h"

namespace hexfront::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> Check(const Content& content) {
    Problems problems;
    CheckNames(content, problems);
    return Lines(problems);
}

Value Yaml(const std::string& text) {
    Problems problems;
    // Text that does not parse makes value() throw, so a mistyped case ends the test instead of
    // passing as an empty document.
    return ParseYaml(text, "edit.yaml", problems).value();
}

TEST(NameCheck, RefusesWhatIsNamedButMissing) {
    // A copy, since the edits below must not reach the content that other tests share.
    Content content = Shipped();
    // The expectations below ask for exactly one line, which holds only if the unedited content
    // gives none.
    ASSERT_THAT(Check(content), testing::IsEmpty());

    // The lists with two names pair one that exists in that kind with one that does not. Since
    // victory passes as music and fails as an effect, and decide the other way round, the cases
    // also show that the kinds are kept apart.
    const std::pair<const char*, const char*> lists[]{
        {"music: [victory, decide]", "edit.yaml:1: there is no music \"decide\""},
        {"effect: [decide, victory]", "no effect \"victory\""},
        {"sprite: [bitnum_0, title]", "no sprite \"title\""},
        {"picture: [title, bitnum_0]", "no picture \"bitnum_0\""},
        {"template: [Title, Boot]", "no template \"Boot\""},
        {"text: [7]", "expected a name"},
        {"tunes: [victory]", "unknown kind"},
        {"[victory]", "expected a map"},
    };
    for (const auto& [list, reason] : lists) {
        content.namedByCode = Yaml(list);
        EXPECT_THAT(Check(content), ElementsAre(HasSubstr(reason))) << list;
    }

    // With the list emptied, a complaint about the moon can come only from the template, which is
    // overwritten in each round.
    content.namedByCode = {};
    for (const char* node : {"UIResourcePack: {spriteList: [moon]}", "UIResourcePack: {list: [{path: moon}]}",
                             "children: [{QuestPicture: {pictures: [home, moon]}}]"}) {
        content.templates["Edit"] = Yaml(node);
        EXPECT_THAT(Check(content), ElementsAre(HasSubstr("\"moon\""))) << node;
    }
}

/// A text in quotes in the game's sources, with the code on either side of it.
struct Literal {
    std::string file;
    std::string before;
    std::string text;
    std::string after;
};

std::vector<Literal> GameLiterals() {
    std::vector<Literal> literals;
    for (const auto& file : ListFiles(std::filesystem::path(HEXFRONT_SOURCE_DIR) / "src")) {
        // Quotes that open no text are taken out, so that the rest come in pairs.
        const std::string source =
            ReplaceAll(ReplaceAll(ReadIfPresent(file).value(), "\\\"", ""), "'\"'", "");
        // Pieces with an odd index lie between quotes. PlaySe("decide"); splits into PlaySe( and
        // decide and ); so the text at index 1 has the call before it and the rest of the
        // statement after it.
        const std::vector<std::string> pieces = Split(source, '"');
        // A text needs a piece on both sides, hence the bound on i + 1. The piece after one text
        // is also the piece before the next, which is why the step is 2.
        for (std::size_t i = 1; i + 1 < pieces.size(); i += 2) {
            literals.push_back({file.filename(), std::string(Trim(pieces[i - 1])), pieces[i],
                                std::string(Trim(pieces[i + 1]))});
        }
    }
    return literals;
}

void ExpectListed(const char* kind, const std::string& name, const Literal& literal) {
    // Relies on the listed values being strings, which CheckNames demands of the shipped list in
    // the test above.
    const auto isIt = [&](const Value* listed) { return *listed->As<std::string>() == name; };
    EXPECT_TRUE(std::ranges::any_of(ValuesOf(Shipped().namedByCode, kind), isIt))
        << literal.file << " names the " << kind << " " << name << ", which content/named.yaml lacks";
}

TEST(NameCheck, ListsEveryNameThatTheCodeAsksFor) {
    const struct {
        const char* call;
        const char* kind;
        // Added to the text before it is looked up: LoadItemIcon("coin") has to be listed as the
        // sprite coin_itemicon.
        const char* suffix = "";
    } loaders[]{
        {"PlayBgm(", "music"},
        {"PlayBgmTransition(", "music"},
        {"LoadBGM(", "music"},
        {"PlaySe(", "effect"},
        {"PlaySeRandomPitch(", "effect"},
        {"LoadSE(", "effect"},
        {"LoadSprite(", "sprite"},
        {"LoadItemIcon(", "sprite", "_itemicon"},
        {"LoadIcon(", "sprite", "_itemicon"},
        {"LoadCharaAnimSprite(", "frame"},
        {"LoadOtherSprite(", "picture"},
        {"LoadBackSpriteCor(", "picture"},
        {"BuiltIn<Sprite>(", "builtin"},
        {"LoadPrefab(", "template"},
        {" Open(", "template"},
        {"ObjCor(", "template"},
        {"Scenes::Load(", "scene"},
        {"LoadText(", "text"},
        {"WithExternalText(", "text"},
    };
    // Collects the kinds for which some loader was matched, for the last check of the test.
    std::set<std::string_view> kindsSeen;
    for (const Literal& literal : GameLiterals()) {
        // Such a text is just the beginning of a name that is put together at run time, so it
        // cannot be looked up.
        if (literal.after.starts_with('+')) continue;
        for (const auto& loader : loaders) {
            // The code before the text was trimmed, so the call must stand directly at its end.
            // The blank in front of Open( keeps out calls such as file.Open( and longer names that
            // end the same way.
            if (!literal.before.ends_with(loader.call)) continue;
            ExpectListed(loader.kind, literal.text + loader.suffix, literal);
            kindsSeen.insert(loader.kind);
        }
        // Names also wait in tables, where they are told from other texts by what the content holds.
        if (literal.before.ends_with('(')) continue;
        const Content& content = Shipped();
        // These checks do not exclude one another: a text that is both a piece of music and a
        // sprite has to be listed under both kinds.
        if (content.music.contains(literal.text)) ExpectListed("music", literal.text, literal);
        if (content.effects.contains(literal.text)) ExpectListed("effect", literal.text, literal);
        // A template's name counts only as the first thing after an opening brace, as in a row of
        // a table, so the same word elsewhere is not taken for one.
        if (literal.before.ends_with('{') && content.templates.contains(literal.text))
            ExpectListed("template", literal.text, literal);
        if (content.HasSprite(Drawing::Place::UiAtlas, literal.text))
            ExpectListed("sprite", literal.text, literal);
        if (content.HasSprite(Drawing::Place::Picture, literal.text))
            ExpectListed("picture", literal.text, literal);
    }
    // Without this the test would pass with nothing compared if the loaders were renamed or the
    // sources were not found.
    EXPECT_THAT(kindsSeen, testing::IsSupersetOf({"music", "effect", "sprite", "template", "scene", "text"}));
}

}  // namespace
}  // namespace hexfront::pack
