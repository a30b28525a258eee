#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "voice/vc_frame.hpp"

namespace Roviraz {

class TovVc;
class VcInputFilter;

/// Where a local player's voice comes from. It raises `OnFrameReady` for each frame once that has passed the input
/// filter chain.
class VcAudioInput : public Component {
public:
    Ref<TovVc> tovVc;
    Ref<VcInputFilter> optionalFirstInputFilter;
    /// The frame as the chain left it: it may be empty, or another array than the one captured.
    Event<int32_t, VcFrame> OnFrameReady;

    /// The local player has started: begin capturing.
    virtual void StartLocalPlayer() = 0;
    void SendAndFilterFrame(int32_t index, VcFrame samples);
};

} // namespace Roviraz
