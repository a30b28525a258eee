#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

class AnimationRig;
class Interactor;
class TovPlayerController;

/// The point that a player's item is held at. It is the hand, except through that player's own eyes: a short arm would
/// hold the item out of sight and swing it with every step, so there it rides steadily in a corner of the view.
class ViewGrip final : public Component {
public:
    /// After the animation, and before the item is put here.
    static constexpr int ExecutionOrder = 400;

    Ref<TovPlayerController> controller;
    Ref<SceneObject> hand;
    /// What the hand reaches for, and the pivot that pitches it.
    Ref<SceneObject> armTarget;
    Ref<SceneObject> armPivot;
    /// From where the target lies about its pivot to where the item lies about the eye.
    Vec3 viewOffset;
    /// These push the item back toward the eye, so that it can be neither lost in them nor thrown from beyond them.
    LayerMask wallLayers;
    /// Whose item is held here. Outside the view the grip follows the hand only while that hand holds something,
    /// since nothing else reads it; without one it always follows.
    Ref<Interactor> holder;
    /// The rig that reaches the arm out for what the hand holds. In the view the arm is seen only while it reaches
    /// more than halfway, and with nothing held and no arm seen the grip is not placed either.
    Ref<AnimationRig> rig;
    static constexpr float ArmSeenAbove = 0.5f;

    /// Whether it has left the hand for the corner of the view.
    bool IsInView() const;

private:
    void OnLateUpdate() override;
};

} // namespace Roviraz
