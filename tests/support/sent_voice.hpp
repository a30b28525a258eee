#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"
#include "replication/transport.hpp"

namespace Roviraz {

class FedMicrophones;
class Peer;
class PushToTalkVcInputFilter;
class TovVc;
class VoiceNetProvider;

/// A guest's voice as its own chain sent it, said again from its own voice in place of that chain. Once made, it keeps
/// each frame of the guest's voice that reaches the host, as the host reads it. Once asked to replay, the guest's
/// microphone records nothing more, so that its suppressor, recognisers and encoder have nothing to do. Whenever the
/// microphone would have delivered its next frame, the gate measures what it would have recorded, as it does for the
/// level that the guest's player sends, and the next of the newest five seconds of frames kept leaves the guest's
/// voice in its place, from the first again once all have gone: the same traffic at the same cadence, without the
/// threads that made it. For a guest that stands for a player on a machine of their own, when only the host's share of
/// the work is wanted.
class SentVoice final : public Referable {
public:
    SentVoice(Peer& host, Peer& guest, FedMicrophones& microphone);
    SentVoice(const SentVoice&) = delete;
    ~SentVoice();

    /// The microphone stops once the frame to come has ended; what was kept takes its place from the frame after.
    void Replay();

private:
    void Keep(int connectionId, ByteView batch, Channel channel);
    void SendDue();
    void StartReplaying();

    Peer& host;
    Peer& guest;
    FedMicrophones& microphone;
    Ref<VoiceNetProvider> provider;
    Ref<TovVc> voice;
    Ref<PushToTalkVcInputFilter> gate;
    /// Where the guest's frames lie in the messages that reach the host.
    uint32_t netId = 0;
    uint8_t component = 0;
    uint8_t call = 0;

    std::vector<std::vector<uint8_t>> packets;
    bool isReplaying = false;
    size_t nextPacket = 0;
    int32_t nextIndex = 0;
    std::vector<float> recorded;
};

} // namespace Roviraz
