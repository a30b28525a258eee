#include "content/people/head_effects.hpp"

#include "content/meshes/model.hpp"
#include "content/screens/style.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "ui/fx/face_camera.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {
namespace {

/// Above any hat.
constexpr float Clearance = 0.55f;

/// Keeps its object upright and straight above the skull, however the head lies.
class AboveTheSkull final : public Component {
public:
    /// Stays put, and switched off, while none of its children is shown: every person carries a marker, and it is
    /// mostly empty. Its children are each a `ShownOverhead`.
    bool whileAChildShows = false;

    void Place() {
        const SceneObject& head = *Object().Parent();
        Object().SetPose({head.TransformPoint(SkullPosition) + Axis::Up * (Clearance * head.Scale().y), {}});
    }

    void ChildShown() {
        ++childrenShown;
        SetEnabled(true);
        Place();
    }
    void ChildHidden() {
        if (--childrenShown == 0 && whileAChildShows) SetEnabled(false);
    }

private:
    void OnStart() override {
        if (whileAChildShows && childrenShown == 0) SetEnabled(false);
    }
    void OnLateUpdate() override { Place(); }

    int childrenShown = 0;
};

/// Puts its overhead in place as it is shown, since it was left where it last showed something.
class ShownOverhead final : public Component {
    void OnEnable() override {
        if (auto* overhead = Object().Parent()->Get<AboveTheSkull>()) overhead->ChildShown();
    }
    void OnDisable() override {
        if (auto* overhead = Object().Parent()->Get<AboveTheSkull>()) overhead->ChildHidden();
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

/// A round bubble with a tail, which turns to face whoever looks, and a glyph on its face.
SceneObject& AddBubble(SceneObject& marker, std::string name, const MeshPtr& mesh) {
    SceneObject& bubble = marker.AddChild(std::move(name));
    bubble.SetActive(false);
    bubble.Add<ShownOverhead>();
    bubble.Add<FaceCamera>().flipAboutYAxis180 = true;
    bubble.Add<MeshRenderer>(mesh).shadowMode = ShadowMode::Off;
    return bubble;
}

void SculptBubble(Model& model, const Color& color) {
    model.Cylinder(0.2f, 0.05f, color).Rotated(90, 0, 0).Bevel(0.02f).Glowing(0.35f).Essential();
    model.Cone(0.07f, 0, 0.13f, color).At(0, -0.23f, 0).Rotated(180, 0, 0).Facets(3).Glowing(0.35f);
}

MeshPtr ObeyedBubble() {
    return Sculpt([](Model& model) {
        SculptBubble(model, Palette::Green);
        model.Rod({0, -0.01f, -0.035f}, {0, 0.11f, -0.035f}, 0.03f, Palette::White).Essential();
        model.Sphere(0.032f, Palette::White).At(0, -0.085f, -0.035f).Essential();
    });
}

MeshPtr QuestionBubble() {
    return Sculpt([](Model& model) {
        SculptBubble(model, Palette::Yellow);
        model
            .Tube({{-0.065f, 0.065f, -0.035f},
                   {-0.045f, 0.11f, -0.035f},
                   {0, 0.128f, -0.035f},
                   {0.05f, 0.11f, -0.035f},
                   {0.065f, 0.068f, -0.035f},
                   {0.04f, 0.03f, -0.035f},
                   {0.006f, 0.005f, -0.035f},
                   {0, -0.03f, -0.035f}},
                  0.024f, Palette::Ink)
            .Essential();
        model.Sphere(0.03f, Palette::Ink).At(0, -0.09f, -0.035f).Essential();
    });
}

} // namespace

VoiceControlledIndicator& AddCommandMarker(const Person& person) {
    static const MeshPtr obeyed = ObeyedBubble(), question = QuestionBubble();
    SceneObject& marker = AddOverhead(person, "CommandMarker");
    marker.SetActive(true);
    marker.Get<AboveTheSkull>()->whileAChildShows = true;
    auto& indicator = marker.Add<VoiceControlledIndicator>();
    indicator.models = {AddBubble(marker, "Obeyed", obeyed)};
    indicator.questionModels = {AddBubble(marker, "Question", question)};
    return indicator;
}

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
