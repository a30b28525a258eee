#include "voice/encoder_worker.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Roviraz {

void EncoderInbox::Offer(std::span<const float> samples) {
    {
        std::lock_guard held(lock);
        if (isStopping || ahead == Ahead::Encoding || samples.size() != aheadSamples.size()) return;
        std::copy_n(samples.data(), samples.size(), aheadSamples.data());
        ahead = Ahead::Offered;
    }
    handedOver.notify_one();
}

EncoderWorker::EncoderWorker(const VcConfig& config, int32_t maxDataBytesPerPacket)
    : encoder(config, maxDataBytesPerPacket), frame(size_t(std::max(config.samplesPerFrame, 0))),
      inbox(std::make_shared<EncoderInbox>(frame.size())), thread([this] { Run(); }) {}

EncoderWorker::~EncoderWorker() {
    {
        std::lock_guard held(inbox->lock);
        inbox->isStopping = true;
    }
    inbox->handedOver.notify_one();
    thread.join();
}

void EncoderWorker::Hand(std::span<const float> samples) {
    isHanded = true;
    // The codec takes exactly a frame: another length makes no packet.
    isRefused = samples.size() != frame.size();
    if (isRefused) return;
    // In one piece, not sample by sample.
    std::copy_n(samples.data(), samples.size(), frame.data());
    EncoderInbox& in = *inbox;
    {
        std::lock_guard held(in.lock);
        if (TakeAhead()) return;
        in.isWaiting = true;
        in.isDone = false;
        // A worker that is encoding ahead, or is woken to, looks at the frame as soon as it is done: only one asleep
        // needs the system call of a wake.
        if (in.ahead == EncoderInbox::Ahead::Offered || in.ahead == EncoderInbox::Ahead::Encoding) return;
        in.ahead = EncoderInbox::Ahead::None;
    }
    in.handedOver.notify_one();
}

bool EncoderWorker::TakeAhead() {
    EncoderInbox& in = *inbox;
    // Bit for bit: the codec sees a negative zero or a NaN as it is.
    if (in.ahead != EncoderInbox::Ahead::Encoded ||
        std::memcmp(frame.data(), in.aheadSamples.data(), frame.size() * sizeof(float)) != 0)
        return false;
    encoder.KeepAhead();
    packet = in.aheadPacket;
    took = in.aheadTook;
    in.ahead = EncoderInbox::Ahead::None;
    in.isDone = true;
    ++in.takenAhead;
    return true;
}

bool EncoderWorker::HasEncodedAhead() const {
    std::lock_guard held(inbox->lock);
    return inbox->ahead == EncoderInbox::Ahead::Encoded;
}

int64_t EncoderWorker::FramesTakenAhead() const {
    std::lock_guard held(inbox->lock);
    return inbox->takenAhead;
}

ByteView EncoderWorker::Take() {
    if (!std::exchange(isHanded, false)) return {};
    if (std::exchange(isRefused, false)) {
        took = {};
        return {};
    }
    std::unique_lock held(inbox->lock);
    inbox->encoded.wait(held, [&] { return inbox->isDone; });
    return packet;
}

void EncoderWorker::Run() {
    EncoderInbox& in = *inbox;
    std::unique_lock held(in.lock);
    while (true) {
        in.handedOver.wait(held,
                           [&] { return in.isWaiting || in.ahead == EncoderInbox::Ahead::Offered || in.isStopping; });
        if (in.isStopping) return;
        if (in.isWaiting)
            EncodeHanded(held);
        else
            EncodeAhead(held);
    }
}

void EncoderWorker::EncodeAhead(std::unique_lock<std::mutex>& held) {
    EncoderInbox& in = *inbox;
    in.ahead = EncoderInbox::Ahead::Encoding;
    held.unlock();
    const Clock::time_point start = Clock::now();
    const ByteView made = encoder.EncodeAhead(in.aheadSamples);
    const Clock::duration spent = Clock::now() - start;
    held.lock();
    in.aheadPacket = made;
    in.aheadTook = spent;
    in.ahead = EncoderInbox::Ahead::Encoded;
}

void EncoderWorker::EncodeHanded(std::unique_lock<std::mutex>& held) {
    EncoderInbox& in = *inbox;
    in.isWaiting = false;
    if (!TakeAhead()) {
        // What was offered went ahead of a state that this frame moves on: a frame offered from now on starts from it.
        in.ahead = EncoderInbox::Ahead::None;
        held.unlock();
        const Clock::time_point start = Clock::now();
        const ByteView made = encoder.EncodeFrame(frame);
        const Clock::duration spent = Clock::now() - start;
        held.lock();
        packet = made;
        took = spent;
        in.isDone = true;
    }
    in.encoded.notify_one();
}

} // namespace Roviraz
