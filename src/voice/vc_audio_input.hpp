#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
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
    /// Hands on at once the frame that waits for a link on another thread, if there is one.
    void FinishHandedOffFrame();

private:
    struct HandedOffFrame {
        int32_t index;
        Ref<VcInputFilter> link;
    };

    void FilterFrom(VcInputFilter* link, int32_t index, VcFrame samples);
    Routine CoFinishAtEndOfFrame();

    std::optional<HandedOffFrame> handedOffFrame;
    Task finishing;
};

} // namespace Roviraz
