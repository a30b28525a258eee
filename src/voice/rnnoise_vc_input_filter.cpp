#include "voice/rnnoise_vc_input_filter.hpp"

#include "engine/audio/capture_buffer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "voice/denoiser_worker.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_mic.hpp"
#include "voice/vc_mic_audio_input.hpp"

namespace Roviraz {

RnnoiseVcInputFilter::RnnoiseVcInputFilter() = default;
RnnoiseVcInputFilter::~RnnoiseVcInputFilter() = default;

void RnnoiseVcInputFilter::OnEnable() {
    if (!tovVc) return Log::Error("TovVc is not assigned. Please assign it in the inspector.");
    const int32_t samplesPerFrame = tovVc->config.samplesPerFrame;
    if (samplesPerFrame <= 0 || samplesPerFrame % int32_t(DenoiserFramesize) != 0)
        return Log::Error("RnnoiseVcInputFilter requires samplesPerFrame to be a multiple of {0}. Please adjust the "
                          "configuration.",
                          DenoiserFramesize);
    multiples = samplesPerFrame / int32_t(DenoiserFramesize);
    gate = Object().Get<PushToTalkVcInputFilter>();
    GetWorld().Phase(FramePhase::Input).Subscribe(this, &RnnoiseVcInputFilter::FeedRecorded);
}

void RnnoiseVcInputFilter::OnDisable() {
    GetWorld().Phase(FramePhase::Input).Unsubscribe(this);
    denoiser.reset();
    offeringTo = nullptr;
    isFollowing = false;
    fedClip = nullptr;
    wasHeard = false;
    multiples = 0;
}

VcMic* RnnoiseVcInputFilter::Mic() const {
    const auto* input = tovVc ? dynamic_cast<const VcMicAudioInput*>(tovVc->audioInput.Get()) : nullptr;
    return input ? input->Mic() : nullptr;
}

float RnnoiseVcInputFilter::Gain() const {
    return gate ? gate->Gain : 1;
}

void RnnoiseVcInputFilter::Feed(const CaptureBuffer& clip, uint64_t from, uint64_t until) {
    if (&clip != fedClip || !denoiser->Continues(from)) {
        denoiser->Restart(from);
        fedClip = &clip;
    }
    uint64_t at = denoiser->FedUntil();
    const uint64_t written = clip.Written();
    // What lies a whole recording behind has been recorded over: the microphone starts again after it.
    if (written - at > clip.Length()) return;
    for (until = std::min(until, written); at < until;) {
        const std::span<float> chunk =
            std::span(recorded).first(size_t(std::min<uint64_t>(until - at, recorded.size())));
        clip.Read(size_t(at % clip.Length()), chunk);
        const size_t taken = denoiser->Feed(at, chunk, Gain());
        if (taken < chunk.size()) return;
        at += taken;
    }
}

bool RnnoiseVcInputFilter::MayBeHeard() const {
    return wasHeard || (gate && !gate->IsPttEnabled());
}

void RnnoiseVcInputFilter::FeedRecorded() {
    if (!denoiser || !denoiser->IsReady()) return;
    const VcMic* mic = Mic();
    const std::shared_ptr<const CaptureBuffer>& clip = mic ? mic->SharedCapture() : nullptr;
    if (!clip || !MayBeHeard()) return StopFollowing();
    // No further ahead of the frame to be read next than the suppressor can hold along with that frame, nor than the
    // gate may still let out: its state then goes on from the last sample sent, however far the recording has come
    // by the time the key is let go, and the next words sent are cleaned alike whatever the frames' lengths.
    const uint64_t from = mic->ReadPosition();
    uint64_t until = from + DenoiserWorker::Capacity - buffer.size();
    if (gate) until = std::min(until, gate->SentUntil(from, buffer.size()));
    Feed(*clip, from, until);
    // What is recorded from now on the suppressor takes as it comes in, where the next frame would hand it over.
    denoiser->Follow(clip, until, Gain());
    isFollowing = true;
    // A frame done ahead of the gate's opening may well not be sent: encoding it ahead would be for nothing.
    OfferFramesAhead(wasHeard);
}

void RnnoiseVcInputFilter::StopFollowing() {
    OfferFramesAhead(false);
    if (denoiser && std::exchange(isFollowing, false)) denoiser->Follow(nullptr, 0, 1);
}

void RnnoiseVcInputFilter::OfferFramesAhead(bool shouldOffer) {
    if (!denoiser) return;
    const EncoderInbox* inbox = shouldOffer && tovVc ? tovVc->EncodeAheadInbox().get() : nullptr;
    if (inbox == offeringTo) return;
    offeringTo = inbox;
    denoiser->OfferFrames(inbox ? tovVc->EncodeAheadInbox() : nullptr, buffer.size());
}

void RnnoiseVcInputFilter::Filter(int32_t, VcFrame& samples) {
    if (!IsReady()) return;
    wasHeard = !samples.empty();
    if (samples.empty()) {
        // Under push-to-talk, what is recorded next is not likely to be sent.
        if (!MayBeHeard()) StopFollowing();
        return;
    }
    const size_t expected = size_t(multiples) * DenoiserFramesize;
    // Only the local player's voice passes here, so only it pays for a suppressor's thread and state.
    if (!denoiser) {
        denoiser = std::make_unique<DenoiserWorker>();
        buffer.resize(expected);
        recorded.resize(expected);
    }
    if (!denoiser->IsReady()) return;
    if (samples.size() != expected)
        return Log::Warning(
            "RnnoiseVcInputFilter requires samples to be of length {0}. Please adjust the configuration.", expected);
    std::ranges::copy(samples, buffer.begin());
    const VcMic* mic = Mic();
    const CaptureBuffer* clip = mic ? mic->Capture() : nullptr;
    if (!clip) return;
    const uint64_t from = mic->ReadPosition(), until = from + expected;
    if (fedClip != clip || !denoiser->Continues(from) || denoiser->FedUntil() < until) Feed(*clip, from, until);
    if (denoiser->TryTake(from, buffer)) {
        samples = buffer;
        return;
    }
    handedOffFrom = from;
    handedOffUntil = until;
    isHandedOff = true;
}

bool RnnoiseVcInputFilter::HasHandedOff() const {
    return isHandedOff;
}

VcFrame RnnoiseVcInputFilter::Finish() {
    // Switched off meanwhile, the frame goes on as it came.
    if (std::exchange(isHandedOff, false) && denoiser) {
        denoiser->WaitFor(handedOffUntil);
        denoiser->TryTake(handedOffFrom, buffer);
    }
    return buffer;
}

} // namespace Roviraz
