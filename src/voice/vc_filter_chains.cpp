/*
 * Walks voice frames through the linked input and output filters. A captured frame enters at
 * SendAndFilterFrame and leaves through OnFrameReady, unless a link hands it off: it then waits in
 * `handedOffFrame` until the next frame arrives or the engine frame ends, and resumes at the
 * following link. A received frame passes the output chain in one go and ends in ReceiveFrame.
 */
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "voice/vc_audio_input.hpp"
#include "voice/vc_audio_output.hpp"
#include "voice/vc_input_filter.hpp"
#include "voice/vc_output_filter.hpp"

namespace Roviraz {
namespace {

template <class Link>
bool Runs(const Link& link) {
    return link.IsEnabled() && link.Object().IsActiveInHierarchy();
}

} // namespace

void VcInputFilter::OnCreate() {
    // The walk stops only at a null link or a handoff, so a filter that followed itself could keep
    // it going round forever.
    if (optionalNextInputFilter.Get() != this) return;
    Log::Warning("Next input filter cannot be set to itself. Resetting to null.");
    optionalNextInputFilter = nullptr;
}

VcInputFilter* VcInputFilter::FilterRecursively(int32_t index, VcFrame& samples) {
    for (VcInputFilter* link = this; link; link = link->optionalNextInputFilter.Get()) {
        if (!Runs(*link)) continue;
        // `samples` is passed by reference, so a frame that the link puts in its place is what
        // later links and the caller see.
        link->Filter(index, samples);
        if (link->HasHandedOff()) return link;
    }
    return nullptr;
}

void VcOutputFilter::OnCreate() {
    if (optionalNextOutputFilter.Get() != this) return;
    Log::Warning("Next output filter cannot be set to itself. Resetting to null.");
    optionalNextOutputFilter = nullptr;
}

void VcOutputFilter::FilterRecursively(int32_t index, VcFrame samples, float targetLatency) {
    // Silence ends the walk early, unlike in the input chain, where links still run on an empty
    // frame.
    for (VcOutputFilter* link = this; link && !samples.empty(); link = link->optionalNextOutputFilter.Get())
        if (Runs(*link)) link->Filter(index, samples, targetLatency);
}

void VcAudioInput::SendAndFilterFrame(int32_t index, VcFrame samples) {
    // Frames leave in order: one handed off before this one goes first.
    FinishHandedOffFrame();
    FilterFrom(optionalFirstInputFilter.Get(), index, samples);
}

void VcAudioInput::FilterFrom(VcInputFilter* link, int32_t index, VcFrame samples) {
    VcInputFilter* handedOff = link ? link->FilterRecursively(index, samples) : nullptr;
    if (!handedOff) return OnFrameReady(index, samples);
    // There is room for one waiting frame, which is why SendAndFilterFrame finishes the previous
    // one before it filters the next.
    handedOffFrame = {index, *handedOff};
    if (!finishing.IsRunning()) finishing = Start(CoFinishAtEndOfFrame());
}

void VcAudioInput::FinishHandedOffFrame() {
    // The slot is emptied before the walk resumes, since a later link may hand the same frame off
    // again and store it here; clearing afterwards would lose it. If the link has been destroyed
    // meanwhile, the frame is dropped.
    const std::optional<HandedOffFrame> frame = std::exchange(handedOffFrame, std::nullopt);
    if (!frame || !frame->link) return;
    FilterFrom(frame->link->optionalNextInputFilter.Get(), frame->index, frame->link->Finish());
}

Routine VcAudioInput::CoFinishAtEndOfFrame() {
    // The frame is sent before the engine frame's network traffic leaves, so handing off costs no delay.
    while (handedOffFrame) {
        co_await EndOfFrame();
        FinishHandedOffFrame();
    }
}

void VcAudioOutput::ReceiveAndFilterFrame(int32_t index, VcFrame samples, float targetLatency) {
    // The filters get a copy of the span but share its array: changes to the samples reach
    // ReceiveFrame, while the length stays as received. Silence is delivered too.
    if (optionalFirstOutputFilter) optionalFirstOutputFilter->FilterRecursively(index, samples, targetLatency);
    ReceiveFrame(index, samples, targetLatency);
}

} // namespace Roviraz
