#pragma once

#include <array>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/transform.hpp"

namespace Roviraz {

/// Poses the objects that its controller's clips name, each frame between update and late update. The pose that they
/// have when it is created is their rest pose. An unknown state is ignored, and a parameter that was never set is 0.
/// A bone that nobody has looked at since it was last posed is only noted as owing its pose, which is worked out once
/// the bone is read or changed.
class Animator final : public Component, PoseSource {
public:
    explicit Animator(AnimatorControllerPtr controller) : controller(std::move(controller)) {}
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator() override;

    float speed = 1;
    /// While out of the main camera's sight it poses the bones only every few frames. For crowds.
    bool skimpsWhenUnseen = false;
    /// A clip's marker was passed.
    Event<std::string_view> onEvent;

    /// What is set or read each frame is best named by an `AnimatorParameter` made once.
    void SetFloat(AnimatorParameter parameter, float value);
    void SetInteger(AnimatorParameter parameter, int value) { SetFloat(parameter, float(value)); }
    void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { SetFloat(AnimatorParameter(name), value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(AnimatorParameter parameter) const;
    int GetInteger(AnimatorParameter parameter) const { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(AnimatorParameter parameter) const { return GetFloat(parameter) != 0; }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Switches to the start of a state at once.
    void Play(std::string_view stateName) { CrossFade(stateName, 0); }
    /// Both arguments are fractions of the new state's length. It counts as current from the start of the fade.
    void CrossFade(std::string_view stateName, float fadeFraction, float startPhase = 0);
    const std::string& CurrentState() const { return controller->states[state].name; }
    bool IsInState(std::string_view nameOrTag) const;

    /// Back to the first state, with every parameter cleared. It happens on deactivation too.
    void Rebind();
    /// Moves on and poses the bones; an enabled animator is advanced by the world.
    void Advance(float seconds, bool poses = true);
    bool PosedInLastAdvance() const { return hasPosed; }
    /// A walk over the animators asks for these a step or two ahead of advancing each: the animator's own lines, and
    /// then, once those have come, what they lead to (the object's flags and world pose, the bones' marks and first
    /// entries). Each lies apart from the last animator's.
    void PrefetchOwnLines() const;
    void PrefetchWhatItLeadsTo() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bone {
        Ref<SceneObject> object;
        Pose rest;
        Vec3 restScale{1};
        BoneMotion shown;
        BoneMotion fadingFrom;
    };
    /// What posing looks at for every bone, kept apart from the bones so that noting owed poses reads a line or two.
    struct BoneMarks {
        /// Posed by this animator alone, so that it may owe the bone its pose.
        bool isOwn = false;
        /// False only while the bone is stale, so that nobody holds a pose worked out from it.
        bool mayBeResolved = true;
        /// Its pose is that of `posed`, not yet worked out.
        bool owesPose = false;
    };
    struct Parameter {
        AnimatorParameter name;
        float value = 0;
    };
    /// The two motions of the state that are playing, and how much of the second.
    struct Mix {
        size_t first = 0;
        size_t second = 0;
        float weight = 0;
    };
    /// All that the bones' poses follow from, besides the pose that a fade began at.
    struct Posing {
        size_t state = 0;
        Mix mix;
        float phase = 0;
        float fade = 1;
    };

    void Enter(size_t newState, float seconds, float startPhase);
    void TakeTransition();
    Mix CurrentMix() const;
    void PoseBones(const Mix& mix);
    void PoseBone(Bone& bone, size_t index);
    void Settle(uint16_t bone) override;
    void PayOwedPoses();
    void RaiseEvents(const AnimationClip& clip, float from, float to);
    /// Null for a parameter that was never set; `Self` is `Animator` or `const Animator`.
    template <class Self>
    static auto* FindParameter(Self& self, AnimatorParameter parameter);

    AnimatorControllerPtr controller;
    std::vector<Bone> bones;
    std::vector<BoneMarks> marks;
    std::vector<std::string> triggers;
    size_t state = 0;
    float phase = 0;
    bool hasPlayedThrough = false;
    bool hasPosed = true;
    uint8_t parametersInside = 0;
    float fade = 1;
    float fadeSeconds = 0;
    /// The first few parameters lie here, beside what each frame reads anyway, and any more in `moreParameters`.
    std::array<Parameter, 6> firstParameters{};
    std::vector<Parameter> moreParameters;
    Posing posed;
};

} // namespace Roviraz
