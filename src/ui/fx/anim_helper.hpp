#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace Roviraz {

class AudioSource;
class Template;

/// Things for the markers of an animation to do.
class AnimHelper final : public Component {
public:
    Ref<AudioSource> source;
    AudioClipPtr clipSound;
    const Template* spawnable = nullptr;

    void SpawnSmoke();
    void PlayClip1();
    void DestroyObject();
};

} // namespace Roviraz
