/*
 * Moves a model's bones between the animator's control and physics, and reports hard landings. The
 * bones are gathered once; ApplyState then sets the animator, bodies, colliders and network
 * transforms from the three flags isRagdoll, isOnServer and forceDisableNetworkTransforms, so a
 * changed flag has no effect until it runs. An impact goes from a bone's listener through
 * NotifyRagdollCollision to the owner above, which passes it on to be played.
 */
#include "player/ragdoll_handler.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

constexpr Vec3 HalfHeight{1, 0.5f, 1};

} // namespace

const std::vector<Ref<Rigidbody>>& RagdollHandler::Rigidbodies() {
    FindBones();
    return ragdollRigidbodies;
}

void RagdollHandler::EnableRagdoll(bool isServer, Vec3 impulse, Vec3 linearVelocity) {
    if (isRagdoll) return DebugLog("EnableRagdoll called but already ragdolled.");
    FindBones();
    // The exchange lets this happen at the first knockdown on the server alone; later ones would
    // otherwise give each bone another listener.
    if (isServer && !std::exchange(didFirstRagdollOnServer, true))
        for (Collider* collider : ragdollColliders)
            collider->Object().Add<RagdollImpactListener>(*this, impactThreshold);

    isRagdoll = true;
    isOnServer = isServer;
    ApplyState();
    // Must follow ApplyState: until then the bodies are kinematic, and forces do not move those.
    if (isServer) ServerApplyImpulse(impulse, linearVelocity);
    DebugLog("Ragdoll ENABLED (isServer={}).", isServer ? "True" : "False");
}

void RagdollHandler::DisableRagdoll() {
    if (!isRagdoll) return DebugLog("DisableRagdoll called but not ragdolled.");
    isRagdoll = false;
    // The bodies turn kinematic before the poses are written, so that physics cannot carry the
    // bones away from them.
    ApplyState();
    for (const auto& [bone, local] : boneStartPoses)
        if (bone) bone->SetLocalPose(local);
    if (animator) animator->Rebind();
    DebugLog("Ragdoll DISABLED.");
}

void RagdollHandler::SetForceDisableNetworkTransforms(bool force) {
    // The flag is stored even while the body is animated, and the next EnableRagdoll then applies
    // it.
    if (std::exchange(forceDisableNetworkTransforms, force) == force || !isRagdoll) return;
    ApplyState();
    if (force || isOnServer) return;
    // Limbs are sent as rotations alone, so any stretch that they got here would stay.
    for (const auto& [bone, local] : boneStartPoses)
        if (bone && bone != ragdollRoot) bone->SetLocalPosition(local.position);
}

void RagdollHandler::ServerApplyImpulse(Vec3 impulse, Vec3 linearVelocity) {
    for (Rigidbody* body : ragdollRigidbodies) {
        // VelocityChange ignores mass, so all bones gain the same speed, whereas an impulse moves
        // a light limb faster than a heavy one.
        body->AddForce(linearVelocity, ForceMode::VelocityChange);
        body->AddForce(impulse, ForceMode::Impulse);
    }
}

void RagdollHandler::ServerFishFlop(float magnitude) {
    for (Rigidbody* body : ragdollRigidbodies)
        body->AddForce(Random::InsideUnitSphere() * HalfHeight * magnitude, ForceMode::Impulse);
}

void RagdollHandler::ServerFishFlopWithVector(float magnitude, Vec3 vector) {
    ServerApplyImpulse(vector * HalfHeight * magnitude);
}

void RagdollHandler::NotifyRagdollCollision(Vec3 point) {
    // One cooldown serves all the bones, so several limbs that land together make one report.
    if (!didFirstRagdollOnServer || !groundHitSound || Time::Now() - lastImpactTime < impactCooldown) return;
    lastImpactTime = Time::Now();
    if (auto* owner = Object().GetInParent<RagdollOwner>()) owner->ServerForwardRagdollCollision(point);
}

void RagdollHandler::PlayRagdollCollisionSounds(Vec3 point) {
    if (!audioSource || !groundHitSound) return;
    audioSource->Object().SetPosition(point);
    audioSource->pitch = Random::Range(pitchRange.x, pitchRange.y);
    audioSource->PlayOneShot(groundHitSound);
}

/// Not only from `OnCreate`: a player's unused body may be knocked down before it was ever active.
void RagdollHandler::FindBones() {
    // Set before the root is checked, so a missing root is logged once and the lists stay empty.
    if (std::exchange(hasFoundBones, true)) return;
    if (!ragdollRoot) return Log::Error("Ragdoll root not assigned.");

    for (Collider* collider : ragdollRoot->GetAllInChildren<Collider>(Inactive::Include))
        ragdollColliders.emplace_back(collider);
    for (Rigidbody* body : ragdollRoot->GetAllInChildren<Rigidbody>(Inactive::Include)) {
        SceneObject& bone = body->Object();
        ragdollRigidbodies.emplace_back(body);
        boneStartPoses.push_back({bone, bone.LocalPose()});
        if (auto* transform = bone.Get<NetworkTransform>()) networkTransforms.emplace_back(transform);
    }
    DebugLog("Cached start poses for {} bones under ragdollRoot.", boneStartPoses.size());
    ApplyState();
}

void RagdollHandler::ApplyState() {
    if (animator) animator->SetEnabled(!isRagdoll);
    for (Component* extra : extraComponentsToDisable)
        if (extra) extra->SetEnabled(!isRagdoll);
    // A fallen body is simulated on the server, and kinematic on a client, where the network
    // transforms move it. A client that carries it simulates it with those transforms off, as they
    // would fight its physics.
    const bool isSimulated = isRagdoll && (isOnServer || forceDisableNetworkTransforms);
    for (Rigidbody* body : ragdollRigidbodies) body->SetKinematic(!isSimulated);
    for (Collider* collider : ragdollColliders) collider->SetEnabled(isRagdoll);
    for (NetworkTransform* transform : networkTransforms)
        transform->SetEnabled(isRagdoll && !forceDisableNetworkTransforms);
}

void RagdollImpactListener::OnCollisionEnter(const Collision& collision) {
    if (handler && Length(collision.relativeVelocity) > threshold) handler->NotifyRagdollCollision(collision.point);
}

} // namespace Roviraz
