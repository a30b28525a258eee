#include "engine/core/log.hpp"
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
    if (optionalNextInputFilter.Get() != this) return;
    Log::Warning("Next input filter cannot be set to itself. Resetting to null.");
    optionalNextInputFilter = nullptr;
}

void VcInputFilter::FilterRecursively(int32_t index, VcFrame& samples) {
    for (VcInputFilter* link = this; link; link = link->optionalNextInputFilter.Get())
        if (Runs(*link)) link->Filter(index, samples);
}

void VcOutputFilter::OnCreate() {
    if (optionalNextOutputFilter.Get() != this) return;
    Log::Warning("Next output filter cannot be set to itself. Resetting to null.");
    optionalNextOutputFilter = nullptr;
}

void VcOutputFilter::FilterRecursively(int32_t index, VcFrame samples, float targetLatency) {
    for (VcOutputFilter* link = this; link && !samples.empty(); link = link->optionalNextOutputFilter.Get())
        if (Runs(*link)) link->Filter(index, samples, targetLatency);
}

void VcAudioInput::SendAndFilterFrame(int32_t index, VcFrame samples) {
    if (optionalFirstInputFilter) optionalFirstInputFilter->FilterRecursively(index, samples);
    OnFrameReady(index, samples);
}

void VcAudioOutput::ReceiveAndFilterFrame(int32_t index, VcFrame samples, float targetLatency) {
    if (optionalFirstOutputFilter) optionalFirstOutputFilter->FilterRecursively(index, samples, targetLatency);
    ReceiveFrame(index, samples, targetLatency);
}

} // namespace Roviraz
