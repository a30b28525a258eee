#pragma once

#include <memory>
#include <vector>

#include "voice/vc_input_filter.hpp"

namespace Roviraz {

class CaptureBuffer;
class DenoiserWorker;
class EncoderInbox;
class PushToTalkVcInputFilter;
class TovVc;
class VcMic;

/// Takes hum, hiss and room noise out of the local player's voice, 10 ms at a time, on a thread of its own. While the
/// player may be heard, the suppressor is handed what the microphone has recorded at the start of each engine frame,
/// and takes what it records after that itself as it comes in, so that a frame is mostly done by the time that it has
/// passed the gate; one that is not goes on at the end of the engine frame. Disabling it switches it off.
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

    VcMic* Mic() const;
    /// The microphone's volume, which the gate applies before the suppressor.
    float Gain() const;
    /// Hands the suppressor what the microphone has recorded from `from` on, up to `until` at most, starting its
    /// stream afresh where it does not go on from there.
    void Feed(const CaptureBuffer& clip, uint64_t from, uint64_t until);
    /// At the start of each engine frame: what has been recorded since the last, while the player may be heard.
    void FeedRecorded();
    /// Whether what is recorded next is likely to be sent: under voice activation, or once a frame came through.
    bool MayBeHeard() const;
    void StopFollowing();
    /// While the frames are sent, each is offered to the encoder as the suppressor finishes it.
    void OfferFramesAhead(bool shouldOffer);

    std::unique_ptr<DenoiserWorker> denoiser;
    Ref<PushToTalkVcInputFilter> gate;
    int32_t multiples = 0;
    /// The frame handed on, from the suppressor or as it came.
    std::vector<float> buffer;
    std::vector<float> recorded;
    /// The recording that the suppressor's stream comes from.
    const CaptureBuffer* fedClip = nullptr;
    /// Whether the last frame came through the gate: what is recorded next is likely to be sent too.
    bool wasHeard = false;
    /// Whether the suppressor takes what the microphone records by itself.
    bool isFollowing = false;
    /// The encoder's inbox that the suppressor offers its frames to, if any.
    const EncoderInbox* offeringTo = nullptr;
    /// Where the frame that waits for the suppressor begins and ends.
    uint64_t handedOffFrom = 0;
    uint64_t handedOffUntil = 0;
    bool isHandedOff = false;
};

} // namespace Roviraz
