/*
 * Batches poses into one reliable and one unreliable message at a time. Add gives a transform its
 * place in the order but lists it nowhere; Wake puts it into `awake`, and Collect drops it once it
 * is quiet. While Collect walks, `isWalking` makes Remove empty a place instead of erasing it and
 * makes Wake use `woken`, so indices into `awake` hold. Receive unpacks an arriving message and
 * touches none of this state.
 */
#include "replication/pose_stream.hpp"

#include "replication/link.hpp"
#include "replication/messages.hpp"
#include "replication/net_directory.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {

void PoseStream::Add(NetworkTransform& transform) {
    // Orders start at 1, so 0 means outside the stream. A second Add keeps the place; leaving and
    // joining again gives a new one at the end.
    if (transform.streamOrder == 0) transform.streamOrder = ++joined;
}

void PoseStream::Remove(NetworkTransform& transform) {
    if (transform.streamOrder == 0) return;
    transform.streamOrder = 0;
    if (!std::exchange(transform.isListedAwake, false)) return;
    for (std::vector<Member>* list : {&awake, &woken}) {
        const auto found = std::ranges::find(*list, &transform, &Member::transform);
        if (found == list->end()) continue;
        // A walk drops the emptied place as it passes it.
        if (isWalking)
            found->transform = nullptr;
        else
            list->erase(found);
    }
}

void PoseStream::Wake(NetworkTransform& transform) {
    if (transform.streamOrder == 0 || std::exchange(transform.isListedAwake, true)) return;
    Member member{transform.streamOrder, &transform};
    if (isWalking) return woken.push_back(std::move(member));
    Insert(std::move(member));
}

void PoseStream::Insert(Member member) {
    const auto place = std::ranges::upper_bound(awake, member.order, {}, &Member::order);
    awake.insert(place, std::move(member));
}

void PoseStream::Collect(const std::function<void(const NetWriter&, Channel)>& send) {
    // With one more pose it still fits the smallest datagram.
    constexpr size_t FullMessage = 1000;
    const auto tick = static_cast<uint64_t>(world.clocks.unscaled / Tick);
    const bool onBeat = std::exchange(lastTick, tick) != tick;
    // With a Tick of 0.05, times 1.02 and 1.04 both fall in tick 20, and 1.06 in tick 21 starts a
    // beat. A frame that skips several ticks still counts as one beat.
    beats += onBeat;
    // Between the beats only a teleport leaves: without one waiting, no transform has anything to say.
    if (!std::exchange(teleportsWait, false) && !onBeat) return;

    std::array<NetWriter, 2> messages;
    const auto post = [&](Channel channel) {
        NetWriter& message = messages[static_cast<size_t>(channel)];
        if (message.Size() > 0) send(message, channel);
        message.Clear();
    };
    // Only the awake are walked: a quiet transform has no teleport waiting and nothing due, so it would say nothing.
    isWalking = true;
    // Compacts in place: kept members slide down over the dropped ones, in unchanged order, which
    // Insert's binary search relies on.
    size_t kept = 0;
    for (size_t next = 0; next < awake.size(); ++next) {
        NetworkTransform* transform = awake[next].transform;
        if (!transform) continue;
        const bool isDue = onBeat && beats % transform->BeatsPerPose() == 0;
        const auto update = transform->NextUpdate(isDue);
        // A teleport that NextUpdate left pending raises the flag again, so the next Collect walks
        // even off the beat.
        teleportsWait |= transform->pendingTeleport.has_value();
        if (transform->isQuiet)
            transform->isListedAwake = false;
        else if (kept++ != next)
            awake[kept - 1] = std::move(awake[next]);
        if (!update) continue;
        const Channel channel = update->kind == PoseUpdate::Kind::Moving ? Channel::Unreliable : Channel::Reliable;
        NetWriter& message = messages[static_cast<size_t>(channel)];
        if (message.Size() == 0) message.Write(PosesHeader::Id);
        message.Write(*update);
        if (message.Size() >= FullMessage) post(channel);
    }
    awake.resize(kept);
    // Cleared before the woken are inserted and the last messages sent, so from here on Remove and
    // Wake edit `awake` directly.
    isWalking = false;
    for (Member& member : woken)
        if (member.transform) Insert(std::move(member));
    woken.clear();
    post(Channel::Reliable);
    post(Channel::Unreliable);
}

void PoseStream::Receive(NetReader& reader, const Link& link, const Connection* sender) const {
    while (reader.Remaining() > 0) {
        // Reset per pose, so that one non-finite pose does not cost those after it.
        reader.sawNaN = reader.sawInfinity = false;
        const auto update = reader.Read<PoseUpdate>();
        if (reader.Failed() || reader.SawNonFinite()) continue;
        if (auto* transform = dynamic_cast<NetworkTransform*>(reader.directory->Find(update.netId, update.component)))
            transform->Receive(update, link.BatchTime(), sender);
    }
}

} // namespace Roviraz
