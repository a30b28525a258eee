#pragma once

#include "engine/core/component.hpp"
#include "voice/vc_frame.hpp"

namespace Roviraz {

/// One link of the chain that a captured frame passes before it is sent. A link may change the samples in place, or
/// hand on another frame, or none; the links after it still run, and must take an empty frame as silence.
class VcInputFilter : public Component {
public:
    Ref<VcInputFilter> optionalNextInputFilter;

    virtual void Filter(int32_t index, VcFrame& samples) = 0;
    /// This link and every one after it, skipping those that are inactive or disabled.
    void FilterRecursively(int32_t index, VcFrame& samples);

protected:
    void OnCreate() override;
};

} // namespace Roviraz
