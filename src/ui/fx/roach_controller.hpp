#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/layer_mask.hpp"

#include <optional>

namespace Roviraz {

class Rigidbody;

/// A roach that scuttles over whatever surface is near, until a player steps on it. Each peer has its own.
class RoachController final : public Component, public ContactListener {
public:
    /// In metres a second.
    float moveSpeed = 2;
    /// The share of a turn that is made in a second.
    float rotationSpeed = 180;
    float directionChangeInterval = 2;
    /// How far from a surface it keeps, and how far it looks for one.
    float stickDistance = 0.1f;
    float raycastDistance = 1;
    LayerMask surfaceLayerMask = LayerMask::All();
    AudioClipPtr squishSound;
    float soundVolume = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }

    Vec3 AlongSurface(Vec3 direction) const;
    void PickDirection();
    void StickToSurface(Pose& pose);
    void Move(Pose& pose) const;
    void AlignToSurface(Pose& pose) const;

    Ref<Rigidbody> rb;
    Vec3 currentDirection;
    float directionTimer = 0;
    /// None while it falls.
    std::optional<Vec3> surfaceNormal;
};

} // namespace Roviraz
