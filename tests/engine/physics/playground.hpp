/*
 * Gives physics cases a floored world, boxes to furnish it and a loop to run it. Run steps the
 * world before it calls eachFrame, so a callback acts on the state after that step.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {

/// A world with a wide floor whose top is y = 0.
class Playground : public testing::Test {
protected:
    Playground() { Block({0, -0.5f, 0}, {140, 1, 140}).name = "floor"; }

    SceneObject& Block(Vec3 center, Vec3 size, Quat rotation = {}) {
        SceneObject& block = world.Create("block", center, rotation);
        block.Add<BoxCollider>(size);
        return block;
    }

    void Run(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        // Rounding keeps float error from dropping a frame: 0.5 s at 1/60 s is 30 frames.
        for (int frame = RoundToInt(seconds / frameSeconds); frame > 0; --frame) {
            world.Step(frameSeconds);
            eachFrame();
        }
    }

    World world;
    // Declared after world, because its initialiser asks world for the service.
    Physics& physics = world.Service<Physics>();
    float frameSeconds = 1 / 60.f;
};

#define EXPECT_AT(actual, x, y, z, within)                                                                             \
    EXPECT_LT(Distance(actual, Vec3(x, y, z)), within) << fmt::format("{}", Vec3(actual))

} // namespace Roviraz
