#include "content/people/people_clips.hpp"

#include "content/people/skeleton.hpp"
#include "engine/animation/animator.hpp"

namespace Roviraz {
namespace {

/// In degrees: a limb swings forward, spreads away from the body, and bends at the elbow or the knee. A forearm can
/// also flap sideways.
struct Limb {
    float swing = 0, spread = 0, bend = 0, flap = 0;
};

/// The whole body at one moment. The trunk's turns are pitch, yaw and roll.
struct Posture {
    Vec3 shift, hips, chest, head;
    Limb leftArm, rightArm, leftLeg, rightLeg;
};

Posture Mirrored(const Posture& p) {
    constexpr Vec3 Turn{1, -1, -1};
    return {p.shift * Vec3(-1, 1, 1),
            p.hips * Turn,
            p.chest * Turn,
            p.head * Turn,
            p.rightArm,
            p.leftArm,
            p.rightLeg,
            p.leftLeg};
}

BoneMotion MotionOf(const Posture& p, size_t bone) {
    const auto root = [](const Limb& limb, float side) {
        return BoneMotion{{}, Euler(-limb.swing, 0, side * limb.spread)};
    };
    const auto elbow = [](const Limb& arm, float side) { return BoneMotion{{}, Euler(-arm.bend, 0, side * arm.flap)}; };
    const auto knee = [](const Limb& leg) { return BoneMotion{{}, Euler(leg.bend, 0, 0)}; };
    switch (bone) {
    case Bone::Hips: return {p.shift, Euler(p.hips)};
    case Bone::Chest: return {{}, Euler(p.chest)};
    case Bone::Head: return {{}, Euler(p.head)};
    case Bone::LeftArm: return root(p.leftArm, -1);
    case Bone::LeftForearm: return elbow(p.leftArm, -1);
    case Bone::RightArm: return root(p.rightArm, 1);
    case Bone::RightForearm: return elbow(p.rightArm, 1);
    case Bone::LeftThigh: return root(p.leftLeg, -1);
    case Bone::LeftShin: return knee(p.leftLeg);
    case Bone::RightThigh: return root(p.rightLeg, 1);
    default: return knee(p.rightLeg);
    }
}

enum class Plays { Once, Looped };

std::shared_ptr<AnimationClip> Record(std::string name, float seconds, Plays plays,
                                      const std::function<Posture(float phase)>& postureAt) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, plays == Plays::Looped);
    for (size_t bone = 0; bone < Bone::Count; ++bone)
        clip->Animate(Skeleton[bone].name, [&](float phase) { return MotionOf(postureAt(phase), bone); });
    return clip;
}

/// A sine that goes round `laps` times in a clip.
float Wave(float phase, float laps = 1, float lag = 0) {
    return std::sin(Tau * (phase * laps - lag));
}

/// Eases from 0 to 1 between two phases.
float Ramp(float phase, float from, float to) {
    return SmoothStep(InverseLerp(from, to, phase));
}

/// Knees bent by `depth`, from 0 to 1, with the feet staying where they were.
Posture Crouched(float depth) {
    const float swing = 55 * depth;
    const Limb leg{swing, 3 + 5 * depth, 2 * swing};
    return {.shift = {0, 0.6f * (std::cos(swing * DegToRad) - 1), 0}, .leftLeg = leg, .rightLeg = leg};
}

Posture Standing(float phase) {
    const float breath = Wave(phase, 2);
    const float glance =
        Ramp(phase, 0.1f, 0.2f) - Ramp(phase, 0.35f, 0.45f) - Ramp(phase, 0.6f, 0.7f) + Ramp(phase, 0.85f, 0.95f);
    const Limb arm{3 + 2 * breath, -2 + 1.5f * breath, 16, -8};
    const float sway = 1.5f * Wave(phase);
    return {{-0.011f * sway, 0.004f * breath, 0},
            {0, 0, sway},
            {-1.5f * breath, 5 * glance, -sway},
            {breath, 20 * glance, 0},
            arm,
            arm,
            {0, 3 + sway},
            {0, 3 - sway}};
}

struct Gait {
    float seconds, stride, kneeLift, armSwing, elbow, lean, bounce;
};

/// Two steps, the left foot landing a quarter of the way through.
AnimationClipPtr Stepping(std::string name, Gait gait) {
    const auto clip = Record(std::move(name), gait.seconds, Plays::Looped, [&](float phase) {
        const auto leg = [&](float lag) {
            const float lift = std::max(0.f, Wave(phase, 1, lag - 0.3f));
            return Limb{gait.stride * Wave(phase, 1, lag) + 0.2f * gait.kneeLift * lift + gait.lean, 2,
                        8 + gait.kneeLift * lift};
        };
        const auto arm = [&](float lag) {
            return Limb{gait.armSwing * Wave(phase, 1, lag), 2, gait.elbow * (1 + 0.3f * Wave(phase, 1, lag + 0.08f)),
                        -8};
        };
        const float twist = 0.2f * gait.stride * Wave(phase);
        const float waddle = 3 * Wave(phase, 1, 0.25f);
        return Posture{{0, gait.bounce * (Wave(phase, 2, 0.05f) * 0.5f + 0.1f), 0},
                       {0.6f * gait.lean, twist, waddle},
                       {0.4f * gait.lean, -2 * twist, -0.5f * waddle},
                       {-0.7f * gait.lean + 2 * Wave(phase, 2, 0.2f), twist, -waddle},
                       arm(0.5f),
                       arm(0),
                       leg(0),
                       leg(0.5f)};
    });
    clip->Mark(0.27f, "Step").Mark(0.77f, "Step");
    return clip;
}

Posture Leaping(float phase) {
    const float up = Ramp(phase, 0, 0.3f), falling = Ramp(phase, 0.4f, 1);
    return {.chest = {-6 * up + 10 * falling, 10 * up, 0},
            .head = {-12 * up + 20 * falling, -8 * up, 0},
            .leftArm = {-35 * up + 30 * falling, 20 * up + 55 * falling, 25},
            .rightArm = {140 * up - 110 * falling, 15 + 65 * falling, 30},
            .leftLeg = {75 * up - 45 * falling, 6, 95 * up - 55 * falling},
            .rightLeg = {-25 * up + 25 * falling, 6, 40 * up}};
}

Posture Landing(float phase) {
    const float depth = 1 - Ramp(phase, 0.35f, 1);
    Posture p = Crouched(0.75f * depth);
    p.chest.x = 16 * depth;
    p.leftArm = p.rightArm = {25 * depth, 25 * depth, 30};
    return p;
}

/// Flat out with the arms ahead, then head over heels and back onto the feet.
Posture Diving(float phase) {
    const float out = Ramp(phase, 0, 0.15f), roll = Ramp(phase, 0.55f, 1);
    const float tuck = Ramp(phase, 0.52f, 0.68f) - Ramp(phase, 0.85f, 1), stretch = out - Ramp(phase, 0.52f, 0.68f);
    const Limb arm{160 * stretch + 60 * tuck, 8, 10 + 80 * tuck};
    const Limb leg{-12 * stretch + 100 * tuck, 8, 25 * stretch + 110 * tuck};
    return {{0, 0.1f * stretch + 0.12f * tuck, 0},
            {82 * out + 278 * roll, 0, 0},
            {-10 * stretch + 35 * tuck, 0, 0},
            {-45 * stretch + 30 * tuck, 0, 0},
            arm,
            arm,
            leg,
            leg};
}

Posture Sitting(float phase) {
    Posture p = Standing(phase);
    p.shift = {0, -0.1f, 0};
    p.hips = {-5, 0, 0};
    p.leftArm = p.rightArm = {28, -10, 42, -14};
    p.leftLeg = {82, 8, 70 + 14 * Wave(phase, 4)};
    p.rightLeg = {82, 8, 70 - 14 * Wave(phase, 4)};
    return p;
}

Posture Waving(float phase) {
    Posture p = Crouched(0.1f);
    p.chest.z = 8 + 2 * Wave(phase, 5);
    p.head = {-6, 0, 6};
    p.leftArm = {0, 0, 20};
    p.rightArm = {15, 88 + 8 * Wave(phase, 5), 0, 35 + 30 * Wave(phase, 5, 0.12f)};
    return p;
}

Posture Cheering(float phase) {
    const float hop = Wave(phase, 4);
    Posture p = Crouched(0.6f * std::max(0.f, -hop));
    p.shift.y += 0.24f * std::max(0.f, hop);
    p.head.x = -14 * hop;
    p.leftArm = p.rightArm = {15, 85 + 24 * hop, 0, 35 - 30 * hop};
    return p;
}

Posture Disco(float phase) {
    const float point = SmoothStep(0.5f + 0.9f * Wave(phase, 3));
    Posture p = Crouched(0.25f + 0.12f * Wave(phase, 6));
    p.shift.x = 0.14f * (point - 0.5f);
    p.hips.z = 16 * (point - 0.5f);
    p.head = {10 - 26 * point, -18 + 44 * point, 0};
    p.leftArm = {-10, 28, 10, -95};
    p.rightArm = {50 - 35 * point, -50 + 160 * point, 12};
    return p;
}

Posture ChickenDance(float phase) {
    Posture p = Crouched(0.5f + 0.2f * Wave(phase, 4));
    p.hips = {14, 18 * Wave(phase, 2), 0};
    p.head.x = -12 + 14 * Wave(phase, 8);
    p.leftArm = p.rightArm = {-10, 35 + 28 * Wave(phase, 8), 25, -135};
    return p;
}

Posture Twisting(float phase) {
    const float twist = Wave(phase, 6);
    Posture p = Crouched(0.45f - 0.3f * Wave(phase, 1, -0.25f));
    p.hips.y = 32 * twist;
    p.chest = {8, -52 * twist, 0};
    p.head.y = 18 * twist;
    p.leftArm = {20 - 25 * twist, 22, 85};
    p.rightArm = {20 + 25 * twist, 22, 85};
    return p;
}

Posture Shrugging(float phase) {
    const float shrug = Ramp(phase, 0.05f, 0.25f) - Ramp(phase, 0.75f, 1);
    Posture p = Crouched(0.15f * (1 - shrug));
    p.chest.x = -6 * shrug;
    p.head = {0, 14 * shrug * Wave(phase, 3), 14 * shrug};
    p.leftArm = p.rightArm = {10 * shrug, 14 * shrug, 50 * shrug, 65 * shrug};
    return p;
}

/// Arms out like wings, banking through one full circle.
Posture Aeroplane(float phase) {
    Posture p = Crouched(0.2f);
    p.hips = {8, 360 * Ramp(phase, 0.05f, 0.95f), 0};
    p.chest = {14, 0, 20 * Wave(phase, 2)};
    p.head.x = -20;
    p.leftArm = p.rightArm = {-5, 66};
    p.leftLeg.swing += 22 * Wave(phase, 7);
    p.rightLeg.swing -= 22 * Wave(phase, 7);
    return p;
}

AnimatorState Moving() {
    return {"Move",
            {{Record("Stand", 7, Plays::Looped, Standing), 0.15f},
             {Stepping("Stroll", {0.85f, 24, 35, 16, 20, 2, 0.03f}), 1.5f},
             {Stepping("Walk", {0.56f, 42, 65, 38, 42, 6, 0.07f}), 5},
             {Stepping("Run", {0.42f, 60, 100, 62, 78, 18, 0.13f}), 10}},
            "Speed"};
}

AnimatorState Once(const std::string& name, float seconds, const std::function<Posture(float)>& postureAt,
                   std::string tag = "") {
    return {name, {{Record(name, seconds, Plays::Once, postureAt)}}, "", std::move(tag)};
}

AnimatorControllerPtr MakeController() {
    const auto is = [](const char* flag, bool value) {
        return [=, parameter = AnimatorParameter(flag)](const Animator& animator) {
            return animator.GetBool(parameter) == value;
        };
    };
    std::vector<AnimatorState> states{Moving(),
                                      Once("Jump1", 0.8f, Leaping, "Jump"),
                                      Once(
                                          "Jump2", 0.8f, [](float phase) { return Mirrored(Leaping(phase)); }, "Jump"),
                                      Once("Land", 0.18f, Landing),
                                      Once("Dive", 0.8f, Diving),
                                      {"Sit", {{Record("Sit", 7, Plays::Looped, Sitting)}}}};
    std::vector<AnimatorTransition> transitions{
        {.to = "Dive", .when = is("isDiving", true), .fadeSeconds = 0.05f},
        {.from = "Dive", .to = "Move", .when = is("isDiving", false)},
        {.to = "Land", .trigger = "Land", .when = is("isDiving", false), .fadeSeconds = 0.06f},
        {.from = "Land", .to = "Move", .atEnd = true, .fadeSeconds = 0.08f},
        {.from = "Move", .to = "Sit", .when = is("isSitting", true), .fadeSeconds = 0.2f},
        {.from = "Sit", .to = "Move", .when = is("isSitting", false)},
        {.from = "Emote", .to = "Move", .atEnd = true, .fadeSeconds = 0.25f}};
    for (int index = 0; const AnimationClipPtr& emote : EmoteClips()) {
        const auto isChosen = [chosen = index++, emote = AnimatorParameter("EmoteIndex")](const Animator& animator) {
            return animator.GetInteger(emote) == chosen;
        };
        states.push_back({emote->name, {{emote}}, "", "Emote"});
        transitions.push_back({.to = emote->name, .trigger = "Emote", .when = isChosen, .fadeSeconds = 0.18f});
    }
    return std::make_shared<const AnimatorController>(std::move(states), std::move(transitions));
}

} // namespace

const AnimatorControllerPtr& PeopleController() {
    static const AnimatorControllerPtr controller = MakeController();
    return controller;
}

const std::vector<AnimationClipPtr>& EmoteClips() {
    static const std::vector<AnimationClipPtr> clips{
        Record("Wave", 2, Plays::Once, Waving),           Record("Cheer", 2.2f, Plays::Once, Cheering),
        Record("Disco", 3, Plays::Once, Disco),           Record("Chicken", 2.8f, Plays::Once, ChickenDance),
        Record("Twist", 3, Plays::Once, Twisting),        Record("Shrug", 1.6f, Plays::Once, Shrugging),
        Record("Aeroplane", 2.6f, Plays::Once, Aeroplane)};
    return clips;
}

} // namespace Roviraz
