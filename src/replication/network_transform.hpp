#pragma once

#include "replication/net_component.hpp"
#include "replication/pose_update.hpp"

namespace Roviraz {

class Link;

/// Carries its object's pose from the peer that drives it to the others, where it glides a moment behind. Each peer
/// switches its own copy: disabled, it neither sends nor moves its object; enabled again, it starts with a teleport.
class NetworkTransform final : public NetComponent, private PoseWatcher {
public:
    enum class DrivenBy { Host, Owner };

    static constexpr int ExecutionOrder = -1000;

    /// The host drives an object without an owner either way.
    DrivenBy drivenBy = DrivenBy::Host;
    bool syncPosition = true;
    bool syncRotation = true;
    bool syncScale = false;
    /// Off: the pose under the parent travels.
    bool worldSpace = false;
    /// Seconds between poses while moving, in steps of 0.05.
    float sendInterval = 0.05f;

private:
    struct Snapshot {
        double time = 0;
        Pose pose;
        Vec3 scale{1};
        bool isResting = false;
    };

    // What the update and the stream's walk read of each transform every frame or beat lies on one cache line with the
    // settings above; only a transform that moves or sends reads what lies further on.
    /// It has said that it rests, and neither its object nor one above it has moved since: nothing is due from it.
    bool isQuiet = false;
    /// Among the stream's awake transforms, which it must be while it is in the stream and not quiet.
    bool isListedAwake = false;
    std::optional<PoseUpdate::Kind> pendingTeleport;
    std::vector<Snapshot> snapshots;

public:
    /// A longer way between two poses is taken for a teleport.
    float teleportDistance = 10;

    explicit NetworkTransform(DrivenBy driver = DrivenBy::Host) : drivenBy(driver) {}

    /// Whether this peer decides the pose.
    bool IsDriver() const;
    /// Call after moving the object: the others snap to the pose that it has at the end of this frame. On the host this
    /// overrules an owner too.
    void Teleport();

private:
    friend class PoseStream;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPoseChanged() override { Wake(); }
    void OnStartServer() override;
    void OnStartAuthority() override;
    void WriteSpawnState(NetWriter& writer) const override;
    void ReadSpawnState(NetReader& reader) override;

    uint64_t BeatsPerPose() const;
    std::optional<PoseUpdate> NextUpdate(bool isDue);
    PoseUpdate Describe(PoseUpdate::Kind kind) const;
    void Receive(const PoseUpdate& update, double sentAt, const Connection* sender);
    void Remember(Snapshot snapshot);
    Snapshot Capture() const;
    Snapshot Merge(const PoseUpdate& update, double time) const;
    void Show(const Snapshot& snapshot);
    bool HasMovedSince(const Snapshot& earlier) const;
    const Link* Source() const;
    /// It may have something to send again.
    void Wake() {
        isQuiet = false;
        // Its place in the order lies further on, and is read only to join.
        if (!isListedAwake && streamOrder != 0) JoinTheAwake();
    }
    void JoinTheAwake();

    uint8_t epoch = 0;
    /// Its place in the stream's order; 0 while it is not in the stream.
    uint64_t streamOrder = 0;
    Snapshot lastSent;
    double newestReceived = 0;
};

} // namespace Roviraz
