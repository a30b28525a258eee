#pragma once

#include "content/people/person.hpp"

namespace Roviraz {

class Template;

/// A player object under construction, for each feature to add its own components to.
///
///     root                position and scale; the capsule; nearly every component
///       Polar             the heading
///         Bob             the local player's eyes: Eye, and the booms of the third-person cameras
///         ...Shape        one for each body, under the objects that lean, bounce and flip it
///         ArmPivot        the pitch; what the right hand reaches for
struct PlayerParts {
    SceneObject& root;
    SceneObject& polar;
    /// The officer's model starts inactive.
    Person smuggler;
    Officer officer;
    /// The first-person camera's pitch pivot.
    SceneObject* eye = nullptr;
    /// Where the right hand of either body reaches.
    SceneObject* ikTargetOffset = nullptr;
    /// Where each body holds an item.
    SceneObject* smugglerGrip = nullptr;
    SceneObject* officerGrip = nullptr;
};

const Template& PlayerTemplate();
/// A camera without a body, for a developer who joins to watch.
const Template& SpectatorTemplate();

} // namespace Roviraz
