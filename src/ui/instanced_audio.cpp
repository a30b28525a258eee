/*
 * Spawns a sound from a template, plays it once at a slightly random pitch and schedules its
 * removal.
 */
#include "ui/instanced_audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "helpers/tov_audio.hpp"

namespace Roviraz {

SceneObject& InstancedAudio::Create(const Template& sound, Vec3 position, float volume) {
    SceneObject& instance = World::Current().Instantiate(sound, Pose{position});
    AudioSource& source = *instance.Get<AudioSource>();
    source.pitch = Random::Range(0.8f, 1.2f);
    TovAudio::PlayOneShot(source, volume);
    // If pitch scales playback speed, a 1 s clip at 0.8 takes 1.25 s and is kept for 1.6. Without
    // a clip the delay is zero.
    instance.DestroyAfter(source.clip ? source.clip->Length() * source.pitch * 2 : 0);
    return instance;
}

} // namespace Roviraz
