#pragma once

#include "engine/core/component.hpp"
#include "voice/vc_frame.hpp"

namespace Roviraz {

class TovVc;
class VcOutputFilter;

/// Where a speaker's decoded voice goes: one call for every frame received, an empty one for silence.
class VcAudioOutput : public Component {
public:
    Ref<TovVc> tovVc;
    Ref<VcOutputFilter> optionalFirstOutputFilter;

    /// `targetLatency`: seconds that playback should lie behind the newest frame.
    virtual void ReceiveFrame(int32_t index, VcFrame samples, float targetLatency) = 0;
    /// Whether a frame received now could be heard. One that could not need not be decoded.
    virtual bool MightBeHeard() const { return true; }
    /// Whether `targetLatency` is of any use to it, or to its filters; it need not be worked out otherwise.
    virtual bool FollowsLatency() const { return true; }
    void ReceiveAndFilterFrame(int32_t index, VcFrame samples, float targetLatency);
};

} // namespace Roviraz
