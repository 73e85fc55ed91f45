/*
 * Loads compressed clips and finds their length without decoding any sound. The length comes from
 * walking the Ogg pages from first to last, and a length of 0 is what marks a clip as failed.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <numeric>

#include "engine/core/Log.h"

namespace hexfront {
namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kPageHeaderSize = 27;
// The mark takes 4 bytes, the version 1 and the flags 1, so the count starts at byte 6.
constexpr std::size_t kSampleCountOffset = 6;
constexpr std::string_view kVorbisMark = "\x01vorbis";
// The mark takes 7 bytes, the version 4 and the channel count 1, so the rate starts at byte 12.
constexpr std::size_t kSampleRateOffset = 12;

struct Page {
    std::string_view body;
    /// The samples of the stream up to this page's end.
    std::int64_t sampleCount = 0;
};

// Folds from the last byte to the first: 44 AC 00 00 gives 0xAC44, which is 44100. The unsigned
// cast keeps bytes from 0x80 up from being sign-extended.
std::uint64_t LittleEndian(std::string_view bytes) {
    return std::accumulate(bytes.rbegin(), bytes.rend(), std::uint64_t{0}, [](std::uint64_t high, char byte) {
        return high << 8 | static_cast<unsigned char>(byte);
    });
}

/// Takes the first page off `ogg`; none when it is not a whole page.
std::optional<Page> TakePage(std::string_view& ogg) {
    if (ogg.size() < kPageHeaderSize || !ogg.starts_with(kPageMark)) return std::nullopt;
    const std::size_t segmentCount = static_cast<unsigned char>(ogg[kPageHeaderSize - 1]);
    const std::size_t bodyStart = kPageHeaderSize + segmentCount;
    std::size_t bodySize = 0;
    // The body is as long as its segments together: 255, 255 and 10 make 520 bytes, starting at 27
    // + 3 = 30. A table cut short is caught by the size check below.
    for (const char size : ogg.substr(kPageHeaderSize, segmentCount)) {
        bodySize += static_cast<unsigned char>(size);
    }
    if (ogg.size() < bodyStart + bodySize) return std::nullopt;

    const Page page{ogg.substr(bodyStart, bodySize),
                    static_cast<std::int64_t>(LittleEndian(ogg.substr(kSampleCountOffset, 8)))};
    ogg.remove_prefix(bodyStart + bodySize);
    return page;
}

/// The first page has the sample rate and the last the sample count. 0 for anything but whole Ogg Vorbis.
double MeasureSeconds(std::string_view ogg) {
    std::optional<Page> page = TakePage(ogg);
    if (!page || !page->body.starts_with(kVorbisMark) || page->body.size() < kSampleRateOffset + 4) return 0;
    const std::uint64_t rate = LittleEndian(page->body.substr(kSampleRateOffset, 4));
    while (page && !ogg.empty()) page = TakePage(ogg);
    // The page is none here when the data ends in anything but a whole page. Ogg marks a page on
    // which no packet ends with a count of -1, which is refused too.
    if (!page || rate == 0 || page->sampleCount < 0) return 0;
    return static_cast<double>(page->sampleCount) / static_cast<double>(rate);
}

}  // namespace

AudioClipPtr AudioClip::Load(Package& package, std::string_view name) {
    const std::string entry = std::string(name) + ".ogg";
    std::optional<std::string> ogg = package.GetArchive()->Read(entry);
    if (!ogg) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::string(name), std::move(*ogg));
    // The failed clip is still returned, so a package remembers it and does not read or report it
    // again.
    if (!clip->IsLoaded()) Log::Error("{} is damaged", entry);
    return clip;
}

// The length is measured from the member, not the moved-from argument, so m_ogg must stay declared
// before m_seconds.
AudioClip::AudioClip(std::string name, std::string ogg)
    : Asset(std::move(name)), m_ogg(std::move(ogg)), m_seconds(MeasureSeconds(m_ogg)) {}

}  // namespace hexfront
