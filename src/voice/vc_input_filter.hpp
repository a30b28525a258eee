#pragma once

#include "engine/core/component.hpp"
#include "voice/vc_frame.hpp"

namespace Roviraz {

/// One link of the chain that a captured frame passes before it is sent. A link may change the samples in place, or
/// hand on another frame, or none; the links after it still run, and must take an empty frame as silence. A link may
/// also hand the frame to another thread: the walk then stops at it, and goes on with what `Finish` gives back before
/// the engine frame ends.
class VcInputFilter : public Component {
public:
    Ref<VcInputFilter> optionalNextInputFilter;

    virtual void Filter(int32_t index, VcFrame& samples) = 0;
    /// True after a `Filter` that handed the frame to another thread.
    virtual bool HasHandedOff() const { return false; }
    /// Waits for the frame handed off, and lends it on. Also called once the link has been disabled.
    virtual VcFrame Finish() { return {}; }
    /// This link and every one after it, skipping those that are inactive or disabled, until one hands the frame off:
    /// that one is returned, or none.
    VcInputFilter* FilterRecursively(int32_t index, VcFrame& samples);

protected:
    void OnCreate() override;
};

} // namespace Roviraz
