#include "voice/voice_net_provider.hpp"

#include "engine/core/time.hpp"
#include "replication/network_manager.hpp"
#include "replication/transport.hpp"
#include "voice/tov_vc.hpp"

namespace Roviraz {
namespace {

// What the transport's own framing of a message takes out of its largest packet.
constexpr int32_t MessageOverheadBytes = 28;

} // namespace

bool VoiceNetProvider::IsLocalPlayerDeafened() const {
    const VoiceNetProvider* local = LocalPlayerInstance();
    return local && local->tovVc && local->tovVc->isDeafened;
}

void VoiceNetProvider::OnStartClient() {
    if (IsLocalPlayer()) ClaimLocalPlayerInstance();
    Register();
    tovVc = Object().Get<TovVc>();
    if (tovVc) tovVc->StartClient(*this, IsLocalPlayer(), MaxDataBytesPerPacket());
}

void VoiceNetProvider::OnStopClient() {
    ReleaseLocalPlayerInstance();
    Unregister();
    if (tovVc) tovVc->StopClient();
}

int32_t VoiceNetProvider::MaxDataBytesPerPacket() {
    const NetworkManager* network = NetworkManager::Instance();
    if (!network || !network->transport) return VoiceFrame::LongestData;
    return int32_t(network->transport->GetMaxPacketSize(Channel::Unreliable)) - MessageOverheadBytes;
}

void VoiceNetProvider::RelayFrame(int32_t index, double timestamp, ByteView data) {
    const VoiceFrame frame{index, timestamp, Time::Delta(), data};
    if (IsServer())
        RpcReceiveFrame(frame);
    else
        CmdRelayFrame(frame);
}

void VoiceNetProvider::ServerRelayFrame(VoiceFrame frame) {
    if (!frame.IsValid()) return;
    frame.additionalLatency += Time::Delta();
    // The host's own client hears it here, with its delay as the wire would have carried it, instead of taking it
    // back out of its link after the frame's receiving.
    if (!RpcReceiveFrame.CallButHost(frame)) return;
    frame.additionalLatency = VoiceFrame::DelayOf(VoiceFrame::DelayByte(frame.additionalLatency));
    ReceiveFrame(frame);
}

void VoiceNetProvider::ReceiveFrame(VoiceFrame frame) {
    if (!frame.IsValid() || !tovVc) return;
    const float latency = IsServer() ? frame.additionalLatency - Time::Delta() : frame.additionalLatency;
    tovVc->ReceiveFrame(frame.index, frame.timestamp, latency, frame.data);
}

} // namespace Roviraz
