/*
 * Draws the game's people in line-ups: random travellers, officers in each outfit, movement poses,
 * overhead icons and emotes. Place puts a person into an evenly spaced row, Traveller dresses them
 * by seed, Freeze stops them in a pose and ShootLineUp frames the row. No match runs here; the
 * worlds are empty ones, stepped once before the picture.
 */
#include "content/people/head_effects.hpp"
#include "content/people/people_clips.hpp"
#include "content/people/person.hpp"
#include "engine/animation/animation_rig.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "npc/random_npc_generator.hpp"
#include "screenshots/studio.hpp"

namespace Roviraz {
namespace {

/// A place in a line-up that faces the camera.
SceneObject& Place(World& world, size_t index, size_t count, float y = 0, float yaw = 180) {
    // Centres the row on x = 0, 1.3 metres apart. The count is turned into a float before halving,
    // so even rows centre too: six people stand from -3.25 to 3.25, seven from -3.9 to 3.9.
    return world.Create("Sitter", {1.3f * (float(index) - float(count - 1) / 2), y, 0}, Euler(0, yaw, 0));
}

Person Traveller(SceneObject& place, uint64_t seed) {
    const Person person = AddTraveller(place);
    // The caller picks the seed; people in one picture should get different ones to look
    // different.
    person.model->Get<RandomNpcGenerator>()->SetSeed(seed);
    return person;
}

// Set the animator's parameters before calling this: Advance(0) applies the pose with no time
// passing, and after that the animator is off and ignores the world's steps.
void Freeze(const Person& person, std::string_view state, float phase) {
    person.animator->CrossFade(state, 0, phase);
    person.animator->Advance(0);
    person.animator->SetEnabled(false);
}

void ShootLineUp(Studio& studio, World& world, size_t count) {
    world.Step(0.02f);
    // The camera backs away as the row grows: 7.75 metres for five people, 10.85 for seven.
    studio.Look(world, {0, 2.2f, -1.55f * float(count)}, {0, 1.1f, 0}, 28);
    studio.Shoot(world);
}

const Screenshot travellers("people-travellers", [](Studio& studio) {
    for (uint64_t page = 0; page < 3; ++page) {
        World& world = studio.NewWorld();
        for (size_t i = 0; i < 12; ++i) {
            // The first two pages show faces, turned between 168 and 193 degrees. The third turns
            // each person 30 degrees further than the last, so twelve of them cover the full
            // circle.
            const float yaw = page == 2 ? 30 * float(i) : 168 + 5 * float(i % 6);
            // Twelve people make two rows of six, the second 2.2 metres higher. Steps of 1000 keep
            // the seeds of the pages apart.
            Traveller(Place(world, i % 6, 6, i < 6 ? 0 : 2.2f, yaw), 1000 * page + i);
        }
        world.Step(0.02f);
        studio.Look(world, {0, 3, -11}, {0, 2.15f, 0}, 24);
        studio.Shoot(world, std::to_string(page + 1));
    }
});

const Screenshot officers("people-officers", [](Studio& studio) {
    World& world = studio.NewWorld();
    for (size_t i = 0; i < 7; ++i) {
        const Officer officer = AddOfficer(Place(world, i, 7));
        for (const auto& items : {officer.hats, officer.facialHair, officer.shirts, officer.pants})
            for (size_t item = 0; item < items.size(); ++item)
                for (SceneObject* object : items[item].objects) object->SetActive(item == i % items.size());
    }
    ShootLineUp(studio, world, 7);
});

const Screenshot poses("people-poses", [](Studio& studio) {
    struct Moment {
        const char* state;
        float phase, speed = 0;
    };
    // The positions in this table are used again below: 3 sets diving, 4 sitting, 5 the arm rig
    // and 6 the carry rig. Reordering the moments means changing those numbers too.
    constexpr std::array<Moment, 7> Moments{{{"Move", 0.25f, 5},
                                             {"Move", 0.2f, 10},
                                             {"Jump1", 0.35f},
                                             {"Dive", 0.3f},
                                             {"Sit", 0},
                                             {"Move", 0},
                                             {"Move", 0}}};
    World& world = studio.NewWorld();
    for (size_t i = 0; i < Moments.size(); ++i) {
        const Person person = Traveller(Place(world, i, Moments.size(), 0, 125), 50 + i);
        person.animator->SetFloat("Speed", Moments[i].speed);
        person.animator->SetBool("isDiving", i == 3);
        person.animator->SetBool("isSitting", i == 4);
        // The comparison becomes a weight of 1 or 0, so each rig acts on one person only.
        person.armRig->SetWeight(i == 5);
        person.carryRig->SetWeight(i == 6);
        Freeze(person, Moments[i].state, Moments[i].phase);
    }
    ShootLineUp(studio, world, Moments.size());
});

const Screenshot overhead("people-overhead", [](Studio& studio) {
    World& world = studio.NewWorld();
    for (size_t i = 0; const auto add : {AddDizzyStars, AddSleepyStars, AddSpeakerIcon}) {
        // Uses the middle three places of a row of five, at x = -1.3, 0 and 1.3, which leaves free
        // space at both ends. Each icon is switched on by hand.
        add(Traveller(Place(world, i + 1, 5), 90 + i)).SetActive(true);
        ++i;
    }
    ShootLineUp(studio, world, 5);
});

const Screenshot emotes("people-emotes", [](Studio& studio) {
    World& world = studio.NewWorld();
    const size_t count = EmoteClips().size();
    // The clip's name doubles as the animator's state name, so the row grows by itself when an
    // emote is added.
    for (size_t i = 0; i < count; ++i) Freeze(Traveller(Place(world, i, count), 70 + i), EmoteClips()[i]->name, 0.4f);
    ShootLineUp(studio, world, count);
});

} // namespace
} // namespace Roviraz
