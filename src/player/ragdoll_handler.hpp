#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/contact.hpp"

namespace Roviraz {

class Animator;
class NetworkTransform;
class Rigidbody;

/// The networked body manager above a `RagdollHandler`: a player's or a traveller's.
class RagdollOwner {
public:
    /// A bone hit something hard; have every client call `PlayRagdollCollisionSounds`.
    virtual void ServerForwardRagdollCollision(Vec3 point) = 0;

protected:
    ~RagdollOwner() = default;
};

/// Switches one character model between animated and physical. The server simulates the bones. A client's are solid but
/// only follow the server's, unless that client is carrying the body.
class RagdollHandler final : public Component {
public:
    Ref<Animator> animator;
    Ref<SceneObject> ragdollRoot;
    /// Off while physical.
    std::vector<Ref<Component>> extraComponentsToDisable;

    /// Without it, impacts are not even reported.
    AudioClipPtr groundHitSound;
    Ref<AudioSource> audioSource;
    /// Metres a second, and seconds.
    float impactThreshold = 5;
    float impactCooldown = 0.3f;
    Vec2 pitchRange{0.95f, 1.05f};

    /// Whether the body is physical.
    bool IsActive() const { return isRagdoll; }
    /// Parents before children.
    const std::vector<Ref<Rigidbody>>& Rigidbodies();

    /// Only the server's bones take the impulse and the velocity, each bone the whole of both.
    void EnableRagdoll(bool isServer, Vec3 impulse = {}, Vec3 linearVelocity = {});
    /// Stands the model up in the pose that it was built in.
    void DisableRagdoll();
    /// A client that carries the body simulates it for itself, so that it does not trail its arms by a round trip.
    void SetForceDisableNetworkTransforms(bool force);
    bool ForcesNetworkTransformsOff() const { return forceDisableNetworkTransforms; }

    /// These three do nothing to an animated body.
    void ServerApplyImpulse(Vec3 impulse, Vec3 linearVelocity = {});
    /// Each bone gets its own random kick.
    void ServerFishFlop(float magnitude);
    /// Each bone gets the same kick, at half its height.
    void ServerFishFlopWithVector(float magnitude, Vec3 vector);

    void NotifyRagdollCollision(Vec3 point);
    void PlayRagdollCollisionSounds(Vec3 point);

private:
    struct BoneStartPose {
        Ref<SceneObject> bone;
        Pose local;
    };

    void OnCreate() override { FindBones(); }
    void FindBones();
    void ApplyState();

    bool hasFoundBones = false;
    bool isRagdoll = false;
    bool isOnServer = false;
    bool forceDisableNetworkTransforms = false;
    bool didFirstRagdollOnServer = false;
    double lastImpactTime = -1;
    std::vector<BoneStartPose> boneStartPoses;
    std::vector<Ref<Rigidbody>> ragdollRigidbodies;
    std::vector<Ref<Collider>> ragdollColliders;
    std::vector<Ref<NetworkTransform>> networkTransforms;
};

/// Reports the hard knocks of one bone, on the server.
class RagdollImpactListener final : public Component, public ContactListener {
public:
    RagdollImpactListener(RagdollHandler& owner, float speed) : handler(owner), threshold(speed) {}

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<RagdollHandler> handler;
    float threshold;
};

} // namespace Roviraz
