/*
 * Packs a small content folder from start to finish and looks at what comes out. A Workshop writes
 * SoundContent plus a test's changes into a scratch folder, runs Pack from there into a build
 * folder with a cache beside it, and hands back the refusals, the digests or the opened packages.
 * The tests use these to read assets back through the engine, to compare runs byte by byte, to
 * count cache entries and to check the wording of refusals. The last two start the hexfront-pack
 * program itself.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Table.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/SpriteRenderer.h"
#include "pack/Files.h"
#include "pack/Pack.h"
#include "pack/picture/Bitmap.h"
#include "platform/Process.h"
#include "platform/storage/Md5.h"
#include "platform/storage/ZipArchive.h"
#include "support/FakeHost.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Files = std::map<std::string, std::string>;

// The same colour as #ffb92e, which the palette in SoundContent gives to the class amber.
constexpr Color32 kAmber{255, 185, 46, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

std::string Svg(std::string_view attributes, std::string_view inside = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, inside);
}

// Blue from edge to edge, so any texel inside such a drawing can be tested against kBlue.
std::string Plain(int width, int height) {
    return Svg(fmt::format(R"(width="{}" height="{}")", width, height),
               R"(<rect width="100%" height="100%" fill="#00f"/>)");
}

/// A little of every kind of source.
Files SoundContent() {
    // The names here are relied on throughout the tests, and several of them count what is made
    // from these files, so an added drawing also changes the number of renders expected after a
    // palette change.
    return {
        {"version.yaml", "resources: 7"},
        {"art/palette.css", ".amber { fill: #ffb92e; }"},
        {"art/ui/a/coin.svg",
         Svg(R"(width="20" height="10" viewBox="0 0 200 100" data-density="2" data-ppu="10"
                                     data-pivot="0.5 0" data-shape="0,0 200,0 100,100")",
             R"(<rect class="amber" x="100" y="10" width="50" height="30"/>)")},
        {"art/ui/b/frames.sheet.svg", Svg(R"(xmlns:xlink="http://www.w3.org/1999/xlink" fill="#00f")", R"(
            <defs><rect id="dot" width="4" height="4"/></defs>
            <svg id="panel" x="50" width="8" height="8" data-border="1 2 3 4"><use href="#dot"/></svg>
            <svg id="stripes" x="60" width="8" height="8" data-tiled=""><use xlink:href="#dot"/></svg>)")},
        {"art/anim/walk.svg", Plain(4, 4)},
        {"art/pictures/sky.svg", Plain(32, 18)},
        {"art/builtin/Icon/star.svg", Plain(4, 4)},
        {"art/builtin/splash.svg", Plain(800, 450)},
        {"meshes/wedge.yaml", "{vertices: [[0, 0], [1, 0], [0, 1]], faces: [{corners: [0, 1, 2]}]}"},
        {"materials.yaml", "paint: {sprite: Icon/star}"},
        {"tables/prices.yaml", "[{price: 5}, {price: 8}]"},
        {"tables/builtin/tolls.yaml", "[{price: 3}]"},
        {"styles/shop.yaml", "shiny: {SpriteRenderer: {sprite: coin}}"},
        {"templates/shop/Coin.yaml", "style: shiny"},
        {"scenes/Boot.yaml", "children: [{SpriteRenderer: {sprite: splash}}]"},
        {"texts/credit", "戦車★\r\n"},
        {"scripts/one/opening.txt", "hello"},
        {"server/news_txt.txt", "news"},
    };
}

// Describe ties the field to the key price, which the rows of tables/prices.yaml and
// tables/builtin/tolls.yaml use.
struct PriceRow {
    static void Describe(Fields<PriceRow>& fields) { fields.Add("price", &PriceRow::price); }

    int price = 0;
};

/// A content folder, and the place that it is packed to.
class Workshop {
public:
    explicit Workshop(const Files& changes = {}) {
        // The changes are written second, so a file of the same name replaces the one from
        // SoundContent and a new name is added to it.
        for (const Files& files : {SoundContent(), changes}) {
            for (const auto& [name, bytes] : files) Write(name, bytes);
        }
    }

    // Content, build and cache are siblings in one scratch folder. Output can therefore list the
    // build alone, and a test can delete the build and keep the cache.
    fs::path Source(const std::string& name) const { return m_folder.Path() / "content" / name; }
    fs::path Built(const std::string& name) const { return m_folder.Path() / "build" / name; }
    // The packages and assets.txt lie deep in the server's folder, while builtin.zip lies beside
    // that folder, in the build itself.
    fs::path PackageFile(const std::string& name) const {
        return Built("server/AssetBundleData/Android") / name;
    }
    fs::path CacheFolder() const { return m_folder.Path() / "cache"; }

    void Write(const std::string& name, std::string_view bytes) const { ReplaceFile(Source(name), bytes); }

    // Each call is a whole pack over the current sources, with the build and the cache left as the
    // last run or the test left them.
    PackResult Run(bool keepsGoing = false) const {
        return Pack({Source(""), Built("server/"), CacheFolder(), keepsGoing, &CheckAssets});
    }

    /// The lines that a pack prints, with paths from the content folder.
    std::vector<std::string> Refusals(bool keepsGoing = false) const {
        std::vector<std::string> lines;
        for (const Problem& problem : Run(keepsGoing).problems) {
            // Source("") ends in a separator, because an empty name is appended to the folder.
            // Taking it out leaves version.yaml:1 with no slash in front, whatever the scratch
            // folder is called.
            lines.push_back(ReplaceAll(problem.ToString(), Source("").string(), ""));
        }
        return lines;
    }

    /// The digest of each file that was written.
    Files Output() const {
        Files files;
        // The key is the bare file name, so the tests can write othersprite without its folder. It
        // also means that built files have to differ in name, not just in folder, to be told
        // apart.
        for (const fs::path& file : ListFiles(Built(""))) files[file.filename()] = *platform::Md5OfFile(file);
        return files;
    }

    PackagePtr Open(const std::string& name) const {
        return std::make_shared<Package>(platform::ZipArchive::Open(PackageFile(name)));
    }

private:
    ScratchFolder m_folder;
};

// Both maps are copies, since the comparison fills each with the names that it lacks. An empty
// digest then stands for a missing file: with a and b before and b and c after, a and c are
// reported, and b too if its digest changed. The names come out in alphabetical order, so the
// expected lists have to be written that way.
std::vector<std::string> Differences(Files before, Files after) {
    std::vector<std::string> names;
    for (const auto& [name, digest] : before) after.try_emplace(name);
    for (const auto& [name, digest] : after) {
        if (before[name] != digest) names.push_back(name);
    }
    return names;
}

/// The texel that the game would draw at a point of the sprite, given in fractions from its lower left.
Color32 TexelAt(const Sprite& sprite, Vec2 fraction) {
    const Bitmap page = Bitmap::FromPng(*sprite.GetTexture().ReadPng());
    // Floor picks the texel that contains the point, so callers aim at the middle of a pixel, such
    // as 20.5 of 40. A point on the border between two could be rounded to either.
    const Vec2i texel(glm::floor(sprite.UvAt(fraction) * Vec2(page.Size())));
    return page.At(texel.x, texel.y);
}

TEST(Pack, TheManifestTellsTheTruthAboutEveryPackage) {
    const Workshop shop;
    ASSERT_THAT(shop.Refusals(), IsEmpty());

    // The first line is the resources number from version.yaml. After it comes a line for each
    // package with its name, its size in bytes and its MD5.
    std::string expected = "7\n";
    for (const char* name :
         {"atlas", "bgm", "data_prices", "font", "othersprite", "prefabs", "se", "test", "text"}) {
        const fs::path file = shop.PackageFile(name);
        EXPECT_TRUE(platform::ZipArchive::Open(file)) << name;
        expected += fmt::format("{},{},{}\n", name, fs::file_size(file), *platform::Md5OfFile(file));
    }
    // The whole text is compared, so a package too many, or the same packages in another order,
    // fails as well.
    EXPECT_EQ(ReadIfPresent(shop.PackageFile("assets.txt")), expected);
    EXPECT_EQ(ReadIfPresent(shop.Built("server/news_txt.txt")), "news");
}

TEST(Pack, TheEngineReadsBackEveryKindOfAsset) {
    // The pop effect is borrowed from the game's own content, since SoundContent holds no sound.
    const Workshop shop(
        {{"sound/effects/pop.yaml", *ReadIfPresent(HEXFRONT_SOURCE_DIR "/content/sound/effects/pop.yaml")}});
    ASSERT_THAT(shop.Refusals(), IsEmpty());

    FakeHost host;
    const auto builtIn = platform::ZipArchive::Open(shop.Built("builtin.zip"));
    // What the pack built in is handed to the fake host, so that Font::Default, Scenes::Exists and
    // Assets::BuiltIn below answer from this very archive.
    for (const std::string& entry : builtIn->Entries()) host.builtIn->Put(entry, *builtIn->Read(entry));
    const Engine engine(host, {});
    const PackagePtr atlas = shop.Open("atlas");
    // Mounted before the template is instantiated: the template gives its sprite by name alone,
    // and the next check wants the very sprite that the atlas holds.
    Assets::Mount(atlas);

    const Ref<Object> coin = shop.Open("prefabs")->Load<Template>("Coin")->Instantiate();
    EXPECT_EQ(coin->Get<SpriteRenderer>()->GetSprite(),
              atlas->Load<SpriteAtlas>("UI.spriteatlas")->GetSprite("coin"));
    EXPECT_TRUE(atlas->Load<SpriteAtlas>("CharaAnim.spriteatlas")->GetSprite("walk"));
    EXPECT_EQ(shop.Open("othersprite")->Load<Sprite>("sky")->Size(), Vec2(32, 18));
    // Rows count from 0, so this is the second one, with the price 8.
    EXPECT_EQ(shop.Open("data_prices")->Load<Table<PriceRow>>("prices")->At(1)->price, 8);
    // The carriage return must survive as well: texts are packed as they are, with no line ends
    // changed. They also keep their full file name, which is why credit has no extension and
    // opening.txt has one.
    EXPECT_EQ(shop.Open("text")->Load<TextAsset>("credit")->Text(), "戦車★\r\n");
    EXPECT_TRUE(shop.Open("text")->Load<TextAsset>("opening.txt"));
    EXPECT_TRUE(shop.Open("font")->Load<Font>("BIZUDPGothic-Regular"));
    EXPECT_TRUE(shop.Open("se")->Load<AudioClip>("pop"));

    EXPECT_TRUE(Font::Default());
    EXPECT_TRUE(Scenes::Exists("Boot"));
    EXPECT_TRUE(Assets::BuiltIn<Table<PriceRow>>("tolls"));
    EXPECT_TRUE(Assets::BuiltIn<Mesh>("wedge"));
    EXPECT_EQ(Assets::BuiltIn<Material>("paint")->GetSprite()->Name(), "Icon/star");
    EXPECT_EQ(Assets::BuiltIn<Sprite>("splash")->GetTexture().Size(), Vec2i(800, 450));
}

TEST(Pack, SpritesAreDrawnAsTheirAttributesSayAndWithoutFringes) {
    const Workshop shop;
    ASSERT_THAT(shop.Refusals(), IsEmpty());
    const PackagePtr atlas = shop.Open("atlas");

    const SpritePtr coin = atlas->Load<Sprite>("coin");
    // The size is the width and height of the svg element, 20 by 10. The density of 2 doubles the
    // rendered pixels to 40 by 20 but leaves the size alone.
    EXPECT_EQ(coin->Size(), Vec2(20, 10));
    EXPECT_EQ(coin->Pivot(), Vec2(0.5F, 0));
    // The shape is given in viewBox units and comes back in world units from the middle of the
    // picture, with y upwards. The corner 0,0 lies 100 of 200 units left of the middle, which is
    // 10 pixels, or 1 unit at 10 pixels per unit; likewise it lies half a unit above. The pivot at
    // the bottom edge does not shift it.
    EXPECT_THAT(coin->Shapes(), ElementsAre(ElementsAre(Vec2(-1, 0.5F), Vec2(1, 0.5F), Vec2(0, -0.5F))));
    // The rectangle is the pixels 20-30 of 40 across and 2-8 of 20 down, and one clear pixel is kept around
    // it.
    EXPECT_LT(distance(coin->Covered().min, Vec2(19.F / 40, 11.F / 20)), 1e-5F);
    // Fractions count from below, so rows 2-8 from the top are 12-18 from the bottom. With the
    // clear pixel on each side the area runs from 11 to 19 of 20 upwards and from 19 to 31 of 40
    // across.
    EXPECT_LT(distance(coin->Covered().max, Vec2(31.F / 40, 19.F / 20)), 1e-5F);
    EXPECT_EQ(TexelAt(*coin, {20.5F / 40, 12.5F / 20}), kAmber);
    // The clear pixel next to the rectangle has alpha 0 but the colour of its neighbour. Were it
    // black, a filtered texture would mix a dark rim into the edge.
    EXPECT_EQ(TexelAt(*coin, {19.5F / 40, 11.5F / 20}), (Color32{kAmber.r, kAmber.g, kAmber.b, 0}));

    for (const char* name : {"panel", "stripes"}) {
        const SpritePtr sprite = atlas->Load<Sprite>(name);
        // A sprite with a border or a tiled one keeps its full area, although the dot paints just
        // 4 by 4 of its 8 by 8 pixels. The coin above, which has neither, is cut down to what is
        // painted.
        EXPECT_EQ(sprite->Covered(), (Rect{Vec2(0), Vec2(1)})) << name;
        // The dot fills the upper left quarter, and this point is its middle. The next one is the
        // middle of the clear quarter opposite.
        EXPECT_EQ(TexelAt(*sprite, {0.25F, 0.75F}), kBlue) << name;
        EXPECT_EQ(TexelAt(*sprite, {0.75F, 0.25F}).a, 0) << name;
        // This point is 0.4 of a pixel outside the upper left corner. It must repeat the corner's
        // blue, so that sampling at the edge does not pick up a neighbour on the page.
        EXPECT_EQ(TexelAt(*sprite, {-0.05F, 1.05F}), kBlue) << name << " is not extruded";
    }
    EXPECT_THAT(atlas->Load<Sprite>("panel")->Border(), ElementsAre(1, 2, 3, 4));

    // In a PNG the colour type follows the signature (8 bytes), the length and name of the first
    // chunk (4 each), the width and height (4 each) and the bit depth (1), which makes 25. Type 2
    // is true colour without alpha.
    constexpr std::size_t kColorTypeOffset = 25;
    constexpr char kWithoutAlpha = 2;
    // The sky is opaque all over, so its picture is expected to be stored without an alpha
    // channel.
    const SpritePtr sky = shop.Open("othersprite")->Load<Sprite>("sky");
    EXPECT_EQ(sky->GetTexture().ReadPng()->at(kColorTypeOffset), kWithoutAlpha);
    EXPECT_EQ(TexelAt(*sky, Vec2(0.9F)), kBlue);
}

TEST(Pack, TheSameSourcesGiveTheSameBytesWhereverAndWhateverTheCacheHolds) {
    const Workshop first;
    // A second scratch folder with the same sources: a path that leaked into a package would make
    // the two outputs differ.
    const Workshop second;
    ASSERT_THAT(first.Refusals(), IsEmpty());
    second.Run();
    EXPECT_EQ(second.Output(), first.Output());

    // Just the build is deleted, so this run has to write it again with the cache still in place.
    fs::remove_all(second.Built(""));
    second.Run();
    EXPECT_EQ(second.Output(), first.Output()) << "from a full cache";

    fs::remove_all(second.Built(""));
    // Each entry loses its last byte. The pack has to notice that and make the entry anew, since a
    // shortened one that was taken over would show in the digests.
    for (const fs::path& entry : ListFiles(second.CacheFolder()))
        fs::resize_file(entry, fs::file_size(entry) - 1);
    second.Run();
    EXPECT_EQ(second.Output(), first.Output()) << "from a damaged cache";
}

TEST(Pack, AChangedSourceChangesOnlyItsPackage) {
    const Workshop shop;
    shop.Run();
    // The run before it wrote everything, and nothing has changed since.
    EXPECT_TRUE(shop.Run().wasUpToDate);

    const struct {
        const char* source;
        std::string bytes;
        std::vector<std::string> changed;
        // How many new cache entries the change costs besides the note. A new sky costs 1, as it
        // lies on no atlas page; a new walk costs 2, itself and its page. The palette costs 10
        // although the coin alone wears amber, so drawings that look the same afterwards are made
        // again too. Tables, styles and scenes render nothing.
        std::size_t renders;
    } cases[]{
        {"art/pictures/sky.svg", Plain(18, 32), {"assets.txt", "othersprite"}, 1},
        {"art/anim/walk.svg", Plain(5, 5), {"assets.txt", "atlas"}, 2},
        {"art/palette.css", ".amber { fill: #f00; }", {"assets.txt", "atlas"}, 10},
        {"tables/prices.yaml", "[{price: 6}, {price: 8}]", {"assets.txt", "data_prices"}, 0},
        {"styles/shop.yaml", "shiny: {scale: 2}", {"assets.txt", "prefabs"}, 0},
        {"scenes/Boot.yaml", "children: []", {"builtin.zip"}, 0},
    };
    for (const auto& c : cases) {
        // The changes add up from case to case, so the digests and the number of entries are taken
        // afresh in each round.
        const Files before = shop.Output();
        const std::size_t entries = ListFiles(shop.CacheFolder()).size();
        shop.Write(c.source, c.bytes);
        ASSERT_THAT(shop.Refusals(), IsEmpty()) << c.source;
        EXPECT_EQ(Differences(before, shop.Output()), c.changed) << c.source;
        // A sprite and an atlas page are one entry each, and so is the note that the pack is up to date.
        EXPECT_EQ(ListFiles(shop.CacheFolder()).size(), entries + c.renders + 1) << c.source;
    }
}

TEST(Pack, ALostPackageComesBackAndAStaleOneGoes) {
    const Workshop shop;
    shop.Run();
    const Files whole = shop.Output();
    // No source has changed here, so a pack that looked at its sources alone would call itself up
    // to date and leave the package missing.
    fs::remove(shop.PackageFile("text"));
    shop.Run();
    EXPECT_EQ(shop.Output(), whole);

    // A table has a package of its own, named after it. With the source gone, the package from the
    // earlier run must go too.
    fs::remove(shop.Source("tables/prices.yaml"));
    shop.Run();
    EXPECT_FALSE(fs::exists(shop.PackageFile("data_prices")));
}

TEST(Pack, ABadSourceIsRefusedInOneLineAndNothingIsWritten) {
    const struct {
        const char* source;
        std::string bytes;
        // What follows the path and a colon in the refusal. It mostly starts with the line number;
        // where it starts with a blank, as for scripts/credit, the refusal names no line.
        const char* line;
    } cases[]{
        {"version.yaml", "resources: new", "1: resources: expected a whole number"},
        {"art/ui/x.svg", "<svg>\n<g>\n</svg>\n\n", "3: Opening and ending tag mismatch"},
        {"art/ui/x.svg", "", "1: Document is empty"},
        {"art/ui/x.svg", Svg(R"(width="4")"), "1: x: height: expected a number above 0"},
        {"art/ui/x.svg", Svg(R"(width="4" height="4" data-pivto="0 0")"),
         "1: x: data-pivto: unknown attribute"},
        {"art/ui/x.svg", Svg(R"(width="4" height="4" data-border="1 2")"),
         "1: x: data-border: expected 4 numbers"},
        {"art/ui/x.svg", Svg(R"(width="4" height="4")", R"~(<g fill="url(#glow)"/>)~"),
         "1: x: there is no #glow"},
        {"art/ui/x.svg", Plain(2047, 1), "1: x: too large for an atlas"},
        {"art/pictures/x.svg", Plain(99'999, 99'999), "1: x: a side is longer than 4096 pixels"},
        {"art/ui/x.sheet.svg", Svg("", "\n<svg/>"), "2: a sprite of a sheet needs an id"},
        {"art/ui/x.sheet.svg", Svg("", "\n<svg id='coin'/>"),
         "2: the name \"coin\" is taken by art/ui/a/coin.svg:"},
        {"scripts/credit", "", " the name \"credit\" is taken by texts/credit"},
        {"tables/x.yaml", "price: 1", "1: expected a list of rows"},
        {"tables/x.yaml", "- price: 1\n- name: 😀", "2: the font lacks \"😀\" (U+1F600)"},
        {"texts/x", "fine\n한", "2: the font lacks \"한\" (U+D55C)"},
        {"texts/x", "\x90\xed", "1: the text is not UTF-8"},
        {"templates/X.yaml", "name: X\nsize: [1, 2]]", "2: "},
        {"templates/X.yaml", "name: X\nSparkle:", "2: Sparkle: unknown component"},
        {"templates/X.yaml", "SpriteRenderer:\n  sprit: coin", "2: sprit: unknown field"},
        {"templates/X.yaml", "children:\n- repeat: 3\n  SpriteRenderer: {sprite: x}",
         "3: sprite: there is no Sprite \"x\""},
        {"styles/shop.yaml", "shiny:\n  anchor: middle", "2: anchor: unknown anchor \"middle\""},
        {"scenes/X.yaml", "children:\n- SpriteRenderer: {sprite: coin}",
         "2: sprite: there is no Sprite \"coin\""},
        {"meshes/x.yaml", "vertices: [[0, 0]]", "1: a mesh needs a face"},
        {"materials.yaml", "paint:\n  colour: 1", "2: colour: unknown field"},
        {"materials.yaml", "paint:\n  sprite: coin", "2: sprite: there is no built-in Sprite \"coin\""},
    };
    const Workshop shop;
    shop.Run();
    const Files sound = shop.Output();
    // Made before the loop and never packed on its own. If a refused run wrote anything, the newer
    // news would show in the output; without this change it could write the same bytes again
    // unnoticed.
    shop.Write("server/news_txt.txt", "newer news");
    for (const auto& c : cases) {
        // Empty for a source that SoundContent lacks, such as art/ui/x.svg. That one is just
        // removed after its case, while version.yaml or materials.yaml gets its old text back, so
        // the next case starts from sound content with one fault.
        const std::optional<std::string> original = ReadIfPresent(shop.Source(c.source));
        shop.Write(c.source, c.bytes);
        // Exactly one line is allowed, so a fault must not set off further complaints about the
        // things that depend on it.
        EXPECT_THAT(shop.Refusals(), ElementsAre(StartsWith(fmt::format("{}:{}", c.source, c.line))));
        fs::remove(shop.Source(c.source));
        if (original) shop.Write(c.source, *original);
    }
    EXPECT_EQ(shop.Output(), sound);
}

TEST(Pack, KeepingGoingWritesTheRestButGoesOnComplaining) {
    const Workshop shop(Files{{"templates/X.yaml", "Sparkle:"}});
    // This run has to come first, as it writes the package that is opened next: the faulty
    // template is left out and the rest is packed.
    EXPECT_EQ(shop.Refusals(true).size(), 1);
    EXPECT_TRUE(shop.Open("prefabs")->Load<Template>("Coin"));
    // The run before must not have been noted as up to date, or the fault would no longer be
    // reported.
    EXPECT_EQ(shop.Refusals().size(), 1);
}

TEST(Pack, AContactSheetShowsTheDrawingsThatMatch) {
    const Workshop shop;
    // The two patterns pick the walk and the star, each 4 by 4 pixels and blue all over.
    const platform::ProcessResult result =
        platform::RunProcess({HEXFRONT_BIN_DIR "/hexfront-pack", shop.Source(""), "--sheet", "w*,*/Icon/*",
                              shop.Built("sheet.png"), "--cell", "40"});
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Bitmap sheet = Bitmap::FromPng(*ReadIfPresent(shop.Built("sheet.png")));
    int blue = 0;
    for (int y = 0; y < sheet.Size().y; ++y) {
        for (int x = 0; x < sheet.Size().x; ++x) blue += sheet.At(x, y) == kBlue ? 1 : 0;
    }
    // Each of the two is enlarged to fill its cell of 40 by 40 pixels, which gives 3200 blue ones.
    // A third match, a smaller scale or blurred edges would change the count.
    EXPECT_EQ(blue, 2 * 40 * 40);
}

TEST(Pack, TheProgramFailsWithOneLine) {
    const Workshop shop(Files{{"templates/X.yaml", "style: dull"}});
    const std::string content = shop.Source("");
    const std::pair<std::vector<std::string>, const char*> cases[]{
        {{content, shop.Built("server")}, "X.yaml:1: there is no style \"dull\""},
        {{content, shop.Built("server"), "--fast"}, "unknown option --fast"},
        {{shop.Source("nowhere"), shop.Built("server")}, "is not a folder"},
        {{content, shop.Built("server"), "--cache", shop.Source("version.yaml")}, "version.yaml"},
        {{content, "--sheet", "z*", shop.Built("sheet.png")}, "no drawing matches"},
    };
    // The pair is copied, since the path of the program is put in front of the words.
    for (auto [words, expected] : cases) {
        words.insert(words.begin(), HEXFRONT_BIN_DIR "/hexfront-pack");
        const platform::ProcessResult result = platform::RunProcess(words);
        EXPECT_EQ(result.exitCode, 1) << expected;
        // The output ends with a line break, so splitting leaves an empty last piece. Two pieces
        // thus mean a single line, with no usage text or trace after it.
        EXPECT_THAT(Split(result.output, '\n'), ElementsAre(HasSubstr(expected), ""));
    }
}

}  // namespace
}  // namespace hexfront::pack
