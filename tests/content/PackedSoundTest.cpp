/*
 * Decodes the clips from the built sound packages and measures their length, loudness, peaks and
 * edges. PackedClips reads a package, and each test runs over its entries; tunes have to loop
 * without a break, while effects and the victory tune have to fade out.
 */
#include <map>

#include <gtest/gtest.h>

#include "pack/Content.h"
#include "pack/sound/Mastering.h"
#include "platform/storage/ZipArchive.h"
#include "support/DecodedSound.h"

namespace hexfront::pack {
namespace {

constexpr double kHighestPeak = 0.9;

/// The clips of a package as players get it, by entry.
std::map<std::string, std::string> PackedClips(const char* package) {
    const std::filesystem::path folder = HEXFRONT_SOURCE_DIR "/build/server/AssetBundleData/Android";
    const auto archive = platform::ZipArchive::Open(folder / package);
    std::map<std::string, std::string> clips;
    // A package that cannot be opened leaves the map empty. The check below then has to fail,
    // since the tests loop over the map and would otherwise pass without having looked at a single
    // clip.
    if (archive) {
        for (const std::string& entry : archive->Entries()) clips[entry] = archive->Read(entry).value_or("");
    }
    EXPECT_FALSE(clips.empty()) << package << " is not packed: run ./play --build-only";
    return clips;
}

// Both the last and the first 20 milliseconds must be audible, as silence at either end would be
// heard as a gap when the tune starts over. The jump at the seam is checked separately, because a
// loud join can still click.
void ExpectSeamlessLoop(const Waveform& wave) {
    constexpr double kMoment = 0.02;
    constexpr double kGap = 0.01;
    const double seconds = SecondsOf(wave);
    ASSERT_GE(seconds, 40);
    EXPECT_LT(SeamJumpOf(wave), 1);
    EXPECT_GT(LevelOf(wave, seconds - kMoment, seconds), kGap);
    EXPECT_GT(LevelOf(wave, 0, kMoment), kGap);
}

void ExpectToDieAway(const Waveform& wave, double longest) {
    constexpr double kMoment = 0.002;
    const double seconds = SecondsOf(wave);
    // Also keeps the measured moment at the end inside the clip, even if decoding gave almost
    // nothing.
    ASSERT_GT(seconds, 0.05);
    EXPECT_LT(seconds, longest);
    EXPECT_LT(LevelOf(wave, seconds - kMoment, seconds), 0.003);
}

TEST(PackedSound, TunesAreEquallyLoudAndLoopWithoutAGapOrAClick) {
    for (const auto& [entry, ogg] : PackedClips(package::kMusic)) {
        SCOPED_TRACE(entry);
        Waveform wave = DecodeOgg(ogg);
        if (entry == "victory.ogg") {
            // Raising the rate shortens the clip without touching its samples: 15 seconds become
            // 10. The limit of 12 therefore applies to the time as played, which allows 18 as
            // stored.
            wave.rate = wave.rate * 3 / 2;  // As a won battle plays it.
            ExpectToDieAway(wave, 12);
        } else {
            ExpectSeamlessLoop(wave);
        }
        EXPECT_NEAR(MeanLoudness(wave), -16, 0.5);
        EXPECT_LT(PeakOf(wave), kHighestPeak);
    }
}

TEST(PackedSound, EffectsAreShortAndNeitherDrownNorBlare) {
    for (const auto& [entry, ogg] : PackedClips(package::kEffects)) {
        SCOPED_TRACE(entry);
        const Waveform wave = DecodeOgg(ogg);
        ExpectToDieAway(wave, 3);
        // Effects may lie anywhere from -19.5 to -10.5, whereas tunes are held within half a unit
        // of -16.
        EXPECT_NEAR(BurstLoudness(wave), -15, 4.5);
        EXPECT_LT(PeakOf(wave), kHighestPeak);
    }
}

}  // namespace
}  // namespace hexfront::pack
