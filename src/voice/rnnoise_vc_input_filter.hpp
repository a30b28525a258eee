#pragma once

#include <memory>
#include <vector>

#include "voice/vc_input_filter.hpp"

namespace Roviraz {

class DenoiserWorker;
class TovVc;

/// Takes hum, hiss and room noise out of the local player's voice, 10 ms at a time, on a thread of its own: the chain
/// goes on with the frame later in the engine frame. Disabling it switches it off.
class RnnoiseVcInputFilter final : public VcInputFilter {
public:
    static constexpr size_t DenoiserFramesize = 480;

    Ref<TovVc> tovVc;

    RnnoiseVcInputFilter();
    ~RnnoiseVcInputFilter() override;

    bool IsReady() const { return multiples > 0; }
    void Filter(int32_t index, VcFrame& samples) override;
    bool HasHandedOff() const override;
    VcFrame Finish() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<DenoiserWorker> denoiser;
    int32_t multiples = 0;
    /// The frame handed over, which `Finish` lends on.
    std::vector<float> buffer;
};

} // namespace Roviraz
