#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace Roviraz {

/// How a bone differs from its rest pose.
struct BoneMotion {
    Vec3 offset;
    Quat rotation;
    Vec3 scale{1};
};

BoneMotion Blended(const BoneMotion& from, const BoneMotion& to, float t);
/// Between the two nearest of frames that are evenly spaced from phase 0 to phase 1, of which there are at least two.
BoneMotion SampleFrames(std::span<const BoneMotion> frames, float phase);

/// Movement of named objects below an animator; the empty name is the animator's own object. Time within a clip is its
/// phase, from 0 to 1.
///
///     auto nod = std::make_shared<AnimationClip>("Nod", 0.5f);
///     nod->Turn("Head", {{0, {}}, {0.3f, {25, 0, 0}}, {1, {}}}).Mark(0.3f, "Nodded");
class AnimationClip {
public:
    struct Key {
        float phase;
        Vec3 value;
    };
    struct Track {
        std::string bone;
        /// Evenly spaced, from phase 0 to phase 1.
        std::vector<BoneMotion> frames;

        BoneMotion Sample(float phase) const;
    };
    struct Marker {
        float phase;
        std::string name;
    };

    AnimationClip(std::string name, float seconds, bool loops = false);

    const std::string name;
    const float length;
    const bool loops;

    /// These ease from key to key. Turns are pitch, yaw and roll in degrees.
    AnimationClip& Move(const std::string& bone, const std::vector<Key>& keys);
    AnimationClip& Turn(const std::string& bone, const std::vector<Key>& keys);
    AnimationClip& Scale(const std::string& bone, const std::vector<Key>& keys);
    /// Records a bone's whole motion from a function of the phase.
    AnimationClip& Animate(const std::string& bone, const std::function<BoneMotion(float phase)>& motionAt);
    /// Has the animator raise an event whenever it passes that phase.
    AnimationClip& Mark(float phase, std::string event);

    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<Marker>& Markers() const { return markers; }

private:
    AnimationClip& EditFrames(const std::string& bone, const std::function<void(BoneMotion&, float phase)>& edit);

    std::vector<Track> tracks;
    std::vector<Marker> markers;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace Roviraz
