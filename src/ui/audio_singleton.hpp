#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

class AudioSource;

/// The local sounds of the interface and of the player's own hands, each a little different every time.
class AudioSingleton final : public SceneSingleton<AudioSingleton> {
public:
    Ref<AudioSource> clickSfx;
    float clickSfxVolume = 0.1f;
    Ref<AudioSource> grabItemSfx;
    float grabItemSfxVolume = 0.1f;
    Ref<AudioSource> swapHipItemSfx;
    float swapHipItemSfxVolume = 0.1f;
    Ref<AudioSource> throwItemSfx;
    float throwItemSfxVolume = 0.1f;
    Ref<AudioSource> jailedSfx;
    float jailedSfxVolume = 1;
    Ref<AudioSource> mirrorUseSfx;
    float mirrorUseVolume = 1;
    Ref<AudioSource> struggleSfx;
    float struggleVolume = 1;

    /// Each plays nothing while there is no instance.
    static void PlayClickSfx();
    static void PlayGrabItemSfx();
    static void PlaySwapHipItemSfx();
    static void PlayThrowItemSfx();
    static void PlayJailedSfx();
    static void PlayMirrorUseSfx();
    static void PlayStruggleSfx();
};

} // namespace Roviraz
