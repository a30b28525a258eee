#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace Roviraz {

class SceneObject;

/// Hears that a transform has moved, so that thousands of them need not be polled.
class PoseWatcher {
public:
    /// Called once between two readings of the world pose, in the middle of the change: only take a note.
    virtual void OnPoseChanged() = 0;

protected:
    ~PoseWatcher() = default;
};

/// Owes transforms their local poses, and works them out only once one of them is read or changed, so that what is
/// posed every frame but seldom looked at costs little. A transform asks for its pose only while it is stale.
class PoseSource {
public:
    /// Sets the local pose of the transform that it numbered so, if it owes it one.
    virtual void Settle(uint16_t transform) = 0;

protected:
    ~PoseSource() = default;
};

/// The spatial half of a `SceneObject`: its pose under its parent, and the world pose that follows from it.
class Transform {
public:
    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return children; }

    Vec3 LocalPosition() const { return Local().position; }
    Quat LocalRotation() const { return Local().rotation; }
    Vec3 LocalScale() const { return Local().scale; }
    Pose LocalPose() const { return {Local().position, Local().rotation}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(const Pose& pose);
    /// The same as setting the pose and then the scale.
    void SetLocalPose(const Pose& pose, Vec3 scale);

    Vec3 Position() const { return Resolved().position; }
    Quat Rotation() const { return Resolved().rotation; }
    /// The product of the scales up to the root; a skew from turning under an uneven scale is ignored.
    Vec3 Scale() const { return Resolved().scale; }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Mat4 Matrix() const;
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Differs from its last reading whenever this or a parent has been moved, turned or scaled since. Never 0.
    uint32_t PoseVersion() const {
        Resolved();
        return version;
    }
    void AddWatcher(PoseWatcher& watcher) { watchers.push_back(&watcher); }
    void RemoveWatcher(PoseWatcher& watcher) { std::erase(watchers, &watcher); }

    /// For a walk that moves one transform after another: asks the memory for the lines that setting the pose reads
    /// of this one, and then, once they are in, for its lists of watchers and children and for what they point at,
    /// so that each move does not wait for them in turn. Each reads only what the one before it asked for.
    void FetchForMove() const {
        const auto* lines = reinterpret_cast<const char*>(this);
        for (int line = 0; line < 3; ++line) __builtin_prefetch(lines + 64 * line);
    }
    void FetchWatchersAndChildren() const {
        if (!watchers.empty()) __builtin_prefetch(watchers.data());
        if (freshChildren > 0) __builtin_prefetch(children.data());
    }
    void FetchWhatIsTold() const {
        for (const PoseWatcher* watcher : watchers) __builtin_prefetch(watcher);
        if (freshChildren > 0)
            for (const SceneObject* child : children) __builtin_prefetch(child);
    }

    /// Whether the world pose has been worked out since the last change, so that a child or a watcher may hold it.
    bool IsResolved() const { return !stale; }
    /// What this transform asks for its local pose, by the number that it gave, while stale, before anyone reads or
    /// changes it. Null for none.
    PoseSource* GetPoseSource() const { return poseSource; }
    void SetPoseSource(PoseSource* source, uint16_t number) {
        poseSource = source;
        poseNumber = number;
    }

protected:
    void AttachTo(SceneObject* newParent, bool keepWorldPose);

private:
    // In the order of use: marking stale reads the flags, the children and the watchers, and nothing else, so they
    // come first and share a cache line where they can; the flag is also read whenever the local pose is set, and most
    // transforms are set far more often than they are read.
    mutable bool stale = true;
    /// Which of the first eight children were fresh when this was last marked stale. The same ones are mostly fresh
    /// again the next time, and found so, the walk reads no stale sibling beside them.
    uint8_t freshAtLastMark = 0;
    uint16_t poseNumber = 0;
    /// At least the number of children that are not stale (more after a child is freed), so that marking this one
    /// stale can stop short of those that are.
    mutable uint32_t freshChildren = 0;

protected:
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;

public:
    /// A pose with its scale, under a parent or in the world.
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    /// The local placement and the world one, for those that follow a chain of transforms through poses that they
    /// have yet to set, and must come to what setting them and reading them again would give.
    const Placement& LocalPlacement() const { return Local(); }
    const Placement& WorldPlacement() const { return Resolved(); }
    /// The world placement that reading it would give, worked out without keeping it, for a reader that comes to a
    /// chain once between two of its moves: what it leaves stale, moving the chain again need not mark.
    Placement UnkeptWorldPlacement() const { return stale ? WorkOutUnkept() : resolved; }
    /// Where a local placement lies in the world under its parent's placement there.
    static Placement Under(const Placement& above, const Placement& local) {
        return {above.position + above.rotation * (local.position * above.scale), above.rotation * local.rotation,
                above.scale * local.scale};
    }
    /// The local rotation that a transform holds once it is set to a rotation other than its own.
    static Quat KeptRotation(Quat rotation) {
        // Rotations that are multiplied up frame after frame would otherwise drift into a scale.
        const bool isUnit = std::abs(glm::dot(rotation, rotation) - 1) < 1e-5f;
        return isUnit ? rotation : Normalized(rotation);
    }

private:
    std::vector<PoseWatcher*> watchers;
    // The world pose and its version fill the next line, so that reading a transform that is already worked out
    // touches two lines; what setting it reads, the local pose and where an owed one comes from, has the third.
    mutable uint32_t version = 0;
    mutable Placement resolved;
    // Where the next line begins in a scene object, whose transform follows its 8-byte lifeline.
    [[maybe_unused]] std::byte beforeTheThirdLine[12]{};
    PoseSource* poseSource = nullptr;
    Placement local;

    void TakeOwedPose() const {
        // The source lies on the line of the local pose, which the caller reads next: most transforms have none, and
        // then the flags' line is not read for it.
        if (poseSource && stale) poseSource->Settle(poseNumber);
    }
    const Placement& Local() const {
        TakeOwedPose();
        return local;
    }

    const Placement& Resolved() const {
        if (stale) Resolve();
        return resolved;
    }
    void Resolve() const;
    Placement WorkOutUnkept() const;
    void MarkStale();
    bool MarkFreshAsAtLastMark();
    void MarkChildren();
};

} // namespace Roviraz
