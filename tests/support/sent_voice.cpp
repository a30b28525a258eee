#include "support/sent_voice.hpp"

#include "replication/link.hpp"
#include "replication/messages.hpp"
#include "replication/transports/memory_transport.hpp"
#include "support/party.hpp"
#include "support/voices.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"
#include "voice/voice_net_provider.hpp"

namespace Roviraz {
namespace {

/// Five seconds of frames.
constexpr size_t MostKept = 250;

} // namespace

SentVoice::SentVoice(Peer& host, Peer& guest, FedMicrophones& microphone)
    : host(host), guest(guest), microphone(microphone) {
    VoiceNetProvider& sender = guest.Local<VoiceNetProvider>();
    provider = &sender;
    voice = &guest.Local<TovVc>();
    gate = &guest.Local<PushToTalkVcInputFilter>();
    recorded.resize(size_t(voice->config.samplesPerFrame));
    netId = sender.NetId();
    component = sender.ComponentIndex();
    call = uint8_t(std::ranges::find(sender.Calls(), &sender.CmdRelayFrame) - sender.Calls().begin());
    host.Wire().OnServerDataReceived.Subscribe(this, &SentVoice::Keep);
}

SentVoice::~SentVoice() = default;

void SentVoice::Keep(int, ByteView batch, Channel channel) {
    if (channel != Channel::Unreliable) return;
    NetReader messages(batch);
    messages.Read<double>();
    while (messages.Remaining() > 0 && !messages.Failed()) {
        NetReader message(messages.ReadBytes(messages.ReadCount()));
        if (message.Read<uint8_t>() != CallHeader::Id) continue;
        const auto header = message.Read<CallHeader>();
        if (header.netId != netId || header.component != component || header.call != call) continue;
        const auto frame = message.Read<VoiceFrame>();
        if (!message.Failed()) packets.emplace_back(frame.data.begin(), frame.data.end());
    }
}

void SentVoice::Replay() {
    if (packets.empty()) throw std::runtime_error("The host heard nothing of this guest's voice.");
    // The newest, once the encoder has long settled on what the microphone hears.
    if (packets.size() > MostKept) packets.erase(packets.begin(), packets.end() - MostKept);
    host.Wire().OnServerDataReceived.Unsubscribe(this);
    microphone.StopAtFrameEnd();
    guest.GetWorld().Phase(FramePhase::BeforeDestruction).Subscribe(this, &SentVoice::SendDue);
}

void SentVoice::StartReplaying() {
    isReplaying = true;
    // Every frame that the microphone had recorded in whole has been read and sent.
    nextIndex = int32_t(microphone.Fed() / recorded.size());
}

void SentVoice::SendDue() {
    // Where the voice's own encoder hands its frames on. The frame in which the microphone stops is still its own.
    if (!isReplaying && !microphone.HasStopped()) return;
    if (!isReplaying) StartReplaying();
    if (!provider || !voice || !gate) return;
    for (const auto due = int32_t(microphone.Due() / recorded.size()); nextIndex < due;
         ++nextIndex, nextPacket = (nextPacket + 1) % packets.size()) {
        microphone.Recorded(uint64_t(nextIndex) * recorded.size(), recorded);
        VcFrame samples = recorded;
        gate->Filter(nextIndex, samples);

        const ByteView packet = packets[nextPacket];
        const double timestamp = voice->Timestamp();
        // As the voice hands on a frame that it does not echo: silence to itself, the packet to everyone else.
        voice->isSpeaking.SetValue(!packet.empty());
        voice->ReceiveFrame(nextIndex, timestamp, 0, {});
        provider->RelayFrame(nextIndex, timestamp, packet);
    }
}

} // namespace Roviraz
