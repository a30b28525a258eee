/*
 * Hands out one shared set of weapon clips by reference; sparks holds interchangeable variants of
 * a single sound.
 */
#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

struct WeaponSounds {
    AudioClipPtr taserFire, zap, batonSwing, batonHit, dartFire, dartHit, shotgunFire, beanbagHit;
    AudioClipPtr fuse, sizzle, blast, earRing;
    std::vector<AudioClipPtr> sparks;
};

const WeaponSounds& GetWeaponSounds();

} // namespace Roviraz
