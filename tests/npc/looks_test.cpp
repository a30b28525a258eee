/*
 * Checks the looks that a seeded generator gives one traveller: the order in which draws are
 * spent, the wholeness, tints and far triangle count of looks over 300 seeds, and what a reseed
 * leaves behind. The fixture holds one person in its own world, and look refers into the
 * generator, so a SetSeed shows through it with no further call.
 */
#include <gtest/gtest.h>

#include "content/people/person.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh.hpp"
#include "npc/random_npc_generator.hpp"

namespace Roviraz {
namespace {

class Looks : public testing::Test {
protected:
    std::vector<MeshRenderer*> Renderers() const {
        std::vector<MeshRenderer*> renderers = person.model->GetAllInChildren<MeshRenderer>();
        // Entries without a mesh go, so the tests can dereference GetMesh() and count only visible
        // pieces.
        std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->GetMesh(); });
        return renderers;
    }

    World world;
    // Members are initialised in declaration order, and each of these is built from the one before
    // it.
    Person person = AddTraveller(world.Create("Traveller"));
    RandomNpcGenerator& generator = *person.model->Get<RandomNpcGenerator>();
    const RandomNpcGenerator::Look& look = generator.CurrentLook();
};

TEST_F(Looks, DrawsComeInTheOrderThatEveryPeerCountsOn) {
    generator.femaleChance = 0;
    generator.hairColors.clear();
    generator.maleHairTypes.parts = {};
    generator.maleEyebrowTypes.noneChance = 100;
    generator.SetSeed(77);

    TovRandom rng(77);
    // Takes one draw per call: with five entries, a draw of 12 picks index 2.
    const auto next = [&](const auto& list) -> const auto& {
        return list[rng.Next() % list.size()];
    };
    // This draw is spent although femaleChance is 0; without it, later expectations would be off
    // by one.
    rng.Next();
    EXPECT_EQ(look.skinColor, next(generator.skinColors));
    EXPECT_EQ(look.hairColor, Colors::White);
    EXPECT_EQ(look.shirtColor, next(generator.shirtColors));
    EXPECT_EQ(look.pantsColor, next(generator.pantsColors));
    EXPECT_EQ(look.head, &next(generator.maleHeadTypes.parts));
    // One draw passes between head and nose, though neither hair nor eyebrows come of it.
    rng.Next();
    EXPECT_FALSE(look.hair || look.eyebrows);
    EXPECT_EQ(look.nose, &next(generator.maleNoseTypes.parts));
}

TEST_F(Looks, EveryLookIsWholeTintedAndCheapFromAfar) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        generator.SetSeed(seed);
        ASSERT_TRUE(look.head && look.nose && look.body && look.arms && look.legs);
        ASSERT_TRUE(!look.clothes || look.arms->name == "Plain");

        const std::map<std::string, Color> tints{{"Skin", look.skinColor},
                                                 {"Hair", look.hairColor},
                                                 {"Shirt", look.shirtColor},
                                                 {"Pants", look.pantsColor},
                                                 {"", Colors::White}};
        int farTriangles = 0;
        for (const MeshRenderer* renderer : Renderers()) {
            farTriangles += renderer->GetMesh()->TriangleCount(Mesh::LevelCount - 1);
            // at() throws on a material name outside the table, which fails the test.
            for (const Material& material : renderer->materials) ASSERT_EQ(material.color, tints.at(material.name));
        }
        ASSERT_LT(farTriangles, 500);
    }
}

TEST_F(Looks, ANewSeedLeavesNothingOfTheOldLookAndKeepsAHiddenBodyHidden) {
    for (MeshRenderer* renderer : person.model->GetAllInChildren<MeshRenderer>())
        renderer->shadowMode = ShadowMode::ShadowsOnly;
    generator.SetSeed(5);
    // A copy, since look itself changes with the next SetSeed.
    const RandomNpcGenerator::Look first = look;
    const size_t pieces = Renderers().size();
    for (const uint64_t seed : {6, 7, 8, 5}) generator.SetSeed(seed);
    EXPECT_EQ(look, first);
    EXPECT_EQ(Renderers().size(), pieces);
    for (const MeshRenderer* renderer : Renderers()) EXPECT_EQ(renderer->shadowMode, ShadowMode::ShadowsOnly);
}

} // namespace
} // namespace Roviraz
