#include "replication/pose_stream.hpp"

#include "replication/link.hpp"
#include "replication/messages.hpp"
#include "replication/net_directory.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {

void PoseStream::Collect(const std::function<void(const NetWriter&, Channel)>& send) {
    // With one more pose it still fits the smallest datagram.
    constexpr size_t FullMessage = 1000;
    const auto tick = static_cast<uint64_t>(world.clocks.unscaled / Tick);
    const bool onBeat = std::exchange(lastTick, tick) != tick;
    beats += onBeat;
    // Between the beats only a teleport leaves: without one waiting, no transform has anything to say.
    if (!std::exchange(teleportsWait, false) && !onBeat) return;

    std::array<NetWriter, 2> messages;
    const auto post = [&](Channel channel) {
        NetWriter& message = messages[static_cast<size_t>(channel)];
        if (message.Size() > 0) send(message, channel);
        message.Clear();
    };
    for (NetworkTransform* transform : transforms) {
        const bool isDue = onBeat && beats % transform->BeatsPerPose() == 0;
        const auto update = transform->NextUpdate(isDue);
        teleportsWait |= transform->pendingTeleport.has_value();
        if (!update) continue;
        const Channel channel = update->kind == PoseUpdate::Kind::Moving ? Channel::Unreliable : Channel::Reliable;
        NetWriter& message = messages[static_cast<size_t>(channel)];
        if (message.Size() == 0) message.Write(PosesHeader::Id);
        message.Write(*update);
        if (message.Size() >= FullMessage) post(channel);
    }
    post(Channel::Reliable);
    post(Channel::Unreliable);
}

void PoseStream::Receive(NetReader& reader, const Link& link, const Connection* sender) const {
    while (reader.Remaining() > 0) {
        reader.sawNaN = reader.sawInfinity = false;
        const auto update = reader.Read<PoseUpdate>();
        if (reader.Failed() || reader.SawNonFinite()) continue;
        if (auto* transform = dynamic_cast<NetworkTransform*>(reader.directory->Find(update.netId, update.component)))
            transform->Receive(update, link.BatchTime(), sender);
    }
}

} // namespace Roviraz
