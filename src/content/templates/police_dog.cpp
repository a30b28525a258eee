/*
 * Builds the police dog and the template for its cries of pain. BuildPoliceDog sets up the root
 * with its agent, body, hit box and panting, then joins three parts by reference: PoliceDog, which
 * holds the brain, the taming interactable and the indicator; PoliceDogAi, which holds the agent,
 * the animation and the modes; and the modes themselves, which hold their sounds and the bite
 * joint. The body has to come first, as sounds, joint and outlines are attached to its head, jaw,
 * mouth and model.
 */
#include "content/templates/police_dog.hpp"

#include "content/dog/dog_body.hpp"
#include "content/levels/curios/parts.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/dog_sounds.hpp"
#include "content/templates/item.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/template.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/render/outline.hpp"
#include "helpers/layers.hpp"
#include "npc/dog/alert_police_dog_mode.hpp"
#include "npc/dog/bark_police_dog_mode.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/dog/dog_hurt_audio.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_anim.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "replication/network_transform.hpp"
#include "ui/fx/face_camera.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

/// Heard across a hall, as a dog is.
AudioSource& AddDogVoice(SceneObject& object, AudioClipPtr clip, float volume, float maxDistance = 45) {
    // Each call adds another source, even on an object that has one. The head ends up with three,
    // so bark, sniff and growl keep their own clip, volume and range.
    auto& source = object.Add<AudioSource>(std::move(clip), volume);
    source.minDistance = 4;
    source.maxDistance = maxDistance;
    return source;
}

/// A green bubble with a paw over the dog's head, shown for a moment when it hears its handler.
VoiceControlledIndicator& AddIndicator(SceneObject& root) {
    SceneObject& over = root.AddChild("Indicator", {0, 1.45f, 0});
    over.Add<FaceCamera>().spinAboutYAxis = true;
    auto& indicator = over.Add<VoiceControlledIndicator>();
    indicator.isPoliceDog = true;
    SceneObject& bubble = AddSculpted(over, "Heard", {}, [](Model& model) {
        model.Cylinder(0.16f, 0.04f, Green).Rotated(90, 0, 0).Bevel(0.015f);
        // The bubble's tail: a three-sided cone turned upside down at the lower edge of the disc.
        model.Cone(0.05f, 0, 0.1f, Green).At(0, -0.18f, 0).Rotated(180, 0, 0).Facets(3);
        // A paw print, on the side that faces the camera.
        model.Ellipsoid({0.055f, 0.045f, 0.02f}, White).At(0, -0.035f, 0.025f);
        // Four toes in an arch: the inner two, at 0.025 from the middle, are raised to 0.07, while
        // the outer two stay at 0.045.
        for (const float x : {-0.07f, -0.025f, 0.025f, 0.07f})
            model.Sphere(0.024f, White).At(x, 0.045f + (std::abs(x) < 0.05f ? 0.025f : 0), 0.025f);
    });
    bubble.SetActive(false);
    indicator.models = {bubble};
    return indicator;
}

void AddModes(SceneObject& root, const DogBody& body, PoliceDogAi& brain) {
    auto& bark = root.Add<BarkPoliceDogMode>();
    bark.barkAudioClips = DogSounds::Barks();
    // The source starts with the first bark, so the list must not be empty; the same holds for the
    // sniffs below. Its range of 60 is the longest of the dog's sounds.
    bark.barkSfx = AddDogVoice(*body.head, DogSounds::Barks().front(), 0.9f, 60);
    bark.biteSfx = AddDogVoice(*body.jaw, DogSounds::Bite(), 0.9f);
    brain.barkMode = bark;

    brain.jumpMode = root.Add<JumpPoliceDogMode>();

    auto& bite = root.Add<BitePoliceDogMode>();
    bite.biteJoint = body.mouth->Add<GrabJoint>();
    brain.biteMode = bite;
    // The brain and the bite mode share one joint, so whatever either does to it the other sees.
    brain.biteJoint = bite.biteJoint;

    auto& nose = root.Add<AlertPoliceDogMode>();
    nose.sniffAudioClips = DogSounds::Sniffs();
    nose.sniffAudioSource = AddDogVoice(*body.head, DogSounds::Sniffs().front(), 0.8f, 20);
    nose.alertGrowlAudioSource = AddDogVoice(*body.head, DogSounds::Growl(), 0.9f, 30);
    brain.alertMode = nose;
}

void AddTaming(SceneObject& root, const DogBody& body, PoliceDog& dog) {
    auto& taming = root.Add<PoliceDogInteractable>();
    taming.displayName = "Cupcake";
    taming.tutorialHoveredInteractText = "Tame Cupcake";
    taming.outline = AddHoverOutline(*body.model);
    // A second outline, apart from the hover one, and visible through walls so that a handler can
    // find the dog. It starts disabled because an untamed dog has no handler.
    auto& handlersView = body.model->Add<Outline>();
    handlersView.color = Sky;
    handlersView.throughWalls = true;
    handlersView.width = 2.5f;
    handlersView.SetEnabled(false);
    taming.localTamedOutline = handlersView;
    dog.interactable = taming;
}

void BuildPoliceDog(SceneObject& root) {
    root.Add<NetworkTransform>();
    auto& agent = root.Add<NavMeshAgent>();
    agent.radius = 0.35f;
    agent.speed = 11;
    agent.acceleration = 40;
    // The agent moves the dog but does not turn it, so facing is left to other code.
    agent.angularSpeed = 0;
    agent.stoppingDistance = 0.3f;
    agent.SetEnabled(false);

    // Only the body hangs from this, so the brain can raise what is seen while the root, its agent
    // and the hit box stay where they are.
    SceneObject& lift = root.AddChild("YOffset");
    const DogBody body = AddDogBody(lift);
    SceneObject& hitBox = root.AddChild("HitBox");
    hitBox.SetLayer(Layers::Hotspot);
    // Reaches from 0.05 to 0.95 in height, and slightly further ahead of the root than behind it.
    hitBox.Add<BoxCollider>(Vec3(0.5f, 0.9f, 1.25f), Vec3(0, 0.5f, 0.08f));
    AddDogVoice(root, DogSounds::Pant(), 0.25f, 14).loop = true;
    // Finds the panting source just added, as the dog's other voices sit on its head and jaw.
    // Putting another source on the root before it could make this line pick the wrong one.
    root.Get<AudioSource>()->playOnEnable = true;

    auto& dog = root.Add<PoliceDog>();
    auto& brain = root.Add<PoliceDogAi>();
    brain.agent = agent;
    brain.yOffsetTransform = lift;
    auto& anim = root.Add<PoliceDogAnim>();
    anim.animator = body.animator;
    brain.anim = anim;
    AddModes(root, body, brain);
    AddTaming(root, body, dog);
    dog.ai = brain;
    dog.indicator = AddIndicator(root);
    dog.hurtAudioPrefab = &DogHurtAudioTemplate();
}

void BuildDogHurtAudio(SceneObject& root) {
    auto& hurt = root.Add<DogHurtAudio>();
    // One source for each yelp, all on the same object, so every clip is ready to play without
    // being swapped in.
    for (const AudioClipPtr& yelp : DogSounds::Yelps()) hurt.sources.emplace_back(AddDogVoice(root, yelp, 1));
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold its address, as
// BuildPoliceDog does with the hurt sound's template.
const Template& PoliceDogTemplate() {
    static const Template dog("PoliceDog", BuildPoliceDog);
    return dog;
}

const Template& DogHurtAudioTemplate() {
    static const Template hurt("DogHurtAudio", BuildDogHurtAudio);
    return hurt;
}

// The hurt sound is not listed here; the dog reaches it through hurtAudioPrefab.
void AddPoliceDogTemplates(Catalog& catalog) {
    catalog.Add(PoliceDogTemplate());
}

} // namespace Roviraz
