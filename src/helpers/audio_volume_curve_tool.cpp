/*
 * Samples the fall-off formula at growing distances and hands the source the finished curve in
 * place of its own roll-off.
 */
#include "helpers/audio_volume_curve_tool.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"

namespace Roviraz::Tovrin {

void AudioVolumeCurveTool::Apply() const {
    auto* source = Object().Get<AudioSource>();
    if (!source) return;

    Curve curve;
    // With the default steps the keys lie at 0, 1, 2 and so on to 10, then 60, 110, up to
    // `maxDistance`.
    for (float distance = 0; distance <= source->maxDistance;) {
        const float falling = Clamp(coefficient * std::pow(distance, -power), minVolume, maxVolume);
        curve.keys.push_back({distance, distance < minDistance ? maxVolume : falling});
        const float next = distance + (distance < deltaDistanceThreshold ? smallDeltaDistance : largeDeltaDistance);
        // A step of zero or less would otherwise keep the loop running for ever.
        if (!(next > distance)) break;
        distance = next;
    }
    // The last key is forced down to the minimum, even where the formula is still above it.
    if (!curve.keys.empty()) curve.keys.back().value = minVolume;

    source->minDistance = 0;
    source->rolloff = Rolloff::Custom;
    source->customRolloff = std::move(curve);
}

} // namespace Roviraz::Tovrin
