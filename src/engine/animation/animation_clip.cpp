/*
 * Bakes keys, or a function of the phase, into tracks of evenly spaced frames while a clip is
 * built, so that sampling it only blends two neighbouring frames. Move, Turn, Scale and Animate
 * all pass a callback to EditFrames, which finds or creates the bone's track and runs the callback
 * on each of its frames. The first three write one part of the motion and can be combined on a
 * bone, while Animate overwrites whole frames and so has to come before them.
 */
#include "engine/animation/animation_clip.hpp"

namespace Roviraz {
namespace {

constexpr float FramesPerSecond = 40;
constexpr int FewestFrames = 25;

// Needs at least one key, in order of phase. Before the first key and after the last the value is
// held.
Vec3 ValueAt(const std::vector<AnimationClip::Key>& keys, float phase) {
    const auto next = std::ranges::upper_bound(keys, phase, {}, &AnimationClip::Key::phase);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    return Lerp(last->value, next->value, SmoothStep(InverseLerp(last->phase, next->phase, phase)));
}

} // namespace

BoneMotion Blended(const BoneMotion& from, const BoneMotion& to, float t) {
    // A quaternion and its negative are the same turn, so one is flipped where needed to blend the
    // short way round.
    const float sameSide = Sign(glm::dot(from.rotation, to.rotation));
    return {LerpUnclamped(from.offset, to.offset, t),
            glm::normalize(from.rotation * (1 - t) + to.rotation * (sameSide * t)),
            LerpUnclamped(from.scale, to.scale, t)};
}

BoneMotion SampleFrames(std::span<const BoneMotion> frames, float phase) {
    const float at = Clamp01(phase) * float(frames.size() - 1);
    // At phase 1 of 25 frames, `at` is 24 but `before` stays 23, so the blend ends on the last
    // frame without reading past it.
    const size_t before = std::min(size_t(at), frames.size() - 2);
    return Blended(frames[before], frames[before + 1], at - float(before));
}

BoneMotion AnimationClip::Track::Sample(float phase) const {
    return SampleFrames(frames, phase);
}

AnimationClip::AnimationClip(std::string name, float seconds, bool loops)
    : name(std::move(name)), length(std::max(seconds, 0.001f)), loops(loops) {}

AnimationClip& AnimationClip::Move(const std::string& bone, const std::vector<Key>& keys) {
    return EditFrames(bone, [&](BoneMotion& frame, float phase) { frame.offset = ValueAt(keys, phase); });
}

AnimationClip& AnimationClip::Turn(const std::string& bone, const std::vector<Key>& keys) {
    return EditFrames(bone, [&](BoneMotion& frame, float phase) { frame.rotation = Euler(ValueAt(keys, phase)); });
}

AnimationClip& AnimationClip::Scale(const std::string& bone, const std::vector<Key>& keys) {
    return EditFrames(bone, [&](BoneMotion& frame, float phase) { frame.scale = ValueAt(keys, phase); });
}

AnimationClip& AnimationClip::Animate(const std::string& bone, const std::function<BoneMotion(float)>& motionAt) {
    return EditFrames(bone, [&](BoneMotion& frame, float phase) { frame = motionAt(phase); });
}

AnimationClip& AnimationClip::Mark(float phase, std::string event) {
    markers.push_back({phase, std::move(event)});
    return *this;
}

AnimationClip& AnimationClip::EditFrames(const std::string& bone, const std::function<void(BoneMotion&, float)>& edit) {
    auto track = std::ranges::find(tracks, bone, &Track::bone);
    if (track == tracks.end()) {
        // One second gives 41 frames, 40 steps apart; half a second would give 21 and is raised to
        // 25.
        const int frameCount = std::max(CeilToInt(length * FramesPerSecond) + 1, FewestFrames);
        track = tracks.insert(track, {bone, std::vector<BoneMotion>(frameCount)});
    }
    for (size_t i = 0; i < track->frames.size(); ++i)
        edit(track->frames[i], float(i) / float(track->frames.size() - 1));
    return *this;
}

} // namespace Roviraz
