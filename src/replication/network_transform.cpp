/*
 * Carries poses between peers: the driving side samples its object and hands out updates, and the
 * other sides buffer what arrives and play it back a little late. NextUpdate compares the object
 * with lastSent, and falls quiet once a resting pose has gone out, until Wake. Receive filters by
 * epoch and time, Remember queues the pose, and OnUpdate blends between queued snapshots. The
 * epoch counts teleports, so that poses from before a jump can be told from those after it.
 */
#include "replication/network_transform.hpp"

#include "replication/network_client.hpp"
#include "replication/network_server.hpp"
#include "replication/pose_stream.hpp"

namespace Roviraz {
namespace {

using Kind = PoseUpdate::Kind;

constexpr size_t MostSnapshots = 32;
// Serves for scale as well as position; for rotation, any angle above zero counts as movement.
constexpr float StillMetres = 0.002f;
constexpr double LongestJitterMargin = 0.15;

} // namespace

bool NetworkTransform::IsDriver() const {
    if (drivenBy == DrivenBy::Owner && IsOwned()) return true;
    return IsServer() && (drivenBy == DrivenBy::Host || !Owner());
}

void NetworkTransform::Teleport() {
    if (!IsDriver() && !IsServer()) return;
    // Two steps put the host ahead of a teleport that the owner has made at the same moment.
    if (!pendingTeleport) epoch += IsDriver() ? 1 : 2;
    // A driver ignores every incoming kind but Imposed, so the host needs that one to move an
    // object that its owner drives.
    pendingTeleport = IsDriver() ? Kind::Teleport : Kind::Imposed;
    Wake();
    GetWorld().Service<PoseStream>().NoteTeleport();
    snapshots.clear();
}

void NetworkTransform::JoinTheAwake() {
    GetWorld().Service<PoseStream>().Wake(*this);
}

void NetworkTransform::OnEnable() {
    PoseStream& stream = GetWorld().Service<PoseStream>();
    // Must come before Wake, which does not list a transform while streamOrder is 0.
    stream.Add(*this);
    Object().AddWatcher(*this);
    Wake();
    if (IsDriver()) return Teleport();
    if (pendingTeleport) stream.NoteTeleport();
    // A pose that came in late, after this was last switched off, would show for a moment before the new ones.
    constexpr double Stale = 1;
    if (const Link* source = snapshots.empty() ? nullptr : Source())
        std::erase_if(snapshots, [&](const Snapshot& kept) { return kept.time < source->RemoteTime() - Stale; });
}

void NetworkTransform::OnDisable() {
    GetWorld().Service<PoseStream>().Remove(*this);
    Object().RemoveWatcher(*this);
    isQuiet = false;
    snapshots.clear();
}

void NetworkTransform::OnStartServer() {
    lastSent = Capture();
    // The spawn state carries the pose itself, so NextUpdate has nothing to add until the object
    // moves.
    lastSent.isResting = true;
    Wake();
}

void NetworkTransform::OnStartAuthority() {
    if (drivenBy == DrivenBy::Owner) snapshots.clear();
}

void NetworkTransform::OnUpdate() {
    // Most are driven here and glide nowhere; a pose that comes in wakes one.
    if (snapshots.empty()) return SetResting(true);
    const Link* source = Source();
    if (!source || IsDriver()) return snapshots.clear();

    // Two poses behind, so that one lost packet is not seen.
    const double time = source->RemoteTime() - 2 * sendInterval - std::min(2 * source->Jitter(), LongestJitterMargin);
    while (snapshots.size() > 1 && snapshots[1].time <= time) snapshots.erase(snapshots.begin());
    const Snapshot& from = snapshots[0];
    if (snapshots.size() == 1 || time <= from.time) return Show(from);
    const Snapshot& to = snapshots[1];
    // With an interval of 0.05, jitter of 0.01 and a remote time of 10.00, the pose shown is that
    // of 9.88; between snapshots at 9.85 and 9.90, t is 0.6. The loop and the check above leave
    // from.time < time < to.time, so the divisor is positive.
    const auto t = static_cast<float>((time - from.time) / (to.time - from.time));
    Show({time,
          {Lerp(from.pose.position, to.pose.position, t), Slerp(from.pose.rotation, to.pose.rotation, t)},
          Lerp(from.scale, to.scale, t)});
}

void NetworkTransform::WriteSpawnState(NetWriter& writer) const {
    writer.Write(epoch, IsRunning());
    if (IsRunning()) writer.Write(Describe(Kind::Resting));
}

void NetworkTransform::ReadSpawnState(NetReader& reader) {
    epoch = reader.Read<uint8_t>();
    if (!reader.Read<bool>()) return;
    // Cleared so that the check after the read judges this pose's numbers alone.
    reader.sawNaN = reader.sawInfinity = false;
    const auto update = reader.Read<PoseUpdate>();
    if (reader.Failed() || reader.SawNonFinite()) return;
    lastSent = Merge(update, Source()->BatchTime());
    Wake();
    Show(lastSent);
    Remember(lastSent);
}

// At least one beat, even for an interval of zero.
uint64_t NetworkTransform::BeatsPerPose() const {
    return std::max(RoundToInt(sendInterval / PoseStream::Tick), 1);
}

std::optional<PoseUpdate> NetworkTransform::NextUpdate(bool isDue) {
    // The host passes on what an owner sends as it shows it.
    if ((isQuiet && !pendingTeleport) || (!isDue && !pendingTeleport) || !IsSpawned() || !(IsServer() || IsDriver()))
        return std::nullopt;
    const bool hasMoved = HasMovedSince(lastSent);
    // Rest is told once: the first due beat without movement still sends a Resting pose, and the
    // next one ends here.
    if (!pendingTeleport && !hasMoved && lastSent.isResting) {
        // Read, so that the next move of the object or of one above it is heard.
        Object().PoseVersion();
        isQuiet = true;
        return std::nullopt;
    }

    const Snapshot now = Capture();
    // A driver's jump of 12 metres, with the default limit of 10, goes out as a teleport instead
    // of a glide. This must precede the exchange below, which takes the pending kind, and
    // Describe, which reads the raised epoch.
    if (syncPosition && IsDriver() && Distance(now.pose.position, lastSent.pose.position) > teleportDistance)
        Teleport();
    const Kind kind = std::exchange(pendingTeleport, std::nullopt).value_or(hasMoved ? Kind::Moving : Kind::Resting);
    lastSent = now;
    lastSent.isResting = kind != Kind::Moving;
    return Describe(kind);
}

PoseUpdate NetworkTransform::Describe(Kind kind) const {
    const Snapshot now = Capture();
    PoseUpdate update{NetId(), ComponentIndex(), epoch, kind};
    if (syncPosition) update.position = now.pose.position;
    if (syncRotation) update.rotation = now.pose.rotation;
    if (syncScale) update.scale = now.scale;
    return update;
}

void NetworkTransform::Receive(const PoseUpdate& update, double sentAt, const Connection* sender) {
    // Only the current owner of an owner-driven object may send poses to the host; a null sender
    // skips this check.
    if (sender && (drivenBy != DrivenBy::Owner || !IsOwnedBy(*sender))) return;
    const Snapshot snapshot = Merge(update, sentAt);
    if (IsDriver()) {
        if (update.kind != Kind::Imposed) return;
        epoch = update.epoch;
        return Show(snapshot);
    }

    // A reliable pose from the host is never stale by its count: it may have teleported any number of times unheard.
    const auto teleportsAhead = static_cast<int8_t>(update.epoch - epoch);
    const bool isNewer = sentAt >= newestReceived;
    // The difference wraps with the byte: epoch 1 arriving at 255 is two ahead, not 254 behind. An
    // owner's pose from before a teleport is dropped whatever its time.
    if (teleportsAhead < 0 && (sender || !isNewer)) return;
    if (teleportsAhead == 0 && !isNewer && !snapshots.empty()) return;
    newestReceived = sentAt;
    if (teleportsAhead != 0) {
        epoch = update.epoch;
        snapshots.clear();
        if (IsRunning()) Show(snapshot);
        // The host passes the jump on under the epoch just adopted. Calling Teleport here would
        // raise the epoch again and put the host ahead of the owner, whose next poses would then
        // be dropped.
        if (IsServer() && !pendingTeleport) {
            pendingTeleport = Kind::Teleport;
            Wake();
            GetWorld().Service<PoseStream>().NoteTeleport();
        }
    }
    Remember(snapshot);
}

void NetworkTransform::Remember(Snapshot snapshot) {
    SetResting(false);
    if (!snapshots.empty()) {
        Snapshot& last = snapshots.back();
        // It stood still until just before this pose, not since the last one.
        if (last.isResting && snapshot.time - last.time > 1.5 * sendInterval) {
            // After resting at 10.0, a pose at 12.0 with an interval of 0.05 gets a copy of the
            // resting one at 11.95, so the glide takes 0.05 seconds and not two.
            Snapshot setOff = last;
            setOff.time = snapshot.time - sendInterval;
            snapshots.push_back(setOff);
        } else if (snapshot.time <= last.time) {
            snapshots.pop_back();
        }
    }
    snapshots.push_back(snapshot);
    while (snapshots.size() > MostSnapshots) snapshots.erase(snapshots.begin());
}

NetworkTransform::Snapshot NetworkTransform::Capture() const {
    return {0, worldSpace ? Object().WorldPose() : Object().LocalPose(), Object().LocalScale()};
}

// Parts that the update leaves out are filled from the object as it stands now.
NetworkTransform::Snapshot NetworkTransform::Merge(const PoseUpdate& update, double time) const {
    const Snapshot now = Capture();
    return {time,
            {update.position.value_or(now.pose.position), update.rotation.value_or(now.pose.rotation)},
            update.scale.value_or(now.scale),
            update.kind != Kind::Moving};
}

void NetworkTransform::Show(const Snapshot& snapshot) {
    SceneObject& target = Object();
    // Both at once, which is what setting one and then the other comes to.
    if (syncPosition && syncRotation) {
        worldSpace ? target.SetPose(snapshot.pose) : target.SetLocalPose(snapshot.pose);
        if (syncScale) target.SetLocalScale(snapshot.scale);
        return;
    }
    if (syncPosition)
        worldSpace ? target.SetPosition(snapshot.pose.position) : target.SetLocalPosition(snapshot.pose.position);
    if (syncRotation)
        worldSpace ? target.SetRotation(snapshot.pose.rotation) : target.SetLocalRotation(snapshot.pose.rotation);
    if (syncScale) target.SetLocalScale(snapshot.scale);
}

bool NetworkTransform::HasMovedSince(const Snapshot& earlier) const {
    const Snapshot now = Capture();
    return (syncPosition && Distance(now.pose.position, earlier.pose.position) > StillMetres) ||
           (syncRotation && Angle(now.pose.rotation, earlier.pose.rotation) > 0) ||
           (syncScale && Distance(now.scale, earlier.scale) > StillMetres);
}

// The link whose clock stamps the incoming poses: the client's own, or on the host the owner's.
// Null on the host without an owner, where nothing is interpolated.
const Link* NetworkTransform::Source() const {
    if (!IsServer()) return GetWorld().Service<NetworkClient>().GetLink();
    return Owner() ? &NetworkServer::LinkOf(*Owner()) : nullptr;
}

} // namespace Roviraz
