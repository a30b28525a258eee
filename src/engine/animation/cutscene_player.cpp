/*
 * Advances a clock by game time and poses the object between the two keys around it, or at the
 * first or last key outside their range. `Play` and a natural end apply the pose before they fire
 * their events, so listeners find the object in place.
 */
#include "engine/animation/cutscene_player.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {

void CutscenePlayer::OnStart() {
    if (playOnAwake) Play();
}

void CutscenePlayer::Play() {
    time = 0;
    playing = true;
    Apply();
    played(*this);
}

void CutscenePlayer::Stop() {
    if (!playing) return;
    playing = false;
    stopped(*this);
}

void CutscenePlayer::OnUpdate() {
    if (!playing) return;
    time += Time::Delta();
    if (time >= Duration()) {
        time = Duration();
        Apply();
        return Stop();
    }
    Apply();
}

void CutscenePlayer::Apply() {
    if (keys.empty()) return;
    // The first key strictly later than `time`, so the span divided by below is above zero even
    // when two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        const Pose& pose = next == keys.end() ? keys.back().pose : keys.front().pose;
        Object().SetPose(pose);
        return;
    }
    const Key& from = *(next - 1);
    const float t = static_cast<float>((time - from.time) / (next->time - from.time));
    // Slow at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156.
    const float eased = t * t * (3 - 2 * t);
    Object().SetPose({glm::mix(from.pose.position, next->pose.position, eased),
                      glm::slerp(from.pose.rotation, next->pose.rotation, eased)});
}

} // namespace Roviraz
