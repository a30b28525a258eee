#pragma once

#include <string>
#include <vector>

#include "content/people/skeleton.hpp"

namespace Roviraz {

class AnimationRig;
class Animator;
class SceneObject;

/// A body that has just been built, for a template to wire up. It has no colliders, and its renderers are on its bones.
struct Person {
    /// Holds the animator, the rigs and the hips.
    SceneObject* model;
    std::array<SceneObject*, Bone::Count> bones;
    /// See `PeopleController` for its states and parameters.
    Animator* animator;

    /// Brings the right hand to `ikTargetOffset`, a child of `armTarget`. Its weight starts at 0.
    AnimationRig* armRig;
    SceneObject* armTarget;
    SceneObject* ikTargetOffset;
    /// Holds both arms out towards `carryPoint`, for carrying a body. Its weight starts at 0.
    AnimationRig* carryRig;
    SceneObject* carryPoint;

    /// In the right palm, on the back, and on the belt's right side. Each is upright and faces forward while in use.
    SceneObject* holdPoint;
    SceneObject* backpackPoint;
    SceneObject* hipPoint;
    SceneObject* mouthPoint;
    /// A child of `model` that animation does not move.
    SceneObject* eyePoint;
};

/// One thing that an officer can wear, and the objects that show it.
struct OutfitItem {
    std::string name;
    std::vector<SceneObject*> objects;
};

/// The first item of each list is the standard uniform, and starts active.
struct Officer : Person {
    std::vector<OutfitItem> hats, facialHair, shirts, pants;
};

/// The bare skeleton with its animator, rigs and points, as a new child of `parent`.
Person AddPerson(SceneObject& parent, std::string name);
/// A traveller, or a smuggler: its `RandomNpcGenerator`, on the model, gives it a look from a seed.
Person AddTraveller(SceneObject& parent);
Officer AddOfficer(SceneObject& parent);

} // namespace Roviraz
