#include "content/people/head_effects.hpp"

#include "content/meshes/model.hpp"
#include "content/screens/style.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {
namespace {

/// Above any hat.
constexpr float Clearance = 0.55f;

/// Keeps its object upright and straight above the skull, however the head lies.
class AboveTheSkull final : public Component {
public:
    void OnLateUpdate() override {
        const SceneObject& head = *Object().Parent();
        Object().SetPose({head.TransformPoint(SkullPosition) + Axis::Up * (Clearance * head.Scale().y), {}});
    }
};

SceneObject& AddOverhead(const Person& person, std::string name) {
    SceneObject& effect = person.bones[Bone::Head]->AddChild(std::move(name), SkullPosition + Axis::Up * Clearance);
    effect.SetActive(false);
    effect.Add<AboveTheSkull>();
    return effect;
}

MeshPtr RingOf(const std::vector<Vec2>& outline, int count, const Color& color) {
    return Sculpt([&](Model& ring) {
        for (int i = 0; i < count; ++i) {
            const Quat turn = Euler(0, 360 * float(i) / float(count), 0);
            ring.Extrude(outline, 0.04f, color)
                .At(turn * Vec3(0, i % 2 ? 0.04f : -0.04f, -0.36f))
                .Rotated(turn)
                .Glowing(0.8f)
                .Essential();
        }
    });
}

AnimatorControllerPtr Circling(float seconds) {
    auto clip = std::make_shared<AnimationClip>("Circle", seconds, true);
    clip->Animate("", [](float phase) { return BoneMotion{{}, Euler(10 * std::sin(Tau * phase), 360 * phase, 0)}; });
    return AnimatorController::Playing(clip);
}

SceneObject& AddRing(const Person& person, std::string name, MeshPtr mesh, AnimatorControllerPtr motion) {
    SceneObject& effect = AddOverhead(person, std::move(name));
    SceneObject& ring = effect.AddChild("Ring");
    ring.Add<MeshRenderer>(std::move(mesh)).shadowMode = ShadowMode::Off;
    ring.Add<Animator>(std::move(motion));
    return effect;
}

} // namespace

SceneObject& AddDizzyStars(const Person& person) {
    static const MeshPtr mesh = RingOf(StarOutline(5, 0.11f, 0.05f), 5, Palette::Yellow);
    static const AnimatorControllerPtr motion = Circling(1.3f);
    return AddRing(person, "DizzyStars", mesh, motion);
}

SceneObject& AddSleepyStars(const Person& person) {
    static const MeshPtr mesh = RingOf({{-0.08f, -0.1f},
                                        {0.08f, -0.1f},
                                        {0.08f, -0.055f},
                                        {-0.015f, -0.055f},
                                        {0.08f, 0.06f},
                                        {0.08f, 0.1f},
                                        {-0.08f, 0.1f},
                                        {-0.08f, 0.055f},
                                        {0.015f, 0.055f},
                                        {-0.08f, -0.06f}},
                                       3, Palette::Blue);
    static const AnimatorControllerPtr motion = Circling(3.5f);
    return AddRing(person, "SleepyStars", mesh, motion);
}

SceneObject& AddSpeakerIcon(const Person& person) {
    SceneObject& effect = AddOverhead(person, "SpeakerIcon");
    WorldCanvas& canvas = AddWorldCanvas(effect, {{0, 0.2f, 0}}, {0.34f, 0.34f});
    canvas.facesCamera = true;
    canvas.maxDistance = 25;
    AddIcon(AddPlate(canvas.Object(), Style::HudPanel, 17).Stretch().Object(), "speaker2", 22);
    return effect;
}

} // namespace Roviraz
