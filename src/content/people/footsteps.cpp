#include "content/people/footsteps.hpp"

#include "content/sounds/body_sounds.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/scene_object.hpp"
#include "player/body/tov_player_feet_audio.hpp"

namespace Roviraz {
namespace {

/// In metres a second: slower is a shuffle that makes no sound, and faster is a run.
constexpr float SlowestHeard = 0.6f;
constexpr float SlowestRun = 7;
const AnimatorParameter Speed("Speed");

Tovrin::AudioClipPlayer& AddClips(SceneObject& feet, const BodySounds::Clips& clips, float volume, float range) {
    auto& source = feet.Add<AudioSource>(nullptr, volume);
    source.minDistance = 2;
    source.maxDistance = range;
    return feet.Add<Tovrin::AudioClipPlayer>(source, clips);
}

} // namespace

TovPlayerFeetAudio& AddFeet(SceneObject& root) {
    SceneObject& object = root.AddChild("Feet");
    auto& feet = object.Add<TovPlayerFeetAudio>();
    feet.walkPlayer = AddClips(object, BodySounds::WalkingSteps(), 0.2f, 12);
    feet.runPlayer = AddClips(object, BodySounds::RunningSteps(), 0.32f, 22);
    feet.jumpPlayer = AddClips(object, BodySounds::Jumps(), 0.35f, 25);
    feet.landPlayer = AddClips(object, BodySounds::Landings(), 1, 30);
    return feet;
}

void SoundFootfalls(const Person& person, TovPlayerFeetAudio& feet, std::function<bool()> isOnGround) {
    Animator& animator = *person.animator;
    animator.onEvent.Subscribe(&feet, [&feet, &animator, isOnGround](std::string_view event) {
        const float speed = animator.GetFloat(Speed);
        if (event != "Step" || speed < SlowestHeard || (isOnGround && !isOnGround())) return;
        speed < SlowestRun ? feet.WalkSfx() : feet.RunSfx();
    });
}

} // namespace Roviraz
