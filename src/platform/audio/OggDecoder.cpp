/*
 * Presents a clip's bytes to vorbisfile as if they were a file and hands out the 16-bit samples it
 * decodes. ReadBytes, Seek and Tell are the callbacks for this, and they share one read position,
 * m_offset. Open has to succeed before Read can be called, and the decoder keeps its own hold on
 * the clip throughout.
 */
#include "platform/audio/OggDecoder.h"

#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace hexfront::platform {

std::unique_ptr<OggDecoder> OggDecoder::Open(AudioClipPtr clip) {
    std::unique_ptr<OggDecoder> decoder(new OggDecoder(std::move(clip)));
    // No close callback is given, because the clip belongs to m_clip and not to vorbisfile.
    const ov_callbacks callbacks{.read_func = &ReadBytes, .seek_func = &Seek, .tell_func = &Tell};
    if (ov_open_callbacks(decoder.get(), decoder->m_file.get(), nullptr, 0, callbacks) != 0) return nullptr;

    const vorbis_info& info = *ov_info(decoder->m_file.get(), -1);
    decoder->m_channels = info.channels;
    decoder->m_sampleRate = static_cast<int>(info.rate);
    return info.channels <= 2 ? std::move(decoder) : nullptr;
}

OggDecoder::OggDecoder(AudioClipPtr clip)
    : m_clip(std::move(clip)), m_file(std::make_unique<OggVorbis_File>()) {}

OggDecoder::~OggDecoder() {
    // The unique_ptr frees only the struct itself; what vorbisfile allocated inside it has to go
    // first.
    ov_clear(m_file.get());
}

std::span<std::int16_t> OggDecoder::Read(std::span<std::int16_t> samples, bool isLooping) {
    constexpr int kIsBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kIsSigned = 1;

    std::size_t filled = 0;
    // Allows one rewind without samples in between, or a looping clip that yields none would spin
    // here forever.
    bool hasJustRewound = false;
    while (filled < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(filled);
        // A call decodes one packet at most, so filling the span usually takes several.
        const long bytes =
            ov_read(m_file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    kIsBigEndian, sizeof(std::int16_t), kIsSigned, nullptr);
        if (bytes > 0) {
            filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
        } else if (!isLooping || hasJustRewound || ov_raw_seek(m_file.get(), 0) != 0) {
            break;
        }
        hasJustRewound = bytes <= 0;
    }
    return samples.first(filled);
}

std::size_t OggDecoder::ReadBytes(void* target, std::size_t size, std::size_t count, void* decoder) {
    auto& self = *static_cast<OggDecoder*>(decoder);
    // Copies less near the end and nothing at it. A position past the end would throw, which the
    // range check in Seek rules out.
    const std::size_t copied =
        self.m_clip->Ogg().copy(static_cast<char*>(target), size * count, self.m_offset);
    self.m_offset += copied;
    return copied / size;
}

int OggDecoder::Seek(void* decoder, std::int64_t offset, int origin) {
    auto& self = *static_cast<OggDecoder*>(decoder);
    const std::int64_t size = std::ssize(self.m_clip->Ogg());
    if (origin == SEEK_CUR) offset += Tell(decoder);
    if (origin == SEEK_END) offset += size;
    if (offset < 0 || offset > size) return -1;
    self.m_offset = static_cast<std::size_t>(offset);
    return 0;
}

long OggDecoder::Tell(void* decoder) {
    return static_cast<long>(static_cast<OggDecoder*>(decoder)->m_offset);
}

}  // namespace hexfront::platform
