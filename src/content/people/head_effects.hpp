#pragma once

#include "content/people/person.hpp"

// What can hang over somebody's head. Each is a new, inactive object that follows the head.
namespace Roviraz {

class VoiceControlledIndicator;

/// Stars that circle.
SceneObject& AddDizzyStars(const Person& person);
/// Letters Z that circle lazily.
SceneObject& AddSleepyStars(const Person& person);
/// Bubbles that show that a spoken command was obeyed, or questioned. It stays active, its bubbles hidden.
VoiceControlledIndicator& AddCommandMarker(const Person& person);
/// Shows that they are talking.
SceneObject& AddSpeakerIcon(const Person& person);

} // namespace Roviraz
