/*
 * Parses manifest texts, a version line and then name, size and hash for each package, and checks
 * which slips are tolerated and which refuse the whole text.
 */
#include <gtest/gtest.h>

#include "assets/Manifest.h"

namespace hexfront {
namespace {

// Parentheses give 32 times 'a', as many digits as an MD5 has; braces would give two characters.
const std::string kMd5(32, 'a');

TEST(Manifests, TolerateCarriageReturnsAndCountALastLineWithoutItsLineFeed) {
    // Also holds a space before the version and a fourth field, which are both passed over.
    const std::string lines = " 12\r\nfont,5," + kMd5 + "\r\ndata_a.b,0," + kMd5 + ",extra\nlast,7," + kMd5;
    for (const std::string& text : {lines, lines + "\r", lines + "\n", lines + "\r\n \t"}) {
        const Manifest manifest = Manifest::Parse(text).value();
        EXPECT_EQ(manifest.version, 12);
        ASSERT_EQ(manifest.entries.size(), 3);
        EXPECT_EQ(manifest.entries[0].size, 5);
        EXPECT_EQ(manifest.entries[0].md5, kMd5);
        EXPECT_EQ(manifest.entries[1].name, "data_a.b");
        EXPECT_EQ(manifest.entries[2].name, "last");
        EXPECT_EQ(manifest.entries[2].size, 7);
        EXPECT_EQ(manifest.entries[2].md5, kMd5);
    }
    for (const char* text : {"3", "3\n"}) {
        EXPECT_EQ(Manifest::Parse(text).value().version, 3);
        EXPECT_TRUE(Manifest::Parse(text).value().entries.empty());
    }
}

TEST(Manifests, AreRefusedWholeForOneBadLine) {
    for (const char* text :
         {"", "\n", "one\n", "<html>\n", "1\n\n", "1\nfont,5\n", "1\nfont,5,abc\n", "1\nfont,5,abc"}) {
        EXPECT_FALSE(Manifest::Parse(text)) << text;
    }
    // Each line is completed with a good hash, so only its name or its size can be the reason for
    // refusal.
    for (const char* start : {"../x,1", "a/b,1", "a\\b,1", "..,1", ".font,1", ",1", "a?b,1", "font,-1",
                              "font,1e3", "font,99999999999"}) {
        EXPECT_FALSE(Manifest::Parse(std::string("1\n") + start + "," + kMd5 + "\n")) << start;
    }
}

}  // namespace
}  // namespace hexfront
