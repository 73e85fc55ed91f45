#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace hexfront {

/// A clip's data is read along with the clip, so there is never any to wait for.
enum class AudioLoadState { Loaded, Failed };

/// A tune or an effect, stored as "NAME.ogg". It stays compressed: decoding is the audio device's business.
class AudioClip : public Asset {
public:
    /// Null when the entry is missing. One that is not Ogg Vorbis gives an error line and a failed clip.
    static std::shared_ptr<const AudioClip> Load(Package& package, std::string_view name);

    AudioClip(std::string name, std::string ogg);

    /// Playing a failed clip does nothing.
    AudioLoadState LoadState() const { return IsLoaded() ? AudioLoadState::Loaded : AudioLoadState::Failed; }
    bool IsLoaded() const { return m_seconds > 0; }

    /// Its length at pitch 1.
    double Seconds() const { return m_seconds; }
    std::string_view Ogg() const { return m_ogg; }

private:
    std::string m_ogg;
    double m_seconds;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hexfront
