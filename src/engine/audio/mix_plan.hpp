#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_processor.hpp"

#include <cstdint>

namespace Roviraz {

/// Everything that should be sounding right now, as one frame of the game hands it to the audio thread.
struct MixPlan {
    static constexpr size_t MaxVoices = 128;
    static constexpr size_t MaxChannels = 48;
    static constexpr size_t MaxGroups = 8;
    /// A low-pass at or above this cutoff is left out.
    static constexpr float OpenCutoff = 22000;

    /// One playing of a clip.
    struct Voice {
        uint64_t id = 0;
        AudioClipPtr clip;
        /// Where to start, if the mixer has not met this id before.
        float startSeconds = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// One source. Its voices follow those of the channel before it.
    struct Channel {
        uint64_t id = 0;
        size_t voiceCount = 0;
        float leftGain = 0;
        float rightGain = 0;
        std::shared_ptr<AudioProcessor> processor;
        float lowPassCutoff = OpenCutoff;
        float highPassCutoff = 0;
        float distortion = 0;
        float reverb = 0;
        size_t group = 0;
    };

    /// Group 0 is the master; every other one comes after its parent.
    struct Group {
        size_t parent = 0;
        float gain = 1;
        float lowPassCutoff = OpenCutoff;
    };

    std::vector<Voice> voices;
    std::vector<Channel> channels;
    std::vector<Group> groups;
};

} // namespace Roviraz
