#pragma once

#include <optional>

#include "engine/animation/animation_clip.hpp"

namespace Roviraz {

class Animator;

/// A parameter of animators by its name, which is looked up once here rather than each time that it is set or read.
class AnimatorParameter {
public:
    explicit AnimatorParameter(std::string_view name);
    /// The parameter of that name if one has been named so, else none.
    static std::optional<AnimatorParameter> Find(std::string_view name);

    bool operator==(const AnimatorParameter&) const = default;

private:
    friend Animator;

    /// None, which no animator has; for the places kept ready for parameters.
    AnimatorParameter() = default;
    explicit AnimatorParameter(uint32_t number) : id(number) {}

    uint32_t id = UINT32_MAX;
};

/// One thing that an animator can be doing.
struct AnimatorState {
    /// A clip, and the value of `blendParameter` at which it alone plays.
    struct Motion {
        AnimationClipPtr clip;
        float at = 0;
    };

    std::string name;
    /// None for the rest pose; or one; or several in rising order, which play in step and are blended.
    std::vector<Motion> motions;
    std::string blendParameter;
    /// A second name, which several states may share.
    std::string tag;
};

/// A way from one state to another. It is taken when all that it asks for holds; earlier ones win.
struct AnimatorTransition {
    /// A name or a tag; empty for any state.
    std::string from;
    std::string to;
    /// Is used up by the transition. Only a triggered transition restarts the state that is already playing.
    std::string trigger;
    std::function<bool(const Animator&)> when;
    /// Waits until the clip has played through.
    bool atEnd = false;
    float fadeSeconds = 0.12f;
};

/// The states of an animator and the ways between them. It starts in the first.
class AnimatorController {
public:
    AnimatorController(std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions);

    /// Rests, and plays each clip once on the trigger of its name. Its states have the clips' names too.
    static std::shared_ptr<const AnimatorController> OneShots(const std::vector<AnimationClipPtr>& clips);
    /// Plays one clip and nothing else.
    static std::shared_ptr<const AnimatorController> Playing(AnimationClipPtr clip);

private:
    friend Animator;

    struct Exit {
        const AnimatorTransition* transition;
        size_t to;
    };
    /// What would otherwise be looked up by name in every frame.
    struct StateIndex {
        AnimatorParameter blend;
        /// For each motion, the frames of its track for each of `bones`, or none. The frames themselves, rather than
        /// their tracks, save posing a read of each track.
        std::vector<std::vector<std::span<const BoneMotion>>> tracks;
        std::vector<Exit> exits;
    };

    std::optional<size_t> FindState(std::string_view name) const;
    StateIndex IndexState(const AnimatorState& state) const;

    const std::vector<AnimatorState> states;
    const std::vector<AnimatorTransition> transitions;
    std::vector<std::string> bones;
    std::vector<StateIndex> indexes;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace Roviraz
