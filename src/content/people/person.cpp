/*
 * Builds the scene objects of one person: bones first, then the named points that hang from them
 * or from the model, then the two arm rigs, which aim at those points, and last the animator and
 * its gait helper. The steps share one `Person` and read the pointers that earlier steps stored in
 * it. Bones, points and rigs therefore cannot swap places, since a pointer not yet set is null.
 */
#include "content/people/person.hpp"

#include "content/people/people_clips.hpp"
#include "engine/animation/animation_rig.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/scene_object.hpp"
#include "npc/gait_animator.hpp"

namespace Roviraz {
namespace {

void AddBones(Person& person) {
    // One pass is enough because `Skeleton` lists parents before their children: RightForearm (6)
    // finds RightArm (5) already built. The hips name themselves as parent, so they are caught
    // first and go on the model.
    for (size_t i = 0; i < Skeleton.size(); ++i) {
        const BoneSpec& bone = Skeleton[i];
        SceneObject& parent = i == Bone::Hips ? *person.model : *person.bones[bone.parent];
        person.bones[i] = &parent.AddChild(bone.name, bone.position, Euler(0, 0, bone.restRoll));
    }
}

void AddPoints(Person& person) {
    person.holdPoint = &person.bones[Bone::RightForearm]->AddChild("HoldPoint", HandPosition);
    person.backpackPoint = &person.bones[Bone::Chest]->AddChild("BackpackPoint", {0, 0.2f, -0.34f});
    person.hipPoint = &person.bones[Bone::Hips]->AddChild("HipPoint", {0.38f, 0.06f, -0.08f});
    person.mouthPoint = &person.bones[Bone::Head]->AddChild("MouthPoint", SkullPosition + Vec3(0, -0.14f, 0.3f));
    // From here on the points belong to the model or to each other, not to a bone, so a moving
    // skeleton does not carry them along.
    person.eyePoint = &person.model->AddChild("EyePoint", {0, 1.65f, 0});
    person.carryPoint = &person.model->AddChild("CarryPoint", {0, 1.15f, 0.7f});
    person.armTarget = &person.model->AddChild("ArmTarget", {0.48f, 1.06f, 0.4f});
    person.ikTargetOffset = &person.armTarget->AddChild("IkTargetOffset");
}

void AddRigs(Person& person) {
    const auto& bones = person.bones;
    const auto rightArmTo = [&](SceneObject& target) {
        return AnimationRig::Limb{
            bones[Bone::RightArm], bones[Bone::RightForearm], person.holdPoint, target, {0.6f, -1, -0.6f}};
    };
    person.armRig = &person.model->Add<AnimationRig>();
    person.armRig->limbs = {rightArmTo(*person.ikTargetOffset)};

    // `Person` has no point in the left palm, so the carry rig gets its own tip for that arm.
    SceneObject& leftHand = bones[Bone::LeftForearm]->AddChild("LeftHand", HandPosition);
    SceneObject& leftGrip = person.carryPoint->AddChild("LeftGrip", {-0.3f, 0, -0.2f});
    person.carryRig = &person.model->Add<AnimationRig>();
    person.carryRig->limbs = {rightArmTo(person.carryPoint->AddChild("RightGrip", {0.3f, 0, -0.2f})),
                              {bones[Bone::LeftArm], bones[Bone::LeftForearm], leftHand, leftGrip, {-0.6f, -1, -0.6f}}};
}

} // namespace

Person AddPerson(SceneObject& parent, std::string name) {
    Person person{.model = &parent.AddChild(std::move(name))};
    AddBones(person);
    AddPoints(person);
    AddRigs(person);
    person.animator = &person.model->Add<Animator>(PeopleController());
    person.model->Add<GaitAnimator>(*person.animator);
    return person;
}

} // namespace Roviraz
