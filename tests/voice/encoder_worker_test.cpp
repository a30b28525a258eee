/*
 * Checks that a worker which can encode an offered frame before its hand-over gives the same
 * packets, byte for byte, as a plain encoder. Both tests run an EncoderWorker beside a VcEncoder
 * that gets the same frames in the same order, and compare after each Hand and Take. The first
 * test makes the offers itself through the inbox; the second has a DenoiserWorker make them. Each
 * ends on FramesTakenAhead, since equal bytes alone would not show that work done ahead was used.
 */
#include "voice/encoder_worker.hpp"

#include <cmath>
#include <thread>

#include "voice/denoiser_worker.hpp"
#include "voice/vc_config.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

VcConfig Config() {
    VcConfig config;
    config.Init();
    return config;
}

/// A voice rising and falling over a murmur, different in every frame, with two frames of digital silence in it.
std::vector<std::vector<float>> Speech(size_t frames, size_t length) {
    std::vector<std::vector<float>> speech(frames, std::vector<float>(length));
    uint32_t noise = 12345;
    for (size_t n = 0; n < frames; ++n) {
        // Skipped frames keep the zeros they were made with, so 6 and 7 are equal sample for
        // sample. The first test needs this: it offers 6 without sending it, then sends 7 without
        // offering it.
        if (n == 6 || n == 7) continue;
        for (size_t i = 0; i < length; ++i) {
            const auto t = float(n * length + i) / 48000;
            noise = noise * 1664525 + 1013904223;
            // `noise >> 8` leaves 24 bits, which a float holds exactly, so the murmur stays within
            // 0.01 of zero.
            speech[n][i] = 0.3f * std::sin(6.2832f * 3 * t) * std::sin(6.2832f * (180 + 60 * std::sin(t)) * t) +
                           0.02f * (float(noise >> 8) / float(1 << 24) - 0.5f);
        }
    }
    return speech;
}

// Spins with no time limit, so it belongs after something that has led to an offer.
void WaitUntilEncodedAhead(const EncoderWorker& worker) {
    while (!worker.HasEncodedAhead()) std::this_thread::yield();
}

std::vector<uint8_t> Bytes(ByteView packet) {
    return {packet.begin(), packet.end()};
}

TEST(VoiceEncoder, EachFrameIsSentAsEncodingItOnItsHandOverMakesItWhateverWasOfferedAhead) {
    // How a frame may come: what the suppressor offered before it was handed over, if it was handed over at all.
    enum class Way {
        OwnEncodedAhead,
        NextEncodedAhead,
        OwnEncodedAheadAndNotSent,
        NoneOffered,
        OwnJustBefore,
        AfterAnOlder
    };
    const Way ways[] = {
        Way::NoneOffered,     Way::OwnEncodedAhead, Way::OwnEncodedAhead,           Way::NextEncodedAhead,
        Way::OwnEncodedAhead, Way::OwnEncodedAhead, Way::OwnEncodedAheadAndNotSent, Way::NoneOffered,
        Way::OwnJustBefore,   Way::AfterAnOlder,    Way::OwnEncodedAheadAndNotSent, Way::OwnEncodedAhead,
        Way::OwnJustBefore,   Way::OwnJustBefore,   Way::NextEncodedAhead,          Way::AfterAnOlder};
    const VcConfig config = Config();
    const auto length = size_t(config.samplesPerFrame);
    // One frame more than there are ways, so that `speech[n + 1]` would exist even if the last way
    // were NextEncodedAhead.
    const std::vector<std::vector<float>> speech = Speech(std::size(ways) + 1, length);

    EncoderWorker worker(config, VcEncoder::MaxPacketBytes);
    VcEncoder alone(config, VcEncoder::MaxPacketBytes);
    EncoderInbox& inbox = *worker.Inbox();
    int64_t surelyAhead = 0;
    for (size_t n = 0; n < std::size(ways); ++n) {
        const std::vector<float>& frame = speech[n];
        switch (ways[n]) {
        case Way::OwnEncodedAhead:
        case Way::OwnEncodedAheadAndNotSent:
            inbox.Offer(frame);
            WaitUntilEncodedAhead(worker);
            break;
        case Way::NextEncodedAhead:
            inbox.Offer(speech[n + 1]);
            WaitUntilEncodedAhead(worker);
            break;
        // With no wait, the hand-over may overtake the encoding, so this way counts only towards
        // the upper bound below.
        case Way::OwnJustBefore: inbox.Offer(frame); break;
        case Way::AfterAnOlder:
            inbox.Offer(speech[n - 1]);
            WaitUntilEncodedAhead(worker);
            inbox.Offer(frame);
            WaitUntilEncodedAhead(worker);
            break;
        case Way::NoneOffered: break;
        }
        // Neither encoder gets this frame. Encoding it with `alone` would put the two out of step
        // for the packets that follow.
        if (ways[n] == Way::OwnEncodedAheadAndNotSent) continue;
        surelyAhead += ways[n] == Way::OwnEncodedAhead || ways[n] == Way::AfterAnOlder;
        worker.Hand(frame);
        ASSERT_EQ(Bytes(worker.Take()), Bytes(alone.EncodeFrame(frame))) << "frame " << n;
    }
    // The silent frame offered and not sent is the same as the one sent after it, and is taken for it.
    EXPECT_GE(worker.FramesTakenAhead(), surelyAhead + 1);
    // `surelyAhead` ends at 7, from frames 1, 2, 4, 5, 9, 11 and 15. Silent frame 7 makes 8, and
    // frames 8, 12 and 13, offered just before, may bring it to 11.
    EXPECT_LE(worker.FramesTakenAhead(), surelyAhead + 4);
}

TEST(VoiceEncoder, TheSuppressorOffersEachFrameAsItsLastBlockIsDoneUntilItIsToldToStop) {
    const VcConfig config = Config();
    const auto length = size_t(config.samplesPerFrame);
    const std::vector<std::vector<float>> speech = Speech(8, length);
    constexpr uint64_t First = 4800;

    EncoderWorker worker(config, VcEncoder::MaxPacketBytes);
    VcEncoder alone(config, VcEncoder::MaxPacketBytes);
    // Declared after the worker and so destroyed before it, as it is given a pointer to the
    // worker's inbox.
    DenoiserWorker suppressor;
    suppressor.Restart(First);
    suppressor.OfferFrames(worker.Inbox(), length);
    std::vector<float> frame(length);
    for (size_t n = 0; n < speech.size(); ++n) {
        const uint64_t at = First + n * length;
        // From here nothing is offered, so waiting for frames 6 and 7 to be encoded ahead would be
        // pointless, and the final count stays at 6.
        if (n == 6) suppressor.OfferFrames(nullptr, length);
        ASSERT_EQ(suppressor.Feed(at, speech[n], 1), length);
        suppressor.WaitFor(at + length);
        if (n < 6) WaitUntilEncodedAhead(worker);
        ASSERT_TRUE(suppressor.TryTake(at, frame));
        worker.Hand(frame);
        ASSERT_EQ(Bytes(worker.Take()), Bytes(alone.EncodeFrame(frame))) << "frame " << n;
    }
    EXPECT_EQ(worker.FramesTakenAhead(), 6);
}

} // namespace
} // namespace Roviraz
