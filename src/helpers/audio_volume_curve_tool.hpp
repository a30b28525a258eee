#pragma once

#include "engine/core/component.hpp"

namespace Roviraz::Tovrin {

/// Writes a roll-off of `coefficient` × distance^-`power` into the audio source on its object. It is for authoring: set
/// its fields and call `Apply`.
class AudioVolumeCurveTool final : public Component {
public:
    float minVolume = 0;
    float maxVolume = 1;
    float minDistance = 1;
    /// Metres between the curve's keys, before and after `deltaDistanceThreshold`.
    float smallDeltaDistance = 1;
    float largeDeltaDistance = 50;
    float deltaDistanceThreshold = 10;
    float coefficient = 1;
    float power = 1;

    void Apply() const;
};

} // namespace Roviraz::Tovrin
