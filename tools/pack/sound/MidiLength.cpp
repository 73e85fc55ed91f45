#include "pack/sound/MidiLength.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace hexfront::pack {
namespace {

/// Takes bytes off the front of a file. Past the end it gives zeros and remembers the overrun.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }
    bool Overran() const { return m_overran; }

    std::string_view Take(std::size_t count) {
        m_overran |= count > m_rest.size();
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::size_t Number(std::size_t bytes) {
        std::size_t number = 0;
        for (const char byte : Take(bytes)) number = number << 8 | static_cast<unsigned char>(byte);
        return number;
    }

    /// Seven bits to a byte; the eighth says that more follow.
    std::size_t PackedNumber() {
        std::size_t number = 0;
        std::size_t byte = 0;
        do {
            byte = Number(1);
            number = number << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return number;
    }

private:
    std::string_view m_rest;
    bool m_overran = false;
};

/// Microseconds to a quarter note, by the tick from which they hold.
using Tempos = std::map<std::size_t, std::size_t>;

/// Notes the track's tempos and returns its last tick. abc2midi gives every event its status byte.
std::size_t ReadTrack(Reader& track, Tempos& tempos) {
    constexpr std::size_t kProgramChange = 0xC0;
    constexpr std::size_t kPitchBend = 0xE0;
    constexpr std::size_t kSystem = 0xF0;
    constexpr std::size_t kMeta = 0xFF;
    constexpr std::size_t kMetaTempo = 0x51;

    std::size_t tick = 0;
    while (!track.AtEnd()) {
        tick += track.PackedNumber();
        const std::size_t status = track.Number(1);
        if (status < kSystem) {
            track.Take(status >= kProgramChange && status < kPitchBend ? 1 : 2);
        } else if (status == kMeta && track.Number(1) == kMetaTempo) {
            tempos[tick] = track.Number(track.PackedNumber());
        } else {
            track.Take(track.PackedNumber());
        }
    }
    return tick;
}

}  // namespace

std::optional<double> MidiLength(std::string_view file) {
    constexpr std::size_t kDefaultTempo = 500'000;
    constexpr double kMicrosecond = 1e-6;

    Reader reader(file);
    if (reader.Take(4) != "MThd") return std::nullopt;
    Reader header(reader.Take(reader.Number(4)));
    header.Take(4);  // The format and the number of tracks.
    const std::size_t ticksPerQuarter = header.Number(2);

    Tempos tempos{{0, kDefaultTempo}};
    std::size_t end = 0;
    while (reader.Take(4) == "MTrk") {
        Reader track(reader.Take(reader.Number(4)));
        end = std::max(end, ReadTrack(track, tempos));
        if (reader.Overran() || track.Overran()) return std::nullopt;
    }

    // abc2midi closes each track a few ticks late. A loop must not inherit that limp.
    const std::size_t sixteenth = ticksPerQuarter / 4;
    if (sixteenth == 0) return std::nullopt;
    end -= end % sixteenth;

    double seconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const std::size_t from = std::min(tempo->first, end);
        seconds += static_cast<double>((end - from) * tempo->second) * kMicrosecond;
        end = from;
    }
    return seconds / static_cast<double>(ticksPerQuarter);
}

}  // namespace hexfront::pack
