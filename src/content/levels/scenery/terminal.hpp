#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

struct Environment;

/// A terminal's scenery, being put together.
struct Terminal {
    const TerminalPlan& plan;
    Theme theme;
    Site site = {};

    /// All that follows from the plan alone.
    void PutBuilding();
    /// How far below the roof a point is.
    float DropTo(Vec3 point) const;
    void HangSign(Vec3 place, const char* towardGate, const char* towardEntrance, float width);
    /// A row of flags down each side of the hall, at these values of z.
    void HangBanners(float x, float height, std::initializer_list<float> places);
    /// Rows of seats on a carpet.
    void PutSeating(const Pose& pose, int columns, int rows, const Color& seats);
    /// A band of colour on the floor that leads from the entrances to a ring round `hub`.
    void PutWayIn(Vec2 hub, float radius);

    void Raise(World& world, Environment environment) const;
};

} // namespace Roviraz
