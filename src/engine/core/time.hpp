#pragma once

#include <cstdint>

namespace Roviraz {

/// One world's clocks, in seconds since it was made.
struct Clocks {
    double scaled = 0;
    double unscaled = 0;
    double physics = 0;
    double unscaledPhysics = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    uint64_t frame = 0;
    bool inPhysicsStep = false;
};

/// The clocks of the current world.
namespace Time {

inline constexpr float PhysicsDelta = 0.02f;
inline constexpr float LongestFrame = 1 / 3.f;

double Now();
double UnscaledNow();
double PhysicsNow();
double UnscaledPhysicsNow();
/// This frame's game seconds, which can be 0; `PhysicsDelta` inside a physics step.
float Delta();
float UnscaledDelta();
uint64_t Frame();
float Scale();
void SetScale(float scale);

} // namespace Time
} // namespace Roviraz
