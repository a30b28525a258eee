#pragma once

#include "engine/animation/animator_controller.hpp"

namespace Roviraz {

class Animator;
class SceneObject;

/// The police dog's body as it has just been built: a chunky shepherd on the origin, facing +z, about a metre long.
struct DogBody {
    /// Holds the animator; a jump raises it.
    SceneObject* model;
    Animator* animator;
    SceneObject* head;
    /// Opens downward; its `mouth` is where a bite holds on.
    SceneObject* jaw;
    SceneObject* mouth;
};

/// One state for each of the dog's moods, named as they are, and chosen by the integer "AnimationID".
const AnimatorControllerPtr& DogController();
DogBody AddDogBody(SceneObject& parent);

} // namespace Roviraz
