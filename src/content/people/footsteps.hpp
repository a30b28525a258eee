#pragma once

#include <functional>

#include "content/people/person.hpp"

namespace Roviraz {

class TovPlayerFeetAudio;

/// The sounds of somebody's feet, on a new child of `root`. Travellers need the same ones, or a smuggler is heard.
TovPlayerFeetAudio& AddFeet(SceneObject& root);

/// Sounds a step whenever that body's animation puts a foot down, unless `isOnGround` is given and says no.
void SoundFootfalls(const Person& person, TovPlayerFeetAudio& feet, std::function<bool()> isOnGround = {});

} // namespace Roviraz
