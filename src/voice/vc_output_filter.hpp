#pragma once

#include "engine/core/component.hpp"
#include "voice/vc_frame.hpp"

namespace Roviraz {

/// One link of the chain that a received frame passes before it is played. Links work in place; the walk ends at a
/// silent frame.
class VcOutputFilter : public Component {
public:
    Ref<VcOutputFilter> optionalNextOutputFilter;

    virtual void Filter(int32_t index, VcFrame samples, float targetLatency) = 0;
    void FilterRecursively(int32_t index, VcFrame samples, float targetLatency);

protected:
    void OnCreate() override;
};

} // namespace Roviraz
