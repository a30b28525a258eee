/*
 * Plays a controller's states on a set of bones. Each Advance takes at most one transition, moves
 * the fade and the phase on, poses the bones and then raises the clip's events. Posing may be put
 * off: PoseBones records what the poses follow from in `posed` and marks a bone as owing, and
 * Settle works out that one bone when it is needed. Since a new state overwrites the start of the
 * fade, Enter first pays every owed pose, as does the destructor.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

template <class Self>
auto* Animator::FindParameter(Self& self, AnimatorParameter parameter) {
    using Found = decltype(&self.firstParameters[0]);
    for (size_t i = 0; i < self.parametersInside; ++i)
        if (self.firstParameters[i].name == parameter) return &self.firstParameters[i];
    // The rest are only kept once the first are full; a transition's condition often asks for one never set.
    if (self.parametersInside < self.firstParameters.size()) return Found{};
    const auto found = std::ranges::find(self.moreParameters, parameter, &Parameter::name);
    return found == self.moreParameters.end() ? Found{} : &*found;
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    if (Parameter* found = FindParameter(*this, parameter)) {
        found->value = value;
    } else if (parametersInside < firstParameters.size()) {
        // Slots are given up only all together, in Rebind, so `moreParameters` stays empty until
        // these are full. FindParameter's early return relies on that.
        firstParameters[parametersInside++] = {parameter, value};
    } else {
        moreParameters.push_back({parameter, value});
    }
}

float Animator::GetFloat(AnimatorParameter parameter) const {
    const Parameter* found = FindParameter(*this, parameter);
    return found ? found->value : 0;
}

float Animator::GetFloat(std::string_view name) const {
    // A name that nothing was ever named is no parameter of this animator.
    const std::optional<AnimatorParameter> parameter = AnimatorParameter::Find(name);
    return parameter ? GetFloat(*parameter) : 0;
}

void Animator::SetTrigger(std::string_view name) {
    // A peer can choose the name, so only those that some transition waits for are kept.
    const auto& ways = controller->transitions;
    if (std::ranges::find(ways, name, &AnimatorTransition::trigger) == ways.end()) return;
    // Setting a trigger twice before it is used still allows only one transition.
    if (std::ranges::find(triggers, name) == triggers.end()) triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers, name);
}

void Animator::CrossFade(std::string_view stateName, float fadeFraction, float startPhase) {
    const std::optional<size_t> found = controller->FindState(stateName);
    if (!found) return;
    const auto& motions = controller->states[*found].motions;
    // A fraction of 0.25 on a clip of 2 seconds fades for 0.5 seconds. A state without motions
    // counts as one second long.
    Enter(*found, fadeFraction * (motions.empty() ? 1 : motions.front().clip->length), startPhase);
}

bool Animator::IsInState(std::string_view nameOrTag) const {
    // Without the check for an empty name, it would match each state that has no tag.
    return CurrentState() == nameOrTag || (!nameOrTag.empty() && controller->states[state].tag == nameOrTag);
}

void Animator::Rebind() {
    parametersInside = 0;
    moreParameters.clear();
    triggers.clear();
    Enter(0, 0, 0);
}

void Animator::Advance(float seconds, bool poses) {
    // AnimationRig::Solve reads this and skips a frame without a new pose, so that it does not
    // bend its own result again.
    hasPosed = poses;
    // This comes before time moves on, so a clip that reaches its end in this call lets an `atEnd`
    // transition through in the next.
    TakeTransition();
    // A fade below 1 means that Enter was given more than 0 seconds, so the division is sound.
    if (fade < 1) fade = Clamp01(fade + seconds / fadeSeconds);

    const Mix mix = CurrentMix();
    const auto& motions = controller->states[state].motions;
    if (motions.empty()) {
        hasPlayedThrough = true;
        if (poses) PoseBones(mix);
        return;
    }
    const AnimationClip& first = *motions[mix.first].clip;
    const AnimationClip& second = *motions[mix.second].clip;
    const float from = phase;
    // Both motions share one phase, so their rates are blended: clips of 1 and 2 seconds at a
    // weight of 0.5 advance by 0.75 a second. A negative speed stands still.
    const float to = from + seconds * std::max(speed, 0.f) * Lerp(1 / first.length, 1 / second.length, mix.weight);
    hasPlayedThrough |= to >= 1;
    // Without looping the phase runs on past 1. Sampling clamps it to the last frame, and markers
    // already passed are not raised again.
    phase = first.loops ? to - std::floor(to) : to;
    if (poses) PoseBones(mix);
    // Events come last, so that when a handler enters another state, its new phase is not
    // overwritten here.
    RaiseEvents(mix.weight < 0.5f ? first : second, from, to);
}

void Animator::PrefetchOwnLines() const {
    constexpr size_t Line = 64;
    const auto* start = reinterpret_cast<const std::byte*>(this);
    for (size_t at = 0; at < sizeof(Animator); at += Line) __builtin_prefetch(start + at);
}

void Animator::PrefetchWhatItLeadsTo() const {
    // Whether the camera might see it reads the object's first two lines.
    const auto* object = reinterpret_cast<const std::byte*>(&Object());
    __builtin_prefetch(object);
    __builtin_prefetch(object + 64);
    __builtin_prefetch(marks.data());
    __builtin_prefetch(bones.data());
}

Animator::~Animator() {
    // Owed poses are worked out while the bones still have this animator as their source;
    // afterwards nobody could ask for them.
    PayOwedPoses();
    for (size_t i = 0; i < bones.size(); ++i)
        if (marks[i].isOwn && bones[i].object) bones[i].object->SetPoseSource(nullptr, 0);
}

void Animator::OnCreate() {
    for (const std::string& name : controller->bones) {
        SceneObject* object = name.empty() ? &Object() : Object().FindChild(name);
        // A name without an object still takes an entry, since `bones`, `marks` and the
        // controller's tracks share one index.
        bones.push_back(object ? Bone{object, object->LocalPose(), object->LocalScale()} : Bone{});
        BoneMarks& mark = marks.emplace_back();
        // Another animator's bone, or one named twice, is posed as it comes.
        if (!object || object->GetPoseSource()) continue;
        object->SetPoseSource(this, uint16_t(bones.size() - 1));
        mark.isOwn = true;
    }
}

void Animator::OnEnable() {
    GetWorld().Service<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    GetWorld().Service<AnimationSystem>().Remove(*this);
    // Disabling the component alone keeps its state and parameters.
    if (!Object().IsActiveInHierarchy()) Rebind();
}

void Animator::Enter(size_t newState, float seconds, float startPhase) {
    // This must precede the changes below: an owing bone's `shown` is out of date, and its owed
    // pose still needs the old `fadingFrom`.
    PayOwedPoses();
    state = newState;
    phase = startPhase;
    hasPlayedThrough = false;
    fadeSeconds = seconds;
    fade = seconds > 0 ? 0 : 1;
    // Fading from the pose on show, rather than from the old clip, lets one fade interrupt another without a jump.
    for (Bone& bone : bones) bone.fadingFrom = bone.shown;
}

void Animator::TakeTransition() {
    // The first exit whose conditions all hold wins, so their order matters. A trigger is used up
    // only by the exit that is taken.
    for (const auto& [way, to] : controller->indexes[state].exits) {
        if (way->atEnd && !hasPlayedThrough) continue;
        if (!way->trigger.empty() && std::ranges::find(triggers, way->trigger) == triggers.end()) continue;
        if (way->when && !way->when(*this)) continue;
        ResetTrigger(way->trigger);
        return Enter(to, way->fadeSeconds, 0);
    }
}

Animator::Mix Animator::CurrentMix() const {
    const auto& motions = controller->states[state].motions;
    if (motions.size() < 2) return {};
    const float value = GetFloat(controller->indexes[state].blend);
    // Expects motions in rising order of `at`. With motions at 0, 2 and 6 and a value of 3,
    // `second` stops at index 2 and the weight is (3 - 2) / (6 - 2) = 0.25.
    size_t second = 1;
    while (second + 1 < motions.size() && motions[second].at < value) ++second;
    return {second - 1, second, InverseLerp(motions[second - 1].at, motions[second].at, value)};
}

void Animator::PoseBones(const Mix& mix) {
    // A copy, because the phase and fade move on in advances that do not pose, while a pose
    // settled later must still be the one from this moment.
    posed = {state, mix, phase, fade};
    for (size_t i = 0; i < marks.size(); ++i) {
        BoneMarks& mark = marks[i];
        // A stale bone that is posed again before anyone reads it ends up with the last pose alone, as if posed each
        // time, so it only needs to know which pose that is.
        if (!mark.mayBeResolved) {
            mark.owesPose = true;
            continue;
        }
        mark.owesPose = false;
        Bone& bone = bones[i];
        if (!bone.object) continue;
        PoseBone(bone, i);
        // Only a bone of its own can be put off, because only for those does Settle reach this
        // animator. One that is already resolved has been seen, so it is posed at once next time.
        mark.mayBeResolved = !mark.isOwn || bone.object->IsResolved();
    }
}

void Animator::PoseBone(Bone& bone, size_t index) {
    const Mix& mix = posed.mix;
    const auto& tracks = controller->indexes[posed.state].tracks;
    // A bone that the motion has no track for gets an empty motion, which leaves it at rest.
    const auto sample = [&](size_t motion) {
        return motion < tracks.size() && !tracks[motion][index].empty()
                   ? SampleFrames(tracks[motion][index], posed.phase)
                   : BoneMotion{};
    };
    BoneMotion motion = sample(mix.weight > 0.99f ? mix.second : mix.first);
    // Close to either end one motion is used alone, which saves sampling the other.
    if (mix.weight > 0.01f && mix.weight <= 0.99f) motion = Blended(motion, sample(mix.second), mix.weight);
    // Kept even when no fade runs, as Enter starts the next fade from it.
    bone.shown = posed.fade < 1 ? Blended(bone.fadingFrom, motion, SmoothStep(posed.fade)) : motion;
    bone.object->SetLocalPose({bone.rest.position + bone.shown.offset, bone.rest.rotation * bone.shown.rotation},
                              bone.restScale * bone.shown.scale);
}

void Animator::Settle(uint16_t index) {
    BoneMarks& mark = marks[index];
    // The bone is about to be read or changed, and may be resolved after.
    mark.mayBeResolved = true;
    // The mark is cleared before posing, so a further call for this bone finds nothing owed.
    if (!std::exchange(mark.owesPose, false)) return;
    PoseBone(bones[index], index);
}

void Animator::PayOwedPoses() {
    for (size_t i = 0; i < marks.size(); ++i)
        if (std::exchange(marks[i].owesPose, false) && bones[i].object) PoseBone(bones[i], i);
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationClip::Marker& marker : clip.Markers()) {
        // A loop from 0.9 to 1.1 puts a marker at 0.05 due at 1.05, and raises it. The end is left
        // out, so a marker exactly on it waits for the next step instead of being raised twice.
        const float due = clip.loops && marker.phase < from ? marker.phase + 1 : marker.phase;
        if (from <= due && due < to) onEvent(marker.name);
    }
}

} // namespace Roviraz
