#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "voice/vc_frame.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;

/// A second of one speaker's voice, written a frame at a time into a clip that its source plays round and round: the
/// slot of a frame is its index modulo the frames in a clip.
class VcAudioClip {
public:
    VcAudioClip(int32_t samplesPerFrame, int32_t framesPerClip, AudioSource& audioSource);
    VcAudioClip(const VcAudioClip&) = delete;
    ~VcAudioClip() { Dispose(); }

    /// Seconds.
    float Length() const;
    /// Silence for none. A frame of another length is not written.
    void WriteFrame(int32_t offsetFrames, VcFrame samples);
    int32_t GetOffsetFrames(int32_t frameIndex) const;
    void ClearFrame(int32_t offsetFrames) { WriteFrame(offsetFrames, {}); }
    void Clear();
    void Dispose();

private:
    int32_t samplesPerFrame;
    int32_t framesPerClip;
    std::shared_ptr<AudioClip> audioClip;
    std::vector<float> emptyFrame;
    std::vector<float> emptyClip;
    Ref<AudioSource> source;
};

} // namespace Roviraz
