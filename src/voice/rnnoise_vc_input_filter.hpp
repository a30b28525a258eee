#pragma once

#include <array>
#include <memory>

#include "voice/vc_input_filter.hpp"

namespace Roviraz {

class RnnoiseDenoiser;
class TovVc;

/// Takes hum, hiss and room noise out of the local player's voice, 10 ms at a time. Disabling it switches it off.
class RnnoiseVcInputFilter final : public VcInputFilter {
public:
    static constexpr size_t DenoiserFramesize = 480;

    Ref<TovVc> tovVc;

    RnnoiseVcInputFilter();
    ~RnnoiseVcInputFilter() override;

    bool IsReady() const { return multiples > 0; }
    void Filter(int32_t index, VcFrame& samples) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<RnnoiseDenoiser> denoiser;
    int32_t multiples = 0;
    std::array<float, DenoiserFramesize> buffer{};
};

} // namespace Roviraz
