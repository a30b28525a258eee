#include "voice/encoder_worker.hpp"

#include <algorithm>
#include <utility>

namespace Roviraz {

EncoderWorker::EncoderWorker(const VcConfig& config, int32_t maxDataBytesPerPacket)
    : encoder(config, maxDataBytesPerPacket), frame(size_t(std::max(config.samplesPerFrame, 0))),
      thread([this] { Run(); }) {}

EncoderWorker::~EncoderWorker() {
    {
        std::lock_guard held(lock);
        isStopping = true;
    }
    handedOver.notify_one();
    thread.join();
}

void EncoderWorker::Hand(std::span<const float> samples) {
    isHanded = true;
    // The codec takes exactly a frame: another length makes no packet.
    isRefused = samples.size() != frame.size();
    if (isRefused) return;
    // In one piece, not sample by sample.
    std::copy_n(samples.data(), samples.size(), frame.data());
    {
        std::lock_guard held(lock);
        isWaiting = true;
        isDone = false;
    }
    handedOver.notify_one();
}

ByteView EncoderWorker::Take() {
    if (!std::exchange(isHanded, false)) return {};
    if (std::exchange(isRefused, false)) {
        took = {};
        return {};
    }
    std::unique_lock held(lock);
    encoded.wait(held, [&] { return isDone; });
    return packet;
}

void EncoderWorker::Run() {
    std::unique_lock held(lock);
    while (true) {
        handedOver.wait(held, [&] { return isWaiting || isStopping; });
        if (isStopping) return;
        isWaiting = false;
        held.unlock();
        const Clock::time_point start = Clock::now();
        const ByteView made = encoder.EncodeFrame(frame);
        const Clock::duration spent = Clock::now() - start;
        held.lock();
        packet = made;
        took = spent;
        isDone = true;
        encoded.notify_one();
    }
}

} // namespace Roviraz
