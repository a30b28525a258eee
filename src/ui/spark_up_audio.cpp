/*
 * Plays one random source out of the idle ones, or out of the busy ones when none is idle, with a
 * slightly varied volume and pitch.
 */
#include "ui/spark_up_audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"

namespace Roviraz {

void SparkUpAudio::PlaySparkUpSfx() {
    std::vector<AudioSource*> idle, busy;
    for (AudioSource* source : sparkUpSfxes)
        if (source) (source->IsPlaying() ? busy : idle).push_back(source);
    if (idle.empty() && busy.empty()) return;

    AudioSource& source = *Random::Pick(idle.empty() ? busy : idle);
    source.volume = Random::Range(0.5f, 1);
    source.pitch = Random::Range(0.9f, 1.1f);
    source.Play();
}

} // namespace Roviraz
